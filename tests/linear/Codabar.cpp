// Codabar: the character patterns, the modulo-16 check character over start, text and
// stop, the start/stop properties, and decoding by a real reader.

#include "barcode/linear/pCodabar.h"
#include "barcode/linear/pCode39.h"
#include "platform/Bitmap.h"
#include "tests/support/Render.h"
#include "tests/support/Utf8.h"
#include "tests/support/ZXingReader.h"

#include <gmock/gmock.h>

#include <set>

namespace stavora {
namespace {

using test::Utf8;

// These are the sixteen characters allowed in the text, and the frame letters A to D are not among
// them.
const String DataCharacters = u"0123456789-$:/.+";

TEST(Codabar, EveryCharacterIsSevenElementsAndDistinct) {
    TBarcode1D_Codabar b;
    std::set<String> seen;
    auto check = [&](const String& Own, char16_t Ch) {
        ASSERT_EQ(Own.size(), 7u) << char(Ch);
        for (size_t i = 0; i < Own.size(); ++i) {
            // Even elements are bars, written '5' or '6', and odd elements are spaces, written '0'
            // or '1'.
            const bool bar = i % 2 == 0;
            EXPECT_TRUE(bar ? (Own[i] == u'5' || Own[i] == u'6') : (Own[i] == u'0' || Own[i] == u'1'))
                << char(Ch);
        }
        EXPECT_TRUE(seen.insert(Own).second) << "duplicate pattern for " << char(Ch);
    };
    String full;
    // A one-character text puts the data character after the seven start elements and one gap
    // element, at offsets 8 to 14.
    for (char16_t ch : DataCharacters)
        check(b.Encode(String(1, ch), false, full).substr(8, 7), ch);
    for (char16_t frame : String(u"ABCD")) {
        b.SetStartCode(frame);
        // With an empty text the pattern begins with the start character, so its first seven
        // elements belong to the frame letter just set.
        check(b.Encode(u"", false, full).substr(0, 7), frame);
    }
}

TEST(Codabar, PatternAndCheckCharacter) {
    TBarcode1D_Codabar b;
    String full;
    const String a = u"5061515", zero = u"5050516";
    const String pattern = b.Encode(u"0", false, full);
    // With the default A and B frame the pattern is start, gap '0', the digit, gap '0', then the
    // stop character with nothing after it, 23 elements in all.
    EXPECT_EQ(pattern.substr(0, 16), a + u"0" + zero + u"0");
    EXPECT_EQ(pattern.size(), 7u + 1 + 7 + 1 + 7) << "no gap after the stop character";

    struct Case {
        String Text;
        char16_t Start, Stop;
        String Full;
    };
    // Frame letters count as A 16, B 17, C 18 and D 19, and data characters count by their place
    // in DataCharacters, so the last case sums 16 + 45 + 17 = 78, 78 mod 16 = 14, and 16 − 14 = 2.
    const Case cases[] = {
        {u"123", u'A', u'B', u"1239"}, // 16+1+2+3+17 = 39, 39 mod 16 = 7, check 9
        {u"", u'A', u'B', u"+"},       // 33 mod 16 = 1, check 15
        {u"", u'C', u'D', u"$"},       // 37 mod 16 = 5, check 11
        {u"1234567890", u'A', u'B', u"12345678902"},
    };
    for (const Case& c : cases) {
        b.SetStartCode(c.Start);
        b.SetStopCode(c.Stop);
        const String withCheck = b.Encode(c.Text, true, full);
        EXPECT_EQ(full, c.Full) << Utf8(c.Text);
        String plain;
        // Encoding the full text without a check draws the same pattern, so the check character is
        // drawn as an ordinary data character.
        EXPECT_EQ(withCheck, b.Encode(c.Full, false, plain));
        EXPECT_EQ(plain, c.Full);
    }
}

TEST(Codabar, FrameLettersAndOtherCharactersAreInvalidInTheText) {
    struct Case {
        String Text;
        int32_t Index;
    };
    // FindInvalidChar gives the 1-based position of the first character outside DataCharacters, or
    // 0 when there is none, so 'A' in "12A4" is reported as 3.
    const Case cases[] = {{u"", 0}, {DataCharacters, 0}, {u"12A4", 3}, {u"D1", 1}, {u"1a", 2}, {u"1 2", 2}};
    for (const Case& c : cases) {
        TBarcode1D_Codabar b;
        EXPECT_TRUE(b.CheckLength(c.Text, true));
        EXPECT_EQ(b.FindInvalidChar(TBarcodeText{beUnicode, c.Text}, true), c.Index) << Utf8(c.Text);
    }
}

TEST(Codabar, StartAndStopProperties) {
    TBarcode1D_Codabar b;
    EXPECT_EQ(b.StartCode(), u'A');
    EXPECT_EQ(b.StopCode(), u'B');
    int changes = 0;
    b.OnChange = [&](TComponent*) { ++changes; };
    // Each refused letter throws, leaves both frame characters as they were and fires no OnChange.
    for (char16_t bad : {u'E', u'a', u'0', char16_t(0)}) {
        try {
            b.SetStartCode(bad);
            ADD_FAILURE() << "accepted " << int(bad);
        } catch (const EBarcode1DError& e) {
            EXPECT_STREQ(e.what(), "Invalid property value");
        }
        EXPECT_THROW(b.SetStopCode(bad), EBarcode1DError);
    }
    EXPECT_EQ(b.StartCode(), u'A');
    EXPECT_EQ(b.StopCode(), u'B');
    EXPECT_EQ(changes, 0);

    b.SetStartCode(u'C');
    // Setting the value already held fires no OnChange, so setting C, C and then D counts two
    // changes.
    b.SetStartCode(u'C');
    b.SetStopCode(u'D');
    EXPECT_EQ(changes, 2) << "a changed frame character is announced";

    // The same properties are also reached by name, as text, through SetPropertyText and
    // GetPropertyText.
    SetPropertyText(&b, "StartCode", u"B");
    EXPECT_EQ(b.StartCode(), u'B');
    String text;
    ASSERT_TRUE(GetPropertyText(&b, "StopCode", text));
    EXPECT_EQ(text, u"D");
}

TEST(Codabar, AssignTakesOnlyCodabar) {
    TBarcode1D_Codabar source, dest;
    source.SetStartCode(u'D');
    source.SetStopCode(u'C');
    dest.Assign(&source);
    EXPECT_EQ(dest.StartCode(), u'D');
    EXPECT_EQ(dest.StopCode(), u'C');
    TBarcode1D_Code39 other;
    try {
        // Assign refuses a barcode of another class and names both classes in the message.
        dest.Assign(&other);
        FAIL() << "no exception";
    } catch (const EBarcode1DError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TBarcode1D_Code39 to a TBarcode1D_Codabar");
    }
    auto created = CreateBarcode("TBarcode1D_Codabar");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->ClassName(), "TBarcode1D_Codabar");
}

// A default reader strips the start and stop characters and reports the check character
// as data.
TEST(Codabar, RenderedSymbolsDecode) {
    struct Case {
        String Text;
        bool AutoCheck;
        char16_t Start, Stop;
        double Ratio;
        int32_t Module;
        std::string Decoded;
    };
    // The first case's decoded text ends in the check character 2 worked out above, and the
    // frames, ratios and module sizes differ from case to case.
    const Case cases[] = {
        {u"1234567890", true, u'A', u'B', 2.0, 2, "12345678902"},
        {u"-$:/.+0123456789", false, u'C', u'D', 3.0, 2, "-$:/.+0123456789"},
        {u"31117013206375", false, u'D', u'A', 2.5, 3, "31117013206375"},
    };
    for (const Case& c : cases) {
        TBarcode1D_Codabar b;
        b.SetBarcode(c.Text);
        b.SetAutoCheckDigit(c.AutoCheck);
        b.SetStartCode(c.Start);
        b.SetStopCode(c.Stop);
        b.SetRatio(c.Ratio);
        TBitmap bitmap;
        // RenderSymbol must return 0 before the bitmap is read.
        ASSERT_EQ(test::RenderSymbol(b, bitmap, c.Module), 0);
        const test::DecodedSymbol read = test::ReadBarcode(bitmap);
        ASSERT_TRUE(read.Valid) << Utf8(c.Text);
        EXPECT_EQ(read.Format, "Codabar");
        EXPECT_EQ(read.Text, c.Decoded);
    }
}

} // namespace
} // namespace stavora
