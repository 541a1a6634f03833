// Canadian 4-state: the nine formats, their fields and validation, the Reed-Solomon check
// symbols (four, or ten for format Z with its number), the split text and the drawn bars.

#include "barcode/postal/pPostBar.h"
#include "platform/Bitmap.h"
#include "platform/Image.h"
#include "tests/postal/PostalTestSupport.h"
#include "tests/support/Render.h"

#include <gmock/gmock.h>

namespace stavora {
using namespace test;
namespace {

// Concatenates s n times, so n of zero or less gives an empty String; the tests use it to write
// runs of the "003" symbol that pads a field.
String Repeat(const String& s, int n) {
    String r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

// Format B with automatic checks: the full text is the input followed by eight characters, two for
// each of the four check symbols, and the split form puts a space after the format character,
// after the six-character postal code and after the number.
TEST(PostBar, WorkedExample) {
    TBarcode1D_PostBar b;
    String full;
    const String pattern = b.Encode(u"BK1A4S21234", true, full);
    EXPECT_EQ(BarValues(pattern), u"1300111001002112020230030130231000310213013333013");
    EXPECT_EQ(full, u"BK1A4S2123418283160");
    EXPECT_EQ(TBarcode1D_PostBar::SplitDisplayText(full, dtFullEncoded, false), u"B K1A4S2 1234 18283160");
}

// Encodes each format, checks the bar count and the "13" frame bars at both ends, then strips the
// frame bars and confirms the rest is a codeword with GF(64) arithmetic that does not use the
// library's coder.
TEST(PostBar, EveryFormatCarriesAValidCodeword) {
    struct Case {
        String Text;
        size_t Bars;
        int Checks;
        String Data; // bars between the format character and the check symbols ("" = not checked)
    };
    // In format A, letters take three bars and digits two: K1A4S2 is 110 01 002 11 202 02, fifteen
    // bars after the three of the format symbol, so 3 + 15 + 4 × 3 check bars + 4 frame bars = 34.
    const Case cases[] = {
        {u"1123ABC", 49, 4,
         u"010210"
         u"000001002" +
             Repeat(u"003", 5)},
        {u"2123AB-CDE", 79, 4,
         u"010210"
         u"000001" +
             Repeat(u"003", 6) + u"002010011" + Repeat(u"003", 7)},
        {u"AK1A4S2", 34, 4,
         u"110"
         u"01"
         u"002"
         u"11"
         u"202"
         u"02"},
        {u"BK1A4S21234", 49, 4, u""},
        {u"CK1A4S21234HELLO", 79, 4, u""},
        {u"S1ABC", 79, 4,
         u"300"
         u"000001002" +
             Repeat(u"003", 16)},
        {u"THELLO", 49, 4, u""},
        {u"U", 34, 4, Repeat(u"003", 5)},
        {u"ZK1A4S2300", 56, 10, u""},
    };
    for (const Case& c : cases) {
        TBarcode1D_PostBar b;
        ASSERT_EQ(Validate(b, c.Text), 0) << Utf8(c.Text);
        String full;
        const String bars = BarValues(b.Encode(c.Text, true, full));
        ASSERT_EQ(bars.size(), c.Bars) << Utf8(c.Text);
        EXPECT_EQ(bars.substr(0, 2), u"13");
        EXPECT_EQ(bars.substr(bars.size() - 2), u"13");
        // Format Z puts four number bars after the check symbols and before the closing frame
        // bars, so they are not part of the codeword. For ZK1A4S2300, 56 − 4 − 4 = 48 bars, that
        // is 16 symbols: format, K1A4S2 and ten checks.
        const size_t numberBars = c.Text[0] == u'Z' ? 4 : 0;
        const String codeword = bars.substr(2, bars.size() - 4 - numberBars);
        EXPECT_TRUE(IsCodeword(codeword, c.Checks)) << Utf8(c.Text);
        if (!c.Data.empty()) {
            // Data starts at bar 3, after the format symbol.
            EXPECT_EQ(codeword.substr(3, c.Data.size()), c.Data) << Utf8(c.Text);
        }
        // Format Z rewrites its number as three digits, so the rule that the full text is the
        // input plus eight characters holds only for the other formats.
        if (c.Text[0] != u'Z') {
            ASSERT_EQ(full.size(), c.Text.size() + 8);
            EXPECT_EQ(full.substr(0, c.Text.size()), c.Text);
        }
    }
}

TEST(PostBar, ExamplesFromTheFormats) {
    TBarcode1D_PostBar b;
    String full;
    b.Encode(u"2123AB-CDE", true, full);
    EXPECT_EQ(full, u"2123AB-CDE13342623");

    // Format Z: ten check symbols, then the number modulo 256 in four bars.
    String bars = BarValues(b.Encode(u"ZK1A4S2300", true, full));
    // Seven characters of format and postal code, twenty for ten check symbols, then the number:
    // 300 mod 256 = 44, written "044".
    EXPECT_EQ(full.size(), 7u + 20u + 3u);
    EXPECT_EQ(full.substr(0, 7), u"ZK1A4S2");
    EXPECT_EQ(full.substr(27), u"044");
    // The four bars read as base-4 digits, highest first: 0·64 + 2·16 + 3·4 + 0 = 44.
    EXPECT_EQ(bars.substr(bars.size() - 6, 4), u"0230"); // 44
    const String checks = full.substr(7, 20);

    // Without a number the check characters match those of "ZK1A4S2300", so the number is not
    // covered by the check symbols; it shows as "000" and draws as four 0 bars.
    bars = BarValues(b.Encode(u"ZK1A4S2", true, full));
    EXPECT_EQ(full, u"ZK1A4S2" + checks + u"000") << "same data, same check symbols";
    EXPECT_EQ(bars.substr(bars.size() - 6, 4), u"0000");

    // A number below 100 is padded to three digits.
    b.Encode(u"ZK1A4S29", true, full);
    EXPECT_EQ(full.substr(27), u"009");
}

// Hiding changes only the text: both components return the same pattern. For Z the number stays in
// the hidden text, reduced to "044".
TEST(PostBar, HiddenCheckDigitsStayInTheBars) {
    TBarcode1D_PostBar shown, hidden;
    hidden.SetHideCheckDigitsText(true);
    for (const String text : {u"BK1A4S21234", u"ZK1A4S2300"}) {
        String fullShown, fullHidden;
        EXPECT_EQ(hidden.Encode(text, true, fullHidden), shown.Encode(text, true, fullShown));
        EXPECT_EQ(fullHidden, text[0] == u'Z' ? u"ZK1A4S2044" : text);
    }
    // FullEncoded after SetBarcode also leaves out the check characters.
    hidden.SetBarcode(u"BK1A4S21234");
    EXPECT_EQ(hidden.FullEncoded(), u"BK1A4S21234");
}

TEST(PostBar, ValidationByFormat) {
    struct Case {
        String Text;
        int32_t Result;
    };
    // A positive result is the 1-based position of the first rejected character: in "112A" the
    // letter is fourth, and in "2123AB-CD-E" the second separator is tenth. A separator at the end
    // ("1123AB-") and lowercase letters ("Tab") are rejected; spaces pass in format U.
    const Case cases[] = {
        {u"", rcInvalidLength},
        {u"D123", rcInvalidLength},
        {u"1123", 0},
        {u"112", rcInvalidLength},
        {u"1123ABCDEFGH", 0},
        {u"1123ABCDEFGHI", rcInvalidLength},
        {u"112A", 4},
        {u"1123AB-", 7},
        {u"2123AB-CDE", 0},
        {u"2123ABCDEFGH0123456789", 0},
        {u"2123AB-0123456789X", rcInvalidLength}, // eleven characters from the second field on
        // A second separator would drop the characters after it from the second field.
        {u"2123AB-CD-E", 10},
        {u"2123ABCDEFGH-IJ", 0},
        {u"2123ABCDEFGH$IJ", 13},
        {u"AK1A4S2", 0},
        {u"AK1A4S", rcInvalidLength},
        {u"A11A4S2", 2},
        {u"AK1A4SX", 7},
        {u"BK1A4S21234", 0},
        {u"BK1A4S212345", rcInvalidLength},
        {u"BK1A4S2-", 8},
        {u"CK1A4S2AB-CDEFGHIJKLM", 0},
        {u"CK1A4S2AB-CDEFGHIJKLMN", rcInvalidLength}, // twelve characters in the last field
        {u"CK1A4S2A-B-C", 11},
        {u"CK1A4S2A-BCDEFGHIJKLMNO", rcInvalidLength},
        {u"CK1A4S2AB-C-D", 12},
        {u"S", rcInvalidLength},
        {u"S1", 0},
        {u"S12345678901234567890", 0},
        {u"S123456789012345678901", rcInvalidLength},
        {u"SA-", 3},
        {u"T", 0},
        {u"TABCDEFGHIJ", 0},
        {u"TABCDEFGHIJK", rcInvalidLength},
        {u"Tab", 2},
        {u"U", 0},
        {u"U 1 2 ", 0},
        {u"U1234567", rcInvalidLength},
        {u"ZK1A4S2", 0},
        {u"ZK1A4S2300", 0},
        {u"ZK1A4S23001", rcInvalidLength},
        {u"ZK1A4S23A", 9},
        {u"ZK1A4", rcInvalidLength},
    };
    // A single component validates every case, so a rejected text must not affect the next one.
    TBarcode1D_PostBar b;
    for (const Case& c : cases)
        EXPECT_EQ(Validate(b, c.Text), c.Result) << Utf8(c.Text);
}

TEST(PostBar, FieldsEndAtTheFirstNonAlphanumeric) {
    int32_t next = 0;
    // The start position is 1-based and the results here have as many symbols as the third
    // argument: A and B, then six "003" symbols fill the field to eight.
    EXPECT_EQ(TBarcode1D_PostBar::EncodeField(u"2123AB-CDE", 5, 8, next), u"000001" + Repeat(u"003", 6));
    // next is the 1-based position after the separator that ended the field, or one past the end
    // of the text (11 for this length-10 text).
    EXPECT_EQ(next, 8) << "the separator is skipped";
    EXPECT_EQ(TBarcode1D_PostBar::EncodeField(u"2123AB-CDE", 8, 10, next), u"002010011" + Repeat(u"003", 7));
    EXPECT_EQ(next, 11);
    EXPECT_EQ(TBarcode1D_PostBar::EncodeField(u"T", 2, 3, next), Repeat(u"003", 3));
    EXPECT_EQ(next, 3);
    // A is the only character of the field; the separator stops it at one symbol, and B at
    // position 4 is left for the next call.
    EXPECT_EQ(TBarcode1D_PostBar::EncodeField(u"TA-B", 2, 3, next), u"000" + Repeat(u"003", 2))
        << "characters after the separator belong to the next field";
    EXPECT_EQ(next, 4);
}

// dtBarcode never has check characters, so Hide does not change its result. With dtFullEncoded and
// Hide, the check part is dropped but the Z number is kept.
TEST(PostBar, SplitText) {
    struct Case {
        String Text;
        TDisplayText Display;
        bool Hide;
        String Split;
    };
    // Twenty characters in the check position, then the three-digit number; the split puts these
    // into their own groups.
    const String z = u"ZK1A4S2" + Repeat(u"01", 10) + u"044";
    const Case cases[] = {
        {u"BK1A4S2123418283160", dtFullEncoded, false, u"B K1A4S2 1234 18283160"},
        {u"BK1A4S21234", dtFullEncoded, true, u"B K1A4S2 1234"},
        {u"BK1A4S21234", dtBarcode, false, u"B K1A4S2 1234"},
        {u"2123AB-CDE13342623", dtFullEncoded, false, u"2 123 AB-CDE  13342623"},
        {u"1123ABC", dtBarcode, false, u"1 123 ABC"},
        {u"AK1A4S2", dtBarcode, false, u"A K1A4S2"},
        {u"CK1A4S2AB-CDEF", dtBarcode, false, u"C K1A4S2 AB-C DEF"},
        {u"S1ABC", dtBarcode, false, u"S 1 ABC"},
        {u"THELLO", dtBarcode, false, u"T HELLO"},
        {u"U", dtBarcode, false, u"U "},
        {u"ZK1A4S2300", dtBarcode, false, u"Z K1A4S2 300"},
        {z, dtFullEncoded, false, u"Z K1A4S2 " + Repeat(u"01", 10) + u" 044"},
        {u"ZK1A4S2044", dtFullEncoded, true, u"Z K1A4S2 044"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TBarcode1D_PostBar::SplitDisplayText(c.Text, c.Display, c.Hide), c.Split) << Utf8(c.Text);
}

// A change that does not alter the printed text must not trigger a draw. Draws are counted through
// OnDrawBarcode, and the text printed at the dtsPrint step is recorded.
TEST(PostBar, SettersRedrawOnlyWhenTheTextShowsTheChange) {
    TImage image;
    image.SetBounds(400, 200);
    TBarcode1D_PostBar b;
    b.SetBarcode(u"BK1A4S21234");
    b.SetImage(&image);
    int draws = 0;
    String shown;
    b.OnDrawBarcode = [&](TComponent*, TCanvas*, const TBarcodeCustomParameters&) { ++draws; };
    b.OnDrawText = [&](TComponent*, TCanvas*, TDrawTextStep Step, TBarcodeCustomParameters& p, bool&, TPoint&,
                       TPoint&, int32_t*&) {
        if (Step == dtsPrint) shown = p.Text;
    };

    b.SetSplitText(true); // no text shown: stored only
    b.SetHideCheckDigitsText(true);
    EXPECT_EQ(draws, 0);
    // Showing the barcode text applies the split and hide flags stored earlier.
    b.SetDisplayText(dtBarcode);
    const int afterDisplay = draws;
    EXPECT_GE(afterDisplay, 1);
    EXPECT_EQ(shown, u"B K1A4S2 1234");
    b.SetHideCheckDigitsText(false); // the barcode text has no check digits anyway
    EXPECT_EQ(draws, afterDisplay);

    b.SetDisplayText(dtFullEncoded);
    EXPECT_EQ(shown, u"B K1A4S2 1234 18283160");
    const int afterFull = draws;
    // In full-encoded mode hiding removes the eight check characters, so exactly one redraw
    // follows.
    b.SetHideCheckDigitsText(true);
    EXPECT_EQ(draws, afterFull + 1);
    EXPECT_EQ(shown, u"B K1A4S2 1234");
    b.SetHideCheckDigitsText(true);
    EXPECT_EQ(draws, afterFull + 1) << "an equal value does nothing";
    // Turning off the split changes the printed text, so it also redraws once.
    b.SetSplitText(false);
    EXPECT_EQ(draws, afterFull + 2);
    EXPECT_EQ(shown, u"BK1A4S21234");

    TBarcode1D_PostBar copy;
    // AssignTo copies both flags.
    b.AssignTo(&copy);
    EXPECT_FALSE(copy.SplitText());
    EXPECT_TRUE(copy.HideCheckDigitsText());
}

// Bar values 0 to 3 are drawn as full, ascender, tracker and descender: value 1 covers the top and
// middle, 3 only the middle, 0 all three rows, and 2 the middle and bottom.
TEST(PostBar, DrawsFullAscenderAndTrackerBars) {
    TBarcode1D_PostBar b;
    b.SetBarcode(u"BK1A4S21234"); // bars 1 3 0 0 1 1 1 0 0 1 0 0 2 ...
    EXPECT_TRUE(b.IsHeightModulated());
    TBitmap bitmap;
    const int32_t q = 20, module = 2;
    ASSERT_EQ(test::RenderSymbol(b, bitmap, module, 0, q), 0);
    // Each bar is one module followed by a one-module gap, with no gap after the last bar: (49 × 2
    // − 1) modules.
    EXPECT_EQ(bitmap.Width() - 2 * q, (49 * 2 - 1) * module);
    const int32_t h = bitmap.Height() - 2 * q;
    ASSERT_GE(h, 60);
    // The top and bottom probes sit just inside the bar height so that they hit the ends of full
    // bars.
    const int32_t top = q + 2, middle = q + h / 2, bottom = q + h - 3;
    struct Bar {
        int Index;
        bool Top, Middle, Bottom;
    };
    const Bar bars[] = {
        {0, true, true, false}, {1, false, true, false}, {2, true, true, true}, {12, false, true, true}};
    for (const Bar& bar : bars) {
        // A bar and its gap take two modules, so bar i starts 2·i·module pixels into the symbol.
        const int32_t x = q + bar.Index * 2 * module;
        EXPECT_EQ(bitmap.Pixel(x, top), bar.Top ? clBlack : clWhite) << bar.Index;
        EXPECT_EQ(bitmap.Pixel(x + module - 1, middle), bar.Middle ? clBlack : clWhite) << bar.Index;
        EXPECT_EQ(bitmap.Pixel(x, bottom), bar.Bottom ? clBlack : clWhite) << bar.Index;
        EXPECT_EQ(bitmap.Pixel(x + module, middle), clWhite) << "gap after " << bar.Index;
    }
}

} // namespace
} // namespace stavora
