// Telepen: the character patterns, every mode with its DLE switches and odd-digit
// handling, the extra characters, guards, the modulo-127 check, validation by mode, the
// change protocol and assignment.
#include "barcode/linear/pTelepen.h"
#include "platform/Bitmap.h"
#include "tests/support/Render.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

using namespace stavora;
using namespace std::literals;

namespace {

// Exercises TBarcode1D_Telepen through several parts of its interface. EncodeChar covers the
// 16-module patterns, while Encode and FullEncoded cover mode switches, odd-digit handling, extra
// characters and the check. SetGuards covers start and stop, OnInvalidChar and OnInvalidDataChar
// cover refusals, and the setters, Assign and property text are tested too. The check character is
// (127 − sum mod 127) mod 127 over every full-encoded value, where numeric pairs count as pair +
// 27 and lone numeric digits as digit + 17. Printable writes control codes as <n> in failure
// messages.
std::string Printable(std::u16string_view Text) {
    std::string out;
    for (char16_t c : Text)
        out += c >= 32 && c < 127 ? std::string(1, char(c)) : "<" + std::to_string(c) + ">";
    return out;
}

constexpr std::u16string_view kStartASCII = u"505050505061"; // '_'
constexpr std::u16string_view kStopASCII = u"61505050505";   // 'z' without its last space

} // namespace

TEST(Telepen, CharactersAreSixteenModulesWithEvenParity) {
    TBarcode1D_Telepen symbol;
    EXPECT_EQ(symbol.EncodeChar('_'), u"505050505061");
    EXPECT_EQ(symbol.EncodeChar('z'), u"615050505050");
    EXPECT_EQ(symbol.EncodeChar('['), u"505051515050");
    EXPECT_EQ(symbol.EncodeChar(']'), u"505150515050");
    // All 128 values are checked, with narrow elements counted as 1 module and wide ones as 3, and
    // each pattern starting with a bar.
    for (int32_t value = 0; value < 128; ++value) {
        const String pattern = symbol.EncodeChar(uint8_t(value));
        EXPECT_EQ(PatternWidth(pattern, 1, 3.0), 16) << value;
        // Bars and spaces alternate, starting with a bar.
        for (size_t i = 0; i < pattern.size(); ++i) {
            const bool bar = pattern[i] == u'5' || pattern[i] == u'6';
            EXPECT_EQ(bar, i % 2 == 0) << value;
        }
        // As uint8_t, value + 128 lands in 128..255, so the top bit must be ignored.
        EXPECT_EQ(symbol.EncodeChar(uint8_t(value + 128)), pattern) << "only seven bits count";
    }
}

TEST(Telepen, FullEncodedInEveryMode) {
    struct Case {
        TTelepenMode Mode;
        TTelepenOddEncode OddEncode;
        TTelepenExtraChar ExtraChar;
        bool AutoCheckDigit;
        std::u16string_view Text;
        std::u16string_view FullEncoded;
    };
    // In numeric rows, toeUseNULL writes a lone digit as digit + 17, toeUseZero puts a '0' in
    // front, and toeToASCII writes DLE plus the ASCII digit. For toeUseZero the pairs 01, 23 and
    // 45 give 28 + 50 + 72 = 150, 150 mod 127 = 23, and 127 − 23 = 104 is 'h'.
    const Case cases[] = {
        {tmFullASCII, toeUseNULL, tecNone, true, u"AB", u"AB{"}, // 131: (127 - 4) mod 127
        {tmFullASCII, toeUseNULL, tecNone, false, u"AB", u"AB"},
        {tmFullASCII, toeUseNULL, tecNone, true, u"A\u00101", u"A\u00101|"}, // DLE does not switch
        {tmNumeric, toeUseNULL, tecNone, true, u"", u"\0"sv},
        {tmNumeric, toeUseNULL, tecNone, true, u"12345", u"12345\u0005"},  // 39 + 61 + 22
        {tmNumeric, toeUseZero, tecNone, true, u"12345", u"012345h"},      // 28 + 50 + 72
        {tmNumeric, toeToASCII, tecNone, true, u"12345", u"1234\u00105U"}, // 39 + 61 + 16 + 53
        {tmNumeric, toeToASCII, tecNone, true, u"1234", u"1234\u001b"},
        {tmNumeric, toeUseNULL, tecNone, true, u"12\u0010AB", u"12\u0010ABD"},
        // The lone digit leaves numeric mode, so the DLE that follows is plain data.
        {tmNumeric, toeToASCII, tecNone, true, u"1\u0010A", u"\u00101\u0010Al"},
        {tmASCII, toeUseNULL, tecNone, true, u"AB\u00101234", u"AB\u00101234\u0007"},
        // After the switch a lone digit is written in numeric form even with toeToASCII.
        {tmASCII, toeToASCII, tecNone, true, u"AB\u0010123", u"AB\u00101230"},
        {tmFullASCII, toeUseNULL, tecSISO, true, u"A", u"\u000fA\u000e!"},
        {tmFullASCII, toeUseNULL, tecESC, true, u"A", u"\u001bA#"},
        {tmNumeric, toeUseNULL, tecSISO, true, u"12", u"\u000f12\u000e;"},
        {tmNumeric, toeUseNULL, tecESC, true, u"12", u"\u001b12="},
    };
    // The extra-character rows put SI before and SO after the data, or ESC before it, and count
    // these in the check. For "A", 15 + 65 + 14 = 94 gives 127 − 94 = 33, which is '!'.
    for (const Case& c : cases) {
        TBarcode1D_Telepen symbol;
        symbol.SetMode(c.Mode);
        symbol.SetOddEncode(c.OddEncode);
        symbol.SetExtraChar(c.ExtraChar);
        String fullEncoded;
        // Only fullEncoded is compared here; the returned pattern is left to the tests below.
        symbol.Encode(String(c.Text), c.AutoCheckDigit, fullEncoded);
        EXPECT_EQ(fullEncoded, String(c.FullEncoded)) << Printable(c.Text) << " mode " << int(c.Mode);
    }
}

