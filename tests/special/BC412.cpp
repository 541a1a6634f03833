// BC412: the modulo-36 check character, the twelve-module characters between start and
// stop, the table against the placement rule it follows, the accepted characters, and the
// bars (touching ones included) drawn on the Qt canvas.

#include "barcode/special/pBC412.h"
#include "platform/Bitmap.h"
#include "tests/special/SpecialTestSupport.h"
#include "tests/support/Render.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stavora;
using namespace stavora::test;

namespace {

constexpr const char16_t* kAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char16_t* kStart = u"5000";
constexpr const char16_t* kStop = u"5050";

// Nine cells with bars at the given 1-based cells.
String Cells(int a, int b, int c) {
    String cells(9, u'0');
    for (int i : {a, b, c})
        cells[i - 1] = u'5';
    return cells;
}

} // namespace

TEST(BC412, CheckCharacterMakesTheValueSumAMultipleOf36) {
    struct Case {
        const char16_t* Text;
        bool AutoCheckDigit;
        const char16_t* FullEncoded;
    };
    const Case cases[] = {
        {u"ABC1234567890", true, u"ABC1234567890U"}, // sum 78
        {u"", true, u""},                            // an invalid length: no symbol of nothing
        {u"0", true, u"00"},
        {u"Z", true, u"Z1"},
        {u"ZZ", true, u"ZZ2"},
        {u"I", true, u"II"}, // value 18 is its own complement
        {u"ABC1234567890", false, u"ABC1234567890"},
        {u"ABC1234567891", false, u"ABC1234567891"}, // not verified
    };
    for (const Case& c : cases) {
        TBarcode1D_BC412 symbol;
        symbol.SetAutoCheckDigit(c.AutoCheckDigit);
        symbol.SetBarcode(c.Text);
        EXPECT_EQ(symbol.FullEncoded(), String(c.FullEncoded)) << Utf8(c.Text);
    }
}

TEST(BC412, CharactersFollowThePlacementOrderWithOOutOfStep) {
    // All placements of three bars in nine cells with a space between bars, in increasing
    // order, with O's (2, 7, 8) slipped in before (2, 7, 9).
    std::vector<String> expected;
    for (int a = 1; a <= 9; ++a)
        for (int b = a + 2; b <= 9; ++b)
            for (int c = b + 2; c <= 9; ++c) {
                if (a == 2 && b == 7 && c == 9) expected.push_back(Cells(2, 7, 8));
                expected.push_back(Cells(a, b, c));
            }
    ASSERT_EQ(expected.size(), 36u);

    TBarcode1D_BC412 symbol;
    String full;
    const String alphabet(kAlphabet);
    for (size_t value = 0; value < alphabet.size(); ++value) {
        const String pattern = symbol.Encode(String(1, alphabet[value]), false, full);
        EXPECT_EQ(pattern, String(kStart) + u"50" + expected[value] + u"0" + kStop)
            << Utf8(String(1, alphabet[value]));
    }
    EXPECT_EQ(symbol.Encode(u"O", false, full).substr(4, 12), u"500500005500");
}

TEST(BC412, SymbolIsStartCharactersStop) {
    TBarcode1D_BC412 symbol;
    String full;
    EXPECT_EQ(symbol.Encode(u"", true, full), String(kStart) + u"50" + u"505050000" + u"0" + kStop);
    EXPECT_EQ(symbol.Encode(u"", false, full), String(kStart) + kStop);
    EXPECT_EQ(symbol.Encode(u"AZ", false, full), String(kStart) + u"505000500500" + u"500000505050" + kStop);
    // n characters are 12n + 8 modules wide, all elements one module whatever the ratio.
    const String pattern = symbol.Encode(u"ABC1234567890", true, full);
    EXPECT_EQ(PatternWidth(pattern, 1, 2.0), 12 * 14 + 8);
    EXPECT_EQ(PatternWidth(pattern, 2, 3.5), 2 * (12 * 14 + 8));
}

TEST(BC412, AcceptsDigitsAndCapitalLettersOnly) {
    struct Case {
        const char16_t* Text;
        bool AutoCheckDigit;
        int32_t Position;
    };
    const Case cases[] = {
        {u"", true, 0},   {kAlphabet, true, 0}, {u"ABc", true, 3}, {u"ABc", false, 3},
        {u"a", false, 1}, {u"AB-1", true, 3},   {u"A B", true, 2}, {u"\u00c4", true, 1},
    };
    for (const Case& c : cases) {
        TBarcode1D_BC412 symbol;
        symbol.SetAutoCheckDigit(c.AutoCheckDigit);
        EXPECT_TRUE(symbol.CheckLength(c.Text, c.AutoCheckDigit));
        EXPECT_EQ(ReportedPosition(symbol, c.Text), c.Position) << Utf8(c.Text);
    }
}

TEST(BC412, AutoCheckDigitIsPublished) {
    auto created = CreateBarcode("TBarcode1D_BC412");
    ASSERT_NE(created, nullptr);
    SetPropertyText(created.get(), "Barcode", u"ABC1234567890");
    EXPECT_EQ(created->FullEncoded(), u"ABC1234567890U");
    SetPropertyText(created.get(), "AutoCheckDigit", u"False");
    EXPECT_EQ(created->FullEncoded(), u"ABC1234567890");
}

TEST(BC412, DrawsTheTouchingBarsOfOAsOneDoubleBar) {
    TBarcode1D_BC412 symbol;
    symbol.SetAutoCheckDigit(false);
    symbol.SetBarcode(u"O");
    String full;
    const String pattern = symbol.Encode(u"O", false, full);
    TBitmap bitmap;
    const int32_t q = 20, module = 2;
    ASSERT_EQ(test::RenderSymbol(symbol, bitmap, module, 0, q), 0);
    ASSERT_EQ(bitmap.Width(), int32_t(pattern.size()) * module + 2 * q);
    const int32_t top = q, bottom = bitmap.Height() - q - 1;
    for (int32_t y : {top, bottom}) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            const TColor expected = pattern[i] == u'5' ? clBlack : clWhite;
            for (int32_t dx = 0; dx < module; ++dx)
                EXPECT_EQ(bitmap.Pixel(q + int32_t(i) * module + dx, y), expected) << "module " << i;
        }
        // Cells 7 and 8 of O: modules 13 and 14 of the symbol make one bar four pixels wide.
        const int32_t left = q + (4 + 2 + 6) * module;
        EXPECT_EQ(bitmap.Pixel(left - 1, y), clWhite);
        for (int32_t x = left; x < left + 2 * module; ++x)
            EXPECT_EQ(bitmap.Pixel(x, y), clBlack) << x;
        EXPECT_EQ(bitmap.Pixel(left + 2 * module, y), clWhite);
    }
}
