// Flattermarken: one bar per digit at the digit's cell, empty cells for 0, no check
// character, digits only, and the bars drawn on the Qt canvas.

#include "barcode/special/pFlattermarken.h"
#include "platform/Bitmap.h"
#include "tests/special/SpecialTestSupport.h"
#include "tests/support/Render.h"

#include <gtest/gtest.h>

using namespace stavora;
using namespace stavora::test;

TEST(Flattermarken, OneBarPerDigitAtTheDigitsCell) {
    struct Case {
        const char16_t* Text;
        const char16_t* Pattern;
    };
    const Case cases[] = {
        {u"", u""},
        {u"0", u"000000000"},
        {u"1", u"500000000"},
        {u"2", u"050000000"},
        {u"5", u"000050000"},
        {u"9", u"000000005"},
        {u"10", u"500000000000000000"},
        {u"93", u"000000005005000000"},
    };
    TBarcode1D_Flattermarken symbol;
    for (const Case& c : cases) {
        for (bool autoCheck : {true, false}) {
            String full;
            EXPECT_EQ(symbol.Encode(c.Text, autoCheck, full), String(c.Pattern)) << Utf8(c.Text);
            EXPECT_EQ(full, String(c.Text)) << "no check character, whatever AutoCheckDigit says";
        }
    }
    String full;
    EXPECT_EQ(PatternWidth(symbol.Encode(u"10", true, full), 1, 2.0), 18);
}

TEST(Flattermarken, AcceptsDigitsOfAnyLengthOnly) {
    struct Case {
        const char16_t* Text;
        int32_t Position;
    };
    const Case cases[] = {
        {u"", 0},   {u"1234567890", 0}, {u"12A4", 3},
        {u" 1", 1}, {u"12-", 3},        {u"\u0661", 1}, // Arabic-Indic one
    };
    for (const Case& c : cases) {
        TBarcode1D_Flattermarken symbol;
        EXPECT_TRUE(symbol.CheckLength(c.Text, true));
        EXPECT_EQ(ReportedPosition(symbol, c.Text), c.Position) << Utf8(c.Text);
    }
    TBarcode1D_Flattermarken symbol;
    symbol.SetBarcode(String(200, u'7'));
    EXPECT_EQ(symbol.FullEncoded(), String(200, u'7'));
}

TEST(Flattermarken, RegisteredAndTakesItsBarcodeByName) {
    auto created = CreateBarcode("TBarcode1D_Flattermarken");
    ASSERT_NE(created, nullptr);
    SetPropertyText(created.get(), "Barcode", u"1234567890");
    EXPECT_EQ(created->FullEncoded(), u"1234567890");
}

TEST(Flattermarken, DrawsFullHeightBarsInTheirCells) {
    TBarcode1D_Flattermarken symbol;
    symbol.SetBarcode(u"190"); // bars in modules 1 and 18, then nine empty modules
    TBitmap bitmap;
    const int32_t q = 20, module = 2;
    ASSERT_EQ(test::RenderSymbol(symbol, bitmap, module, 0, q), 0);
    EXPECT_EQ(bitmap.Width(), 27 * module + 2 * q);
    const int32_t top = q, bottom = bitmap.Height() - q - 1;
    ASSERT_GT(bottom - top, 20);
    for (int32_t y : {top, (top + bottom) / 2, bottom}) {
        EXPECT_EQ(bitmap.Pixel(q, y), clBlack) << y;
        EXPECT_EQ(bitmap.Pixel(q + 1, y), clBlack) << y;
        EXPECT_EQ(bitmap.Pixel(q + 2, y), clWhite) << y;
        EXPECT_EQ(bitmap.Pixel(q + 17 * module - 1, y), clWhite) << y;
        EXPECT_EQ(bitmap.Pixel(q + 17 * module, y), clBlack) << y;
        EXPECT_EQ(bitmap.Pixel(q + 18 * module - 1, y), clBlack) << y;
        for (int32_t x = q + 18 * module; x < q + 27 * module; ++x)
            EXPECT_EQ(bitmap.Pixel(x, y), clWhite) << x << "," << y;
    }
    EXPECT_EQ(bitmap.Pixel(q, top - 1), clWhite);
    EXPECT_EQ(bitmap.Pixel(q, bottom + 1), clWhite);
}
