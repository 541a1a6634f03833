// DAFT: each letter its own bar kind, one module apart, the matrix against the reference
// program's, and the refusal of any other letter with its position.

#include "barcode/postal/pDAFT.h"
#include "tests/postal/PostalTestSupport.h"
#include "tests/support/ZintMatrix.h"

#include <gmock/gmock.h>

#include <string>

namespace stavora {
using namespace test;
namespace {

constexpr int kZintDAFT = 93;

TEST(DAFT, EachLetterIsItsBar) {
    TBarcode1D_DAFT b;
    String full;
    EXPECT_EQ(b.Encode(u"DAFT", false, full), u"L0T0I0H");
    EXPECT_EQ(full, u"DAFT");
    EXPECT_EQ(BarValues(b.Encode(u"FATD", false, full) + u"0"), u"0132");
}

TEST(DAFT, MatrixMatchesTheReference) {
    const ZintCase cases[] = {
        {"DAFT"},
        {"D"},
        {"TTTT"},
        {"FADTDTAFFFDDAATT"},
        {std::string(100, 'A')}, // the longest text
        {"ATTFAFDFADTDTFDDATDAFFDATFDTADAADDTATAAFTFAATFTTAFAFDFTDATDDAF"},
    };
    for (const ZintCase& c : cases)
        ExpectZintMatrix("DAFT", kZintDAFT, c);
}

// The reference draws a text of full bars alone in three rows as well; a symbol without any
// 4-state bar has nothing in its tracker band to tell apart, so ours has two.
TEST(DAFT, FullBarsAloneAreTwoBands) {
    TSymbol symbol("DAFT");
    symbol.SetBarcode("FFFF");
    EXPECT_EQ(symbol.Dump(), (std::vector<std::string>{"1010101", "1010101"}));
}

TEST(DAFT, RefusalsNameThePosition) {
    struct Case {
        std::string Text;
        std::string Message;
    };
    const Case cases[] = {
        {"DAFX", "character(4): X"},
        {"daft", "character(1): d"},
        {"", "1 to 100 letters"},
        {std::string(101, 'T'), "1 to 100 letters"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(RefusalOf("DAFT", c.Text), ::testing::HasSubstr(c.Message)) << c.Text;
    TBarcode1D_DAFT b;
    EXPECT_EQ(Validate(b, u"DA FT"), 3);
}

} // namespace
} // namespace stavora
