// BC309: the modulo-10 check digit, the nine-module characters between start and stop,
// digits only, the AutoCheckDigit property by name, and the bars drawn on the Qt canvas.

#include "barcode/special/pBC309.h"
#include "platform/Bitmap.h"
#include "tests/special/SpecialTestSupport.h"
#include "tests/support/Render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace stavora;
using namespace stavora::test;

namespace {

// Start and stop patterns, one module per code: '5' is a bar and '0' a space.
constexpr const char16_t* kStart = u"5000";
constexpr const char16_t* kStop = u"5050";

} // namespace

TEST(BC309, CheckDigitIsModulo10OfTheDigitSum) {
    struct Case {
        const char16_t* Text;
        bool AutoCheckDigit;
        const char16_t* FullEncoded;
    };
    // The check digit is (10 − sum mod 10) mod 10: "99" sums to 18 and gets 2, "5" gets 5, and 0–9
    // summing to 45 gets 5.
    const Case cases[] = {
        {u"1234567890", true, u"12345678905"},
        {u"5", true, u"55"},
        {u"99", true, u"992"},
        {u"", true, u""}, // an invalid length: no symbol of nothing
        {u"1234567890", false, u"1234567890"},
    };
    for (const Case& c : cases) {
        TBarcode1D_BC309 symbol;
        symbol.SetAutoCheckDigit(c.AutoCheckDigit);
        symbol.SetBarcode(c.Text);
        EXPECT_EQ(symbol.FullEncoded(), String(c.FullEncoded)) << Utf8(c.Text);
    }
}

TEST(BC309, CharactersAreNineModulesBetweenStartAndStop) {
    TBarcode1D_BC309 symbol;
    String full;
    // With automatic checks, the empty text still encodes one character, the check digit for sum
    // 0.
    EXPECT_EQ(symbol.Encode(u"", true, full), String(kStart) + u"50505000" + u"0" + kStop);
    EXPECT_EQ(symbol.Encode(u"", false, full), String(kStart) + kStop);
    EXPECT_EQ(symbol.Encode(u"49", false, full), String(kStart) + u"500505000" + u"500005050" + kStop);

    // Every digit has three bars in its nine modules, never two side by side, and no two
    // digits share a pattern.
    std::set<String> seen;
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        const String pattern = symbol.Encode(String(1, d), false, full);
        ASSERT_EQ(pattern.size(), 4u + 9u + 4u);
        // Each character starts with a bar and a space and ends with a space, so neighbouring
        // characters never have bars side by side.
        const String character = pattern.substr(4, 9);
        EXPECT_EQ(character.substr(0, 2), u"50");
        EXPECT_EQ(character.back(), u'0');
        const String cells = character.substr(2, 6);
        EXPECT_EQ(std::count(character.begin(), character.end(), u'5'), 3) << Utf8(cells);
        EXPECT_EQ(character.find(u"55"), String::npos) << Utf8(cells);
        EXPECT_TRUE(seen.insert(cells).second) << Utf8(cells);
    }

    // n characters are 9n + 8 modules wide, all elements one module whatever the ratio.
    const String pattern = symbol.Encode(u"1234567890", true, full);
    // Ten digits plus the check digit make 11 characters; the start and stop patterns add 8
    // modules: 9 × 11 + 8 = 107.
    EXPECT_EQ(PatternWidth(pattern, 1, 2.0), 9 * 11 + 8);
    EXPECT_EQ(PatternWidth(pattern, 2, 3.0), 2 * (9 * 11 + 8));
}

TEST(BC309, AcceptsDigitsOfAnyLengthOnly) {
    struct Case {
        const char16_t* Text;
        int32_t Position;
    };
    const Case cases[] = {{u"", 0}, {u"0123456789", 0}, {u"12A4", 3}, {u"x", 1}, {u"123 ", 4}};
    for (const Case& c : cases) {
        TBarcode1D_BC309 symbol;
        // Length is never what rejects a text here; only the characters are checked.
        EXPECT_TRUE(symbol.CheckLength(c.Text, true));
        // The reported position is 1-based and is 0 when nothing is rejected, as with "" and all
        // digits. A trailing space in "123 " is reported at 4.
        EXPECT_EQ(ReportedPosition(symbol, c.Text), c.Position) << Utf8(c.Text);
    }
}

TEST(BC309, AutoCheckDigitIsPublished) {
    // The class is created through its registered name, and its properties are set and read as
    // text.
    auto created = CreateBarcode("TBarcode1D_BC309");
    ASSERT_NE(created, nullptr);
    SetPropertyText(created.get(), "Barcode", u"1234567890");
    EXPECT_EQ(created->FullEncoded(), u"12345678905");
    SetPropertyText(created.get(), "AutoCheckDigit", u"False");
    EXPECT_EQ(created->FullEncoded(), u"1234567890");
    String text;
    ASSERT_TRUE(GetPropertyText(created.get(), "TextCSpacing", text));
    EXPECT_EQ(text, u"1");
}

TEST(BC309, DrawsEveryModuleOfThePattern) {
    TBarcode1D_BC309 symbol;
    // The digit sum 7 gives check digit 3, so the pattern is 4 + 18 + 4 = 26 modules.
    symbol.SetBarcode(u"7"); // check digit 3
    String full;
    const String pattern = symbol.Encode(u"7", true, full);
    TBitmap bitmap;
    const int32_t q = 20, module = 3;
    ASSERT_EQ(test::RenderSymbol(symbol, bitmap, module, 0, q), 0);
    ASSERT_EQ(bitmap.Width(), int32_t(pattern.size()) * module + 2 * q);
    const int32_t top = q, bottom = bitmap.Height() - q - 1;
    // Both the first and the last bar row must match the pattern module for module, so every bar
    // spans the full height.
    for (int32_t y : {top, bottom}) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            const TColor expected = pattern[i] == u'5' ? clBlack : clWhite;
            for (int32_t dx = 0; dx < module; ++dx)
                EXPECT_EQ(bitmap.Pixel(q + int32_t(i) * module + dx, y), expected) << "module " << i;
        }
    }
}