TEST(Telepen, NumericPairsAndLoneDigitsAreEncodedByValue) {
    TBarcode1D_Telepen symbol;
    symbol.SetMode(tmNumeric);
    // tgASCII forces the ASCII start and stop even in numeric mode, so the expectation can reuse
    // kStartASCII and kStopASCII.
    symbol.SetGuards(tgASCII);
    String fullEncoded;
    // "12345": the pairs 12 and 34 as 39 and 61, the lone 5 as 22, the check 5.
    EXPECT_EQ(symbol.Encode(u"12345", true, fullEncoded), String(kStartASCII) + symbol.EncodeChar(39) +
                                                              symbol.EncodeChar(61) + symbol.EncodeChar(22) +
                                                              symbol.EncodeChar(5) + String(kStopASCII));
    // With toeToASCII the lone 5 becomes DLE (16) and the ASCII '5'. Auto check is off here, so no
    // check character follows.
    symbol.SetOddEncode(toeToASCII);
    EXPECT_EQ(symbol.Encode(u"12345", false, fullEncoded), String(kStartASCII) + symbol.EncodeChar(39) +
                                                               symbol.EncodeChar(61) + symbol.EncodeChar(16) +
                                                               symbol.EncodeChar('5') + String(kStopASCII));
}

TEST(Telepen, GuardsFollowTheGuardsAndTheMode) {
    struct Case {
        TTelepenGuards Guards;
        TTelepenMode Mode;
        std::u16string_view Start;
        std::u16string_view Stop;
    };
    const Case cases[] = {
        {tgAuto, tmFullASCII, kStartASCII, kStopASCII},
        {tgAuto, tmASCII, kStartASCII, kStopASCII},
        {tgAuto, tmNumeric, u"505050506051", u"60515050505"},
        {tgASCII, tmNumeric, kStartASCII, kStopASCII},
        {tgCustom, tmFullASCII, u"505051515050", u"50515051505"},
        {tgNoStop, tmFullASCII, kStartASCII, u""},
    };
    for (const Case& c : cases) {
        TBarcode1D_Telepen symbol;
        symbol.SetGuards(c.Guards);
        symbol.SetMode(c.Mode);
        String fullEncoded;
        // In numeric mode the lone '1' is encoded as 1 + 17 = 18, and otherwise as ASCII '1'.
        // tgAuto picks other guards in numeric mode while tgASCII keeps the ASCII ones. tgCustom
        // starts with the '[' pattern, and tgNoStop drops the stop.
        EXPECT_EQ(symbol.Encode(u"1", false, fullEncoded),
                  String(c.Start) + symbol.EncodeChar(c.Mode == tmNumeric ? 18 : '1') + String(c.Stop))
            << "guards " << int(c.Guards);
    }
    // The stops are the characters 'z' and ']' without their final narrow space.
    TBarcode1D_Telepen symbol;
    EXPECT_EQ(String(kStopASCII) + u"0", symbol.EncodeChar('z'));
    EXPECT_EQ(u"50515051505"s + u"0", symbol.EncodeChar(']'));
}

