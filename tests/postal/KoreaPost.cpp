// Korea Post: the module matrix against the reference program's for codes with and without
// the check digit, zero-filling, the check digit rule, and the refusals with their positions.

#include "barcode/postal/pKoreaPost.h"
#include "tests/postal/PostalTestSupport.h"
#include "tests/support/ZintMatrix.h"

#include <gmock/gmock.h>

namespace stavora {
using namespace test;
namespace {

constexpr int kZintKoreaPost = 77;

TEST(KoreaPost, MatrixMatchesTheReference) {
    const ZintCase cases[] = {
        {"123456"},
        {"000000"},
        {"999999"},
        {"1"},                 // zero-filled to six digits
        {"04511", "004511"},   // the reference zero-fills as well
        {"1234569", "123456"}, // the check digit typed and verified
        {"1234569", "123456", {}, {{"AutoCheckDigit", "False"}}},
        {"5038220", "503822"},
        {"111111"}, // the one digit whose field is a module narrower
        {"0123455", "012345"},
    };
    for (const ZintCase& c : cases)
        ExpectZintMatrix("Korea Post", kZintKoreaPost, c);
}

TEST(KoreaPost, CheckDigitAndOrder) {
    TBarcode1D_KoreaPost b;
    struct Case {
        String Text, Full;
    };
    const Case cases[] = {
        {u"123456", u"1234569"}, {u"000000", u"0000000"},  {u"1", u"0000019"},
        {u"999999", u"9999996"}, {u"1234569", u"1234569"},
    };
    for (const Case& c : cases) {
        String full;
        b.Encode(c.Text, true, full);
        EXPECT_EQ(full, c.Full) << Utf8(c.Text);
    }
    // The last digit typed comes first; the check digit stays at the right end.
    String full;
    const String forward = b.Encode(u"100000", true, full);
    const String single = b.Encode(u"000001", true, full);
    EXPECT_NE(forward.substr(0, 24), single.substr(0, 24));
    EXPECT_EQ(forward.substr(0, 24), b.Encode(u"000000", true, full).substr(0, 24));
}

TEST(KoreaPost, RefusalsNameThePosition) {
    struct Case {
        std::string Text;
        std::vector<std::pair<std::string, std::string>> Sets;
        std::string Message; // a part of it
    };
    const Case cases[] = {
        {"12A456", {}, "character(3): A"},
        {"1234560", {}, "check digit 9 expected"},
        {"12345678", {}, "1 to 7 digits"},
        {"", {}, "1 to 7 digits"},
        {"123456", {{"AutoCheckDigit", "False"}}, "7 digits"},
        {"1234560", {{"AutoCheckDigit", "False"}}, ""}, // typed as it is, not verified
    };
    for (const Case& c : cases) {
        const std::string refusal = RefusalOf("Korea Post", c.Text, c.Sets);
        if (c.Message.empty())
            EXPECT_EQ(refusal, "") << c.Text;
        else
            EXPECT_THAT(refusal, ::testing::HasSubstr(c.Message)) << c.Text;
    }

    TBarcode1D_KoreaPost b;
    const TReportedInvalid r = ReportedInvalid(b, u"1234560");
    EXPECT_EQ(r.Index, 7);
    EXPECT_EQ(r.Char, u'0');
    EXPECT_EQ(Validate(b, u"12-456"), 3);
}

} // namespace
} // namespace stavora
