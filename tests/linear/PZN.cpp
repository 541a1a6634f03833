// PZN: the modulo-11 check character ('+' for 10), the '-' prefix carried in Code 39,
// the lengths with and without the check character, the "PZN" text and a real reader.

#include "barcode/linear/pPZN.h"
#include "platform/Bitmap.h"
#include "tests/linear/LinearTestSupport.h"
#include "tests/support/Render.h"
#include "tests/support/Utf8.h"
#include "tests/support/ZXingReader.h"

#include <gmock/gmock.h>

namespace stavora {
namespace {

using test::Validate;

using test::Utf8;

// Checks the PZN encoder by comparing its full text with expected strings and its bar pattern with
// a plain TBarcode1D_Code39 encoding of that same full text. The match shows that a PZN symbol is
// Code 39 over '-', the digits and the check character. Validate covers lengths and refused
// characters, PreparedText covers the shown text, and a rendered bitmap is read back by a real
// reader.
TEST(PZN, CheckCharacterAndPrefix) {
    struct Case {
        String Text;
        bool AutoCheck;
        String Full;
    };
    // Short texts are zero-padded before weighting, so "3" becomes 000003: 3 × 7 = 21 leaves 10
    // and prints '+'. The empty text pads to 000000 with check 0. Without AutoCheck, seven digits
    // are taken as typed, and "12" pads to 0000012.
    const Case cases[] = {
        {u"123456", true, u"-1234562"}, // 2+6+12+20+30+42 = 112, 112 mod 11 = 2
        {u"000003", true, u"-000003+"}, // 21 mod 11 = 10
        {u"3", true, u"-000003+"},        {u"", true, u"-0000000"},
        {u"1234562", false, u"-1234562"}, {u"12", false, u"-0000012"},
    };
    TBarcode1D_PZN b;
    TBarcode1D_Code39 plain;
    for (const Case& c : cases) {
        String full, plainFull;
        const String pattern = b.Encode(c.Text, c.AutoCheck, full);
        EXPECT_EQ(full, c.Full) << Utf8(c.Text);
        // plain is passed false so it adds no modulo-43 character; equal patterns show that PZN
        // adds none either.
        EXPECT_EQ(pattern, plain.Encode(c.Full, false, plainFull))
            << Utf8(c.Text) << ": no modulo-43 character";
    }
}

TEST(PZN, LengthsAndCharacters) {
    struct Case {
        String Text;
        bool AutoCheck;
        int32_t Result;
    };
    // Results are 0 when accepted, the 1-based position of the first refused character, or
    // rcInvalidLength. AutoCheck allows six digits at most and no AutoCheck allows seven. '+' is
    // refused as input even though it can be a computed check character.
    const Case cases[] = {
        {u"123456", true, 0},   {u"1234567", true, rcInvalidLength},
        {u"1234567", false, 0}, {u"12345678", false, rcInvalidLength},
        {u"12-4", true, 3},     {u"+", false, 1},
    };
    for (const Case& c : cases) {
        TBarcode1D_PZN b;
        EXPECT_EQ(Validate(b, c.Text, c.AutoCheck), c.Result) << Utf8(c.Text);
    }
}

TEST(PZN, TextReadsPznAndTheNumber) {
    TBarcode1D_PZN b;
    EXPECT_EQ(b.DisplayText(), dtFullEncoded);
    const auto prepared = [&b](const String& Text) { return test::PreparedText(b, Text); };
    EXPECT_EQ(prepared(u"-1234562"), u"PZN-1234562");
    EXPECT_EQ(prepared(u"-000003+"), u"PZN-000003+");
    EXPECT_EQ(prepared(u"123456"), u"PZN00123456"); // dtBarcode: typed digits padded to eight
    auto created = CreateBarcode("TBarcode1D_PZN");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->ClassName(), "TBarcode1D_PZN");
}

TEST(PZN, RenderedSymbolDecodes) {
    TBarcode1D_PZN b;
    b.SetBarcode(u"000003");
    TBitmap bitmap;
    // The symbol is rendered at module width 2. The reader returns the Code 39 characters, dash
    // and '+' included, without the "PZN" text.
    ASSERT_EQ(test::RenderSymbol(b, bitmap, 2), 0);
    const test::DecodedSymbol read = test::ReadBarcode(bitmap);
    ASSERT_TRUE(read.Valid);
    EXPECT_EQ(read.Text, "-000003+");
}

} // namespace
} // namespace stavora