TEST(Telepen, InvalidCharactersDependOnTheModeAtTheirPosition) {
    struct Case {
        TTelepenMode Mode;
        std::u16string_view Text;
        int32_t Position;
    };
    const Case cases[] = {
        {tmFullASCII, u"AB\u00e9", 3},
        {tmFullASCII, u"\u0010A\u007f\0"sv, 0},
        {tmASCII, u"\u0080", 1},
        {tmASCII, u"A\u001012", 0},
        {tmASCII, u"A\u00101A", 4},        // numeric after the DLE
        {tmASCII, u"A\u001012\u0010A", 6}, // only one switch per text
        {tmNumeric, u"12A", 3},
        {tmNumeric, u"\u0011", 1}, // 17 is not a numeric control code
        {tmNumeric, u"\u001b", 1}, // nor is ESC
        {tmNumeric, u"\u007f\u000f\0"sv, 0},
        {tmNumeric, u"12\u0010AB", 0}, // ASCII after the DLE
        {tmNumeric, u"\u0010A\u0010B", 0},
    };
    for (const Case& c : cases) {
        TBarcode1D_Telepen symbol;
        symbol.SetMode(c.Mode);
        int32_t position = 0;
        symbol.OnInvalidChar = [&position](TComponent*, int32_t Index, char16_t) { position = Index; };
        symbol.SetBarcode(String(c.Text));
        symbol.FullEncoded();
        EXPECT_EQ(position, c.Position) << Printable(c.Text) << " mode " << int(c.Mode);
    }
}

TEST(Telepen, DefaultRatioDrawsSixteenPixelCharactersAtModuleOne) {
    TBarcode1D_Telepen symbol;
    EXPECT_EQ(symbol.Ratio(), 3.0);
    symbol.SetBarcode(u"AB");
    TBitmap bitmap;
    constexpr int32_t QuietZone = 20;
    // Ratio 3 at module 1 makes each character exactly 16 pixels wide, which the width and pixel
    // arithmetic below relies on.
    ASSERT_EQ(test::RenderSymbol(symbol, bitmap, 1, 0, QuietZone), 0);
    // Start, 'A', 'B', the check '{' and the stop one space short.
    EXPECT_EQ(bitmap.Width(), 16 * 4 + 15 + 2 * QuietZone);
    const int32_t y = QuietZone + 10;
    EXPECT_EQ(bitmap.Pixel(QuietZone - 1, y), clWhite);
    EXPECT_EQ(bitmap.Pixel(QuietZone, y), clBlack);
    // The stop ends with a narrow bar.
    EXPECT_EQ(bitmap.Pixel(QuietZone + 16 * 4 + 14, y), clBlack);
    EXPECT_EQ(bitmap.Pixel(QuietZone + 16 * 4 + 15, y), clWhite);
}

TEST(Telepen, SettersFollowTheirChangeProtocol) {
    TBarcode1D_Telepen symbol;
    int32_t changes = 0;
    symbol.OnChange = [&changes](TComponent*) { ++changes; };
    // Each setter first receives its current default, which fires nothing.
    symbol.SetMode(tmFullASCII);
    symbol.SetGuards(tgAuto);
    symbol.SetExtraChar(tecNone);
    symbol.SetOddEncode(toeUseNULL);
    EXPECT_EQ(changes, 0);
    // Mode and Guards redraw without announcing; ExtraChar and OddEncode change the content.
    symbol.SetMode(tmASCII);
    symbol.SetGuards(tgCustom);
    EXPECT_EQ(changes, 0);
    symbol.SetExtraChar(tecESC);
    symbol.SetOddEncode(toeUseZero);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(symbol.Mode(), tmASCII);
    EXPECT_EQ(symbol.Guards(), tgCustom);
    EXPECT_EQ(symbol.ExtraChar(), tecESC);
    EXPECT_EQ(symbol.OddEncode(), toeUseZero);
}

