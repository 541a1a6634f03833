// Code 32: the own check digit, nine digits written as six base-32 characters in
// Code 39, the lengths with and without the check digit, and the 'A' text.

#include "barcode/linear/pCode32.h"
#include "tests/linear/LinearTestSupport.h"
#include "tests/support/Utf8.h"

#include <gmock/gmock.h>

namespace stavora {
namespace {

using test::Validate;

using test::Utf8;

TEST(Code32, NumberBecomesSixBase32Characters) {
    struct Case {
        String Text;
        bool AutoCheck;
        String Full;
        String Base32;
    };
    const Case cases[] = {
        // 1+4+3+8+5+(12-9)+7+(16-9) = 38: check digit 8
        {u"12345678", true, u"123456788", u"3PRM8N"}, {u"123456788", false, u"123456788", u"3PRM8N"},
        {u"", true, u"000000000", u"000000"},         {u"999999999", false, u"999999999", u"XTPLHZ"},
        {u"42", true, u"000000428", u"0000FD"}, // padded first: 4 at an odd place, 2 doubled
    };
    TBarcode1D_Code32 b;
    TBarcode1D_Code39 plain;
    for (const Case& c : cases) {
        String full, plainFull;
        const String pattern = b.Encode(c.Text, c.AutoCheck, full);
        EXPECT_EQ(full, c.Full) << Utf8(c.Text);
        EXPECT_EQ(pattern, plain.Encode(c.Base32, false, plainFull))
            << Utf8(c.Text) << ": no modulo-43 character";
    }
}

TEST(Code32, LengthsAndCharacters) {
    struct Case {
        String Text;
        bool AutoCheck;
        int32_t Result;
    };
    const Case cases[] = {
        {u"", true, 0},
        {u"12345678", true, 0},
        {u"123456789", true, rcInvalidLength},
        {u"123456789", false, 0},
        {u"1234567890", false, rcInvalidLength},
        {u"12A4", true, 3},
        {u" 1", false, 1},
    };
    for (const Case& c : cases) {
        TBarcode1D_Code32 b;
        EXPECT_EQ(Validate(b, c.Text, c.AutoCheck), c.Result) << Utf8(c.Text);
    }
}

TEST(Code32, TextIsAAndNineDigits) {
    TBarcode1D_Code32 b;
    EXPECT_EQ(b.DisplayText(), dtFullEncoded);
    const auto prepared = [&b](const String& Text) { return test::PreparedText(b, Text); };
    EXPECT_EQ(prepared(u"123456788"), u"A123456788");
    EXPECT_EQ(prepared(u"1234"), u"A000001234"); // dtBarcode: typed digits padded
    b.SetShowGuards(true);
    EXPECT_EQ(prepared(u"000000000"), u"*A000000000*");

    b.SetBarcode(u"12345678");
    EXPECT_EQ(b.FullEncoded(), u"123456788");
    auto created = CreateBarcode("TBarcode1D_Code32");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->ClassName(), "TBarcode1D_Code32");
    EXPECT_EQ(created->DisplayText(), dtFullEncoded);
}

} // namespace
} // namespace stavora
