// Clocked-35: the modulo-10 check digit, the characters laid out from the last to the first
// with the check digit at the right end, gaps that scale with Ratio, digits only, and the
// bars drawn on the Qt canvas.

#include "barcode/special/pClocked35.h"
#include "platform/Bitmap.h"
#include "tests/special/SpecialTestSupport.h"
#include "tests/support/Render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

using namespace stavora;
using namespace stavora::test;

namespace {

// The pattern of one digit, as the symbol carries it alone without a check digit.
String Digit(char16_t d) {
    TBarcode1D_Clocked35 symbol;
    String full;
    String pattern = symbol.Encode(String(1, d), false, full);
    EXPECT_EQ(pattern.back(), u'3');
    pattern.pop_back();
    return pattern;
}

// Each element of the pattern as module columns: the bar colour or the space colour.
std::vector<bool> BarColumns(const String& Pattern, int32_t Module, double Ratio) {
    std::vector<bool> columns;
    for (char16_t c : Pattern) {
        const int32_t width = PatternWidth(String(1, c), Module, Ratio);
        columns.insert(columns.end(), size_t(width), c == u'5');
    }
    return columns;
}

} // namespace

TEST(Clocked35, DigitsAreAClockAndThreeOfFiveDataBars) {
    EXPECT_EQ(Digit(u'0'), u"51515101015");
    EXPECT_EQ(Digit(u'1'), u"01015151515");
    EXPECT_EQ(Digit(u'7'), u"01515151015");
    EXPECT_EQ(Digit(u'9'), u"51510151015");
    std::set<String> seen;
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        const String pattern = Digit(d);
        ASSERT_EQ(pattern.size(), 11u);
        String cells;
        for (size_t i = 0; i < pattern.size(); ++i) {
            if (i % 2 == 1)
                EXPECT_EQ(pattern[i], u'1') << "gap " << i << " of " << char(d);
            else
                cells += pattern[i];
        }
        EXPECT_EQ(cells.back(), u'5') << "clock of " << char(d);
        EXPECT_EQ(std::count(cells.begin(), cells.end() - 1, u'5'), 3) << char(d);
        EXPECT_TRUE(seen.insert(cells).second) << char(d);
    }
}

TEST(Clocked35, CheckDigitIsModulo10OfTheDigitSum) {
    struct Case {
        const char16_t* Text;
        bool AutoCheckDigit;
        const char16_t* FullEncoded;
    };
    const Case cases[] = {
        {u"1234567", true, u"12345672"},
        {u"", true, u""}, // an invalid length: no symbol of nothing
        {u"19", true, u"190"},
        {u"1234567", false, u"1234567"},
    };
    for (const Case& c : cases) {
        TBarcode1D_Clocked35 symbol;
        symbol.SetAutoCheckDigit(c.AutoCheckDigit);
        symbol.SetBarcode(c.Text);
        EXPECT_EQ(symbol.FullEncoded(), String(c.FullEncoded)) << Utf8(c.Text);
    }
}

TEST(Clocked35, CharactersRunFromLastToFirstWithTheCheckDigitAtTheRight) {
    TBarcode1D_Clocked35 symbol;
    String full;
    String expected;
    for (char16_t d : std::u16string_view(u"7654321"))
        expected += Digit(d) + u"3";
    expected += Digit(u'2');
    EXPECT_EQ(symbol.Encode(u"1234567", true, full), expected);
    EXPECT_EQ(full, u"12345672");

    EXPECT_EQ(symbol.Encode(u"12", false, full), Digit(u'2') + u"3" + Digit(u'1') + u"3");
    EXPECT_EQ(full, u"12");
    EXPECT_EQ(symbol.Encode(u"", true, full), Digit(u'0'));
    EXPECT_EQ(symbol.Encode(u"", false, full), u"");
}

TEST(Clocked35, GapsScaleWithRatio) {
    TBarcode1D_Clocked35 symbol;
    EXPECT_EQ(symbol.Ratio(), 2.0);
    String full;
    const String pattern = symbol.Encode(u"12", false, full);
    // Per character: six one-module cells, five gaps W1, one separator W3.
    EXPECT_EQ(PatternWidth(pattern, 1, 2.0), 2 * (6 + 5 * 2 + 4));
    EXPECT_EQ(PatternWidth(pattern, 1, 3.0), 2 * (6 + 5 * 3 + 6));
    EXPECT_EQ(PatternWidth(pattern, 2, 3.0), 2 * 2 * (6 + 5 * 3 + 6));
}

TEST(Clocked35, AcceptsDigitsOfAnyLengthOnly) {
    struct Case {
        const char16_t* Text;
        int32_t Position;
    };
    const Case cases[] = {{u"", 0}, {u"0123456789", 0}, {u"12A4", 3}, {u"-", 1}, {u"12.5", 3}};
    for (const Case& c : cases) {
        TBarcode1D_Clocked35 symbol;
        EXPECT_TRUE(symbol.CheckLength(c.Text, true));
        EXPECT_EQ(ReportedPosition(symbol, c.Text), c.Position) << Utf8(c.Text);
    }
}

TEST(Clocked35, RatioAndAutoCheckDigitArePublished) {
    auto created = CreateBarcode("TBarcode1D_Clocked35");
    ASSERT_NE(created, nullptr);
    SetPropertyText(created.get(), "Barcode", u"1234567");
    EXPECT_EQ(created->FullEncoded(), u"12345672");
    SetPropertyText(created.get(), "AutoCheckDigit", u"False");
    EXPECT_EQ(created->FullEncoded(), u"1234567");
    SetPropertyText(created.get(), "Ratio", u"3");
    EXPECT_EQ(created->Ratio(), 3.0);
}

TEST(Clocked35, DrawsCellsAndWideGapsInTheBarColour) {
    constexpr TColor kOrange = 0x00A5FF;
    for (double ratio : {2.0, 3.0}) {
        TBarcode1D_Clocked35 symbol;
        symbol.SetBarColor(kOrange);
        symbol.SetRatio(ratio);
        symbol.SetBarcode(u"30"); // check digit 7
        String full;
        const int32_t module = 2;
        const std::vector<bool> columns = BarColumns(symbol.Encode(u"30", true, full), module, ratio);
        TBitmap bitmap;
        const int32_t q = 20;
        ASSERT_EQ(test::RenderSymbol(symbol, bitmap, module, 0, q), 0);
        ASSERT_EQ(bitmap.Width(), int32_t(columns.size()) + 2 * q) << ratio;
        for (int32_t y : {q, bitmap.Height() - q - 1})
            for (size_t x = 0; x < columns.size(); ++x)
                EXPECT_EQ(bitmap.Pixel(q + int32_t(x), y), columns[x] ? kOrange : clWhite)
                    << "ratio " << ratio << " column " << x;
    }
}
