// CEPNet: the eight CEP digits and their check digit in POSTNET's bars, against the reference
// program's matrix, and the length and character refusals.

#include "barcode/postal/pCEPNet.h"
#include "tests/postal/PostalTestSupport.h"
#include "tests/support/ZintMatrix.h"

#include <gmock/gmock.h>

namespace stavora {
using namespace test;
namespace {

constexpr int kZintCEPNet = 54;

TEST(CEPNet, MatrixMatchesTheReference) {
    // The reference leaves one module between bars: Ratio 1 makes POSTNET's gap that wide.
    const std::vector<std::pair<std::string, std::string>> narrow = {{"Ratio", "1"}};
    const ZintCase cases[] = {
        {"01310200", "", {}, narrow},
        {"12345678", "", {}, narrow},
        {"00000000", "", {}, narrow},
        {"99999999", "", {}, narrow},
        {"123456784", "12345678", {}, {{"Ratio", "1"}, {"AutoCheckDigit", "False"}}},
    };
    for (const ZintCase& c : cases)
        ExpectZintMatrix("CEPNet", kZintCEPNet, c);
}

TEST(CEPNet, CheckDigitAndLength) {
    TBarcode1D_CEPNet b;
    String full;
    b.Encode(u"12345678", true, full);
    EXPECT_EQ(full, u"123456784");
    struct Case {
        String Text;
        bool AutoCheck;
        int32_t Result;
    };
    const Case cases[] = {
        {u"12345678", true, 0},
        {u"1234567", true, rcInvalidLength},
        {u"123456789", true, rcInvalidLength},
        {u"123456784", false, 0},
        {u"12345678", false, rcInvalidLength},
        {u"1234-678", true, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Validate(b, c.Text, c.AutoCheck), c.Result) << Utf8(c.Text);
    EXPECT_THAT(RefusalOf("CEPNet", "1234567"), ::testing::HasSubstr("8 digits"));
    EXPECT_THAT(RefusalOf("CEPNet", "1234x678"), ::testing::HasSubstr("character(5): x"));
}

} // namespace
} // namespace stavora
