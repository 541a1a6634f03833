// Code 93 and full-ASCII Code 93: check characters C and K, patterns from the module
// counts, the full-ASCII pairs, invalid characters, widths at another ratio, and symbols
// rendered on the Qt canvas read back by ZXing.
#include "barcode/linear/pCode93.h"
#include "barcode/linear/pCode93Ext.h"
#include "platform/Bitmap.h"
#include "tests/support/Render.h"
#include "tests/support/Utf8.h"
#include "tests/support/ZXingReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace stavora;

namespace {

using test::Utf8;

// The position OnInvalidChar reports for Text (0 when the text is accepted).
int32_t ReportedPosition(TBarcode1D& Symbol, const String& Text) {
    int32_t position = 0;
    Symbol.OnInvalidChar = [&position](TComponent*, int32_t Index, char16_t) { position = Index; };
    Symbol.SetBarcode(Text);
    Symbol.FullEncoded();
    Symbol.OnInvalidChar = nullptr; // the handler refers to this frame
    return position;
}

// Element patterns of single characters, from the published module counts.
constexpr const char16_t* kStartStop = u"505080"; // 111141
constexpr const char16_t* kZero = u"525051";      // 131112
constexpr const char16_t* kTermination = u"5";

} // namespace

TEST(Code93, CheckCharactersCAndK) {
    struct Case {
        const char16_t* Text;
        bool AutoCheckDigit;
        const char16_t* FullEncoded;
    };
    const Case cases[] = {
        {u"TEST93", true, u"TEST93+6"},   // C = 464 mod 47 = 41, K = 617 mod 47 = 6
        {u"", true, u"00"},               // C of nothing is 0, K over "0" alone is 0 (Encode only)
        {u"CODE 93", true, u"CODE 93E0"}, //
        {u"1+", true, u"1+[Y"},           // C is the shift character ($)
        {u"0F", true, u"0FF{"},           // K is the shift character (/)
        {u"TEST93", false, u"TEST93"},    // the text must already hold them
    };
    for (const Case& c : cases) {
        TBarcode1D_Code93 symbol;
        String fullEncoded;
        symbol.Encode(c.Text, c.AutoCheckDigit, fullEncoded);
        EXPECT_EQ(fullEncoded, String(c.FullEncoded)) << Utf8(c.Text);
        symbol.SetAutoCheckDigit(c.AutoCheckDigit);
        symbol.SetBarcode(c.Text);
        // The component refuses an empty text as an invalid length before encoding it.
        EXPECT_EQ(symbol.FullEncoded(), *c.Text ? String(c.FullEncoded) : String()) << Utf8(c.Text);
    }
}

TEST(Code93, PatternIsStartDataCheckStopAndTerminationBar) {
    TBarcode1D_Code93 symbol;
    String fullEncoded;
    EXPECT_EQ(symbol.Encode(u"", true, fullEncoded),
              String(kStartStop) + kZero + kZero + kStartStop + kTermination);
    EXPECT_EQ(symbol.Encode(u"", false, fullEncoded), String(kStartStop) + kStartStop + kTermination);
    // 'A' is 211113, '-' is 121131.
    EXPECT_EQ(symbol.Encode(u"A-", false, fullEncoded),
              String(kStartStop) + u"605052" + u"515070" + kStartStop + kTermination);
}