TEST(Telepen, ChangingTheModeRevalidatesAVerifiedText) {
    TBarcode1D_Telepen symbol;
    symbol.SetBarcode(u"ABC");
    // For "ABC", 198 mod 127 = 71 and 127 − 71 = 56, which is the character '8'.
    EXPECT_EQ(symbol.FullEncoded(), u"ABC" + String(1, char16_t((127 - 198 % 127) % 127)));
    EXPECT_TRUE(symbol.Verified());
    int32_t position = 0;
    symbol.OnInvalidChar = [&position](TComponent*, int32_t Index, char16_t) { position = Index; };
    // SetMode drops the verified state, so the next FullEncoded revalidates in numeric mode. It
    // refuses 'A' at position 1 and returns an empty text.
    symbol.SetMode(tmNumeric);
    EXPECT_FALSE(symbol.Verified());
    EXPECT_EQ(symbol.FullEncoded(), u"");
    EXPECT_EQ(position, 1);

    // The same for a barcode held as bytes.
    TBarcode1D_Telepen bytes;
    // SetData holds the text as bytes, so the refusal goes to OnInvalidDataChar with a char rather
    // than to OnInvalidChar.
    bytes.SetData("ABC");
    EXPECT_NE(bytes.FullEncoded(), u"");
    int32_t dataPosition = 0;
    bytes.OnInvalidDataChar = [&dataPosition](TComponent*, int32_t Index, char) { dataPosition = Index; };
    bytes.SetMode(tmNumeric);
    EXPECT_FALSE(bytes.Verified());
    EXPECT_EQ(bytes.FullEncoded(), u"");
    EXPECT_EQ(dataPosition, 1);
}

TEST(Telepen, AssignCopiesTheOwnPropertiesAndDropsAStaleVerdict) {
    TBarcode1D_Telepen source;
    source.SetBarcode(u"ABC");
    source.SetMode(tmNumeric);
    source.SetGuards(tgNoStop);
    source.SetExtraChar(tecSISO);
    source.SetOddEncode(toeToASCII);

    // "ABC" is valid in the destination's full-ASCII mode, not in the source's numeric one.
    TBarcode1D_Telepen dest;
    dest.SetBarcode(u"ABC");
    ASSERT_NE(dest.FullEncoded(), u"");
    ASSERT_TRUE(dest.Verified());
    // Assign copies the four Telepen properties and clears the destination's verified state, so
    // its "ABC" is revalidated in numeric mode and yields nothing.
    dest.Assign(&source);
    EXPECT_EQ(dest.Mode(), tmNumeric);
    EXPECT_EQ(dest.Guards(), tgNoStop);
    EXPECT_EQ(dest.ExtraChar(), tecSISO);
    EXPECT_EQ(dest.OddEncode(), toeToASCII);
    EXPECT_FALSE(dest.Verified());
    EXPECT_EQ(dest.FullEncoded(), u"");

    TBarcode1D other;
    try {
        // A plain TBarcode1D source raises EBarcode1DError naming both class names.
        dest.Assign(&other);
        FAIL() << "assigning a plain component must raise";
    } catch (const EBarcode1DError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TBarcode1D to a TBarcode1D_Telepen");
    }
}

TEST(Telepen, RegisteredAndTakesItsPropertiesByName) {
    std::unique_ptr<TBarcode1D> symbol = CreateBarcode("TBarcode1D_Telepen");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->ClassName(), "TBarcode1D_Telepen");
    struct Row {
        const char* Name;
        const char16_t* Default;
        const char16_t* Value;
    };
    const Row rows[] = {
        {"Mode", u"tmFullASCII", u"tmNumeric"},
        {"Guards", u"tgAuto", u"tgNoStop"},
        {"ExtraChar", u"tecNone", u"tecSISO"},
        {"OddEncode", u"toeUseNULL", u"toeUseZero"},
    };
    // Enumerated properties read and write as their identifier text. Each row checks the default,
    // writes a new value by name and reads it back.
    for (const Row& row : rows) {
        String text;
        ASSERT_TRUE(GetPropertyText(symbol.get(), row.Name, text)) << row.Name;
        EXPECT_EQ(text, String(row.Default)) << row.Name;
        SetPropertyText(symbol.get(), row.Name, row.Value);
        ASSERT_TRUE(GetPropertyText(symbol.get(), row.Name, text));
        EXPECT_EQ(text, String(row.Value)) << row.Name;
    }
}
