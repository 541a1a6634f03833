// UPU S10 identifiers: fixed length, per-position characters, the S10 check digit put in
// place of the 11th character, the grouped text, and decoding by a real reader.

#include "barcode/linear/pUPU.h"
#include "platform/Bitmap.h"
#include "platform/Image.h"
#include "tests/linear/LinearTestSupport.h"
#include "tests/support/Render.h"
#include "tests/support/Utf8.h"
#include "tests/support/ZXingReader.h"

#include <gmock/gmock.h>

namespace stavora {
namespace {

using test::PreparedText;
using test::Utf8;
using test::Validate;

// Covers TBarcode1D_UPU from validation to a decoded image. Validate with OnInvalidLength and
// OnInvalidChar checks the 13-character layout, and Encode is compared with plain Code 39 of the
// completed text. PreparedText covers grouped and guarded text, SplitText is checked against draw
// and change events, and Assign, the factory and a ZXing read of a rendered symbol follow. With
// AutoCheck on, the check digit lands at position 11, replacing either '?' or whatever digit is
// there.
TEST(UPU, LengthAndCharacterPositions) {
    struct Case {
        String Text;
        bool AutoCheck;
        int32_t Result;
    };
    // The layout is checked by 1-based position: two upper-case letters or digits, eight digits,
    // the check digit or '?' at 11, then two upper-case letters. A lower-case letter, a letter
    // among the digits, 'X' at 11 and a digit at 13 are each refused where they stand.
    const Case cases[] = {
        {u"RR12345678?DE", true, 0},
        {u"RR12345678?DE", false, 11}, // the placeholder needs the computed digit
        {u"RR123456785DE", false, 0},
        {u"1A12345678?DE", true, 0}, // the service indicator may hold digits
        {u"rR12345678?DE", true, 1},
        {u"RRA2345678?DE", true, 3},
        {u"RR1234567A?DE", true, 10},
        {u"RR12345678XDE", true, 11},
        {u"RR12345678?D1", true, 13},
        {u"RR12345678DE", true, rcInvalidLength},
        {u"RR12345678?DEX", false, rcInvalidLength},
        {u"", true, rcInvalidLength},
    };
    for (const Case& c : cases) {
        TBarcode1D_UPU b;
        EXPECT_EQ(Validate(b, c.Text, c.AutoCheck), c.Result) << Utf8(c.Text) << " auto " << c.AutoCheck;
    }

    TBarcode1D_UPU b;
    String reported;
    int32_t index = 0;
    // OnInvalidLength receives the rejected text, and OnInvalidChar receives the 1-based position.
    b.OnInvalidLength = [&](TComponent*, const String& Barcode) { reported = Barcode; };
    b.OnInvalidChar = [&](TComponent*, int32_t i, char16_t) { index = i; };
    b.SetBarcode(u"RR12345678DE");
    EXPECT_EQ(b.FullEncoded(), u"");
    EXPECT_EQ(reported, u"RR12345678DE");
    b.SetAutoCheckDigit(false);
    b.SetBarcode(u"RR12345678?DE");
    EXPECT_EQ(b.FullEncoded(), u"");
    EXPECT_EQ(index, 11);
}

TEST(UPU, CheckDigitReplacesTheEleventhCharacter) {
    struct Case {
        String Text;
        bool AutoCheck;
        String Full;
    };
    // The digits are weighted 8, 6, 4, 2, 3, 5, 9, 7: 1·8 + 2·6 + 3·4 + 4·2 + 5·3 + 6·5 + 7·9 +
    // 8·7 = 204. The last two rows show that a result of 10 is written 0 and 11 is written 5.
    const Case cases[] = {
        {u"RR12345678?DE", true, u"RR123456785DE"}, // 204 mod 11 = 6, 11 - 6 = 5
        {u"RR123456780DE", true, u"RR123456785DE"}, // a wrong digit is overwritten
        {u"RR123456780DE", false, u"RR123456780DE"},
        {u"EE00060000?CH", true, u"EE000600000CH"}, // 12 mod 11 = 1: c = 10 gives 0
        {u"EE00000000?CH", true, u"EE000000005CH"}, // 0 mod 11: c = 11 gives 5
    };
    TBarcode1D_UPU b;
    TBarcode1D_Code39 plain;
    for (const Case& c : cases) {
        String full, plainFull;
        const String pattern = b.Encode(c.Text, c.AutoCheck, full);
        EXPECT_EQ(full, c.Full) << Utf8(c.Text);
        // The bar pattern equals plain Code 39 of the completed text.
        EXPECT_EQ(pattern, plain.Encode(c.Full, false, plainFull)) << "no modulo-43 character";
    }
    // InterGap is set on both so the patterns can still be compared with gaps between characters.
    b.SetInterGap(true);
    plain.SetInterGap(true);
    String full, plainFull;
    EXPECT_EQ(b.Encode(u"RR12345678?DE", true, full), plain.Encode(u"RR123456785DE", false, plainFull));
}

TEST(UPU, TextShowsTheComputedDigitOptionallyGrouped) {
    TBarcode1D_UPU b;
    // The shown text carries the computed 5 in place of '?'.
    EXPECT_EQ(PreparedText(b, dtBarcode, u"RR12345678?DE", u"RR123456785DE"), u"RR123456785DE");
    b.SetSplitText(true);
    // SplitText groups the 13 characters as 2, 4, 4 and 3.
    EXPECT_EQ(PreparedText(b, dtBarcode, u"RR12345678?DE", u"RR123456785DE"), u"RR 1234 5678 5DE");
    b.SetShowGuards(true);
    // ShowGuards adds the Code 39 '*' start and stop around the full-encoded text.
    EXPECT_EQ(PreparedText(b, dtFullEncoded, u"RR123456785DE", u"RR123456785DE"), u"*RR 1234 5678 5DE*");
}

TEST(UPU, SplitTextRedrawsOnlyWhenTextIsShown) {
    TImage image;
    image.SetBounds(600, 200);
    TBarcode1D_UPU b;
    b.SetBarcode(u"RR12345678?DE");
    b.SetImage(&image);
    int draws = 0, changes = 0;
    b.OnDrawBarcode = [&](TComponent*, TCanvas*, const TBarcodeCustomParameters&) { ++draws; };
    b.OnChange = [&](TComponent*) { ++changes; };

    b.SetSplitText(true);
    EXPECT_TRUE(b.SplitText());
    // No text is shown at this point, so changing SplitText triggers no draw.
    EXPECT_EQ(draws, 0) << "no text, nothing to redraw";
    b.SetDisplayText(dtBarcode);
    draws = 0;
    // Once text is shown, a real change redraws once, repeating the same value does not, and
    // SplitText never fires OnChange.
    b.SetSplitText(false);
    EXPECT_EQ(draws, 1);
    b.SetSplitText(false);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(changes, 0);
}

TEST(UPU, AssignCopiesSplitTextAndRegisters) {
    TBarcode1D_UPU source, dest;
    source.SetSplitText(true);
    source.SetInterGap(true);
    dest.Assign(&source);
    EXPECT_TRUE(dest.SplitText());
    EXPECT_TRUE(dest.InterGap());
    auto created = CreateBarcode("TBarcode1D_UPU");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->ClassName(), "TBarcode1D_UPU");
}

TEST(UPU, RenderedSymbolDecodesWithTheCheckDigit) {
    TBarcode1D_UPU b;
    b.SetBarcode(u"RR12345678?DE");
    TBitmap bitmap;
    ASSERT_EQ(test::RenderSymbol(b, bitmap, 2), 0);
    const test::DecodedSymbol read = test::ReadBarcode(bitmap);
    ASSERT_TRUE(read.Valid);
    // The reader sees plain Code 39 and returns the completed text, check digit 5 included.
    EXPECT_EQ(read.Format, "Code39");
    EXPECT_EQ(read.Text, "RR123456785DE");
}

} // namespace
} // namespace stavora