TEST(Code93, InvalidCharactersReportTheirPosition) {
    struct Case {
        bool Extended;
        const char16_t* Text;
        int32_t Position;
    };
    const Case cases[] = {
        {false, u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%", 0},
        {false, u"abc", 1},
        {false, u"AB*", 3}, // start/stop
        {false, u"A[B", 2}, // the shift characters only come from full ASCII
        {false, u"AB]", 3},
        {false, u"{", 1},
        {false, u"AB}", 3},
        {true, u"ab*[]{}\u007f", 0},
        {true, u"AB\u00e9", 3},
        {true, u"A\u0100", 2},
    };
    for (const Case& c : cases) {
        TBarcode1D_Code93Ext extended;
        TBarcode1D_Code93 plain;
        TBarcode1D& symbol = c.Extended ? static_cast<TBarcode1D&>(extended) : plain;
        EXPECT_EQ(ReportedPosition(symbol, c.Text), c.Position) << Utf8(c.Text);
    }
}

TEST(Code93Ext, EncodesThroughTheFullASCIIPairs) {
    struct Case {
        char16_t Char;
        const char16_t* Mapped;
    };
    const Case cases[] = {
        {0, u"]U"},    {1, u"[A"},    {26, u"[Z"},   {27, u"]A"},   {31, u"]E"},   {u' ', u" "},
        {u'!', u"{A"}, {u'$', u"{D"}, {u'+', u"{K"}, {u'/', u"{O"}, {u'5', u"5"},  {u':', u"{Z"},
        {u';', u"]F"}, {u'@', u"]V"}, {u'Q', u"Q"},  {u'[', u"]K"}, {u'_', u"]O"}, {u'`', u"]W"},
        {u'a', u"}A"}, {u'z', u"}Z"}, {u'{', u"]P"}, {127, u"]T"},
    };
    TBarcode1D_Code93Ext extended;
    TBarcode1D_Code93 plain;
    for (const Case& c : cases) {
        String extendedFull, plainFull;
        EXPECT_EQ(extended.Encode(String(1, c.Char), false, extendedFull),
                  plain.Encode(c.Mapped, false, plainFull))
            << int(c.Char);
        EXPECT_EQ(extendedFull, String(1, c.Char));
    }
}

TEST(Code93Ext, CheckCharactersCoverTheMappedTextButShowTheTypedOne) {
    TBarcode1D_Code93Ext extended;
    TBarcode1D_Code93 plain;
    String extendedFull, plainFull;
    // "a" is "}A": C = 10 + 46 * 2 = 102 mod 47 = 8, K = 8 + 20 + 138 = 166 mod 47 = 25 ('P').
    EXPECT_EQ(extended.Encode(u"a", true, extendedFull), plain.Encode(u"}A", true, plainFull));
    EXPECT_EQ(plainFull, u"}A8P");
    EXPECT_EQ(extendedFull, u"a8P");

    extended.SetBarcode(u"a");
    EXPECT_EQ(extended.FullEncoded(), u"a8P");
    extended.SetAutoCheckDigit(false);
    EXPECT_EQ(extended.FullEncoded(), u"a");
}

TEST(Code93, WiderRatioScalesTheWideElementsOnTheCanvas) {
    // At Ratio 3.0 and Module 1 the classes are 1, 3, 4 and 6 pixels; "0" without check
    // characters is start (111141), "0" (131112), stop and the termination bar.
    TBarcode1D_Code93 symbol;
    symbol.SetAutoCheckDigit(false);
    symbol.SetBarcode(u"0");
    symbol.SetRatio(3.0);
    TBitmap bitmap;
    constexpr int32_t QuietZone = 20;
    ASSERT_EQ(test::RenderSymbol(symbol, bitmap, 1, 0, QuietZone), 0);

    const int32_t y = QuietZone + 10;
    std::vector<int32_t> runs;
    TColor previous = clWhite;
    for (int32_t x = QuietZone; x < bitmap.Width(); ++x) {
        const TColor pixel = bitmap.Pixel(x, y);
        if (runs.empty() || pixel != previous) runs.push_back(0);
        ++runs.back();
        previous = pixel;
    }
    ASSERT_EQ(bitmap.Pixel(QuietZone, y), clBlack);
    ASSERT_EQ(bitmap.Pixel(QuietZone - 1, y), clWhite);
    // The last run is the white quiet zone behind the termination bar.
    runs.pop_back();
    EXPECT_EQ(runs, (std::vector<int32_t>{1, 1, 1, 1, 6, 1, 1, 4, 1, 1, 1, 3, 1, 1, 1, 1, 6, 1, 1}));
}

TEST(Code93, RenderedSymbolsReadBackWithTheSameContent) {
    struct Case {
        bool Extended;
        const char16_t* Text;
    };
    const Case cases[] = {
        {false, u"ABC1234567890"},
        {false, u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"},
        {false, u"1+"}, // a shift character as C
        {true, u"ABC1234567890ab"},
        {true, u" !\"#$%&'()*+,-./0123456789:;<=>?@"},
        {true, u"[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"},
        {true, u"tab\there"},
    };
    for (const Case& c : cases) {
        TBarcode1D_Code93Ext extended;
        TBarcode1D_Code93 plain;
        TBarcode1D& symbol = c.Extended ? static_cast<TBarcode1D&>(extended) : plain;
        symbol.SetBarcode(c.Text);
        TBitmap bitmap;
        ASSERT_EQ(test::RenderSymbol(symbol, bitmap, 2), 0) << Utf8(c.Text);
        // A default reader checks C and K, drops them and expands the shift pairs.
        const test::DecodedSymbol decoded = test::ReadBarcode(bitmap);
        EXPECT_TRUE(decoded.Valid) << Utf8(c.Text);
        EXPECT_EQ(decoded.Format, "Code93");
        EXPECT_EQ(decoded.Text, Utf8(c.Text));
    }
}

TEST(Code93, BothClassesAreRegisteredAndTakeTheirPropertiesByName) {
    for (const char* name : {"TBarcode1D_Code93", "TBarcode1D_Code93Ext"}) {
        std::unique_ptr<TBarcode1D> symbol = CreateBarcode(name);
        ASSERT_NE(symbol, nullptr) << name;
        EXPECT_EQ(symbol->ClassName(), name);
        SetPropertyText(symbol.get(), "Barcode", u"A1");
        SetPropertyText(symbol.get(), "AutoCheckDigit", u"False");
        SetPropertyText(symbol.get(), "TextCSpacing", u"3");
        SetPropertyText(symbol.get(), "TextHSpacing", u"4");
        EXPECT_EQ(symbol->Barcode(), u"A1");
        EXPECT_FALSE(symbol->AutoCheckDigit());
        EXPECT_EQ(symbol->TextCSpacing(), 3);
        EXPECT_EQ(symbol->TextHSpacing(), 4);
        EXPECT_EQ(symbol->Ratio(), 2.0);
    }
}
