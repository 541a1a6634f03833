// Japan Post: symbol counting and character rules, the 67-bar pattern with its fillers
// and modulo-19 check symbol, the postal-code hyphen in the shown text, and bar heights.

#include "barcode/postal/pJapanPost.h"
#include "platform/Bitmap.h"
#include "platform/Image.h"
#include "tests/postal/PostalTestSupport.h"
#include "tests/support/Render.h"

#include <gmock/gmock.h>

namespace stavora {
using namespace test;
namespace {

TEST(JapanPost, WorkedExamplePattern) {
    TBarcode1D_JapanPost b;
    String full;
    const String pattern = b.Encode(u"123-4567-890-A", true, full);
    EXPECT_EQ(full, u"123-4567-890-AA");
    EXPECT_EQ(BarsOf(pattern), u"ILIIHILTLITITLIHILTITILHIHTLIHIIIHHHIHLTHIHHHLTHLTHLTHLTHLTHLTLTHLI");
    for (size_t i = 1; i < pattern.size(); i += 2)
        ASSERT_EQ(pattern[i], u'0') << "gap " << i;
    EXPECT_EQ(pattern.size(), 133u);
    EXPECT_EQ(PatternWidth(pattern, 1, 2.0), 133) << "every bar and gap one module, whatever the ratio";
    EXPECT_EQ(PatternWidth(pattern, 2, 3.0), 266);

    b.SetSplitText(true);
    b.Encode(u"123-4567-890-A", true, full);
    EXPECT_EQ(full, u"123-4567-890-A A");
}

TEST(JapanPost, FillersAndCheckSymbol) {
    // Bars of the symbols used below, from the published symbol table.
    const String postal = u"IIH"
                          u"ILT"
                          u"LIT"
                          u"ITL"
                          u"IHI"
                          u"LTI"
                          u"TIL"; // 1234567
    const String tenDigits = u"IIH"
                             u"ILT"
                             u"LIT"
                             u"ITL"
                             u"IHI"
                             u"LTI"
                             u"TIL"
                             u"TLI"
                             u"HII"
                             u"IHH";
    const String filler = u"HLT";
    auto fillers = [&](int n) {
        String s;
        for (int i = 0; i < n; ++i)
            s += filler;
        return s;
    };
    struct Case {
        String Text;
        String Full;
        String DataBars; // the 20 positions, between the start bars and the check symbol
        String CheckBars;
    };
    const Case cases[] = {
        // Twenty fillers sum 280: check value 5.
        {u"", u"5", fillers(20), u"IHI"},
        // 28 + 13 fillers = 210: check value 18, CC8, shown as H.
        {u"1234567", u"1234567H", postal + fillers(13), u"III"},
        // The hyphen at position 4 is no symbol; elsewhere it is one: 28 + 10 + 12 fillers = 206.
        {u"123-4567", u"123-4567H", postal + fillers(13), u"III"},
        {u"1234567-", u"1234567-3", postal + u"HIH" + fillers(12), u"LIT"},
        // Twenty digits leave no room for a filler: sum 90, check value 5.
        {u"12345678901234567890", u"123456789012345678905", tenDigits + tenDigits, u"IHI"},
        // K is CC2 and 0, Z is CC3 and 5: 28 + 12 + 18 + 9 fillers = 184, check value 6.
        {u"1234567KZ", u"1234567KZ6",
         postal +
             u"LHT"
             u"IHH"
             u"TLH"
             u"IHI" +
             fillers(9),
         u"LTI"},
    };
    TBarcode1D_JapanPost b;
    for (const Case& c : cases) {
        String full;
        const String bars = BarsOf(b.Encode(c.Text, true, full));
        EXPECT_EQ(full, c.Full) << Utf8(c.Text);
        ASSERT_EQ(bars.size(), 67u) << Utf8(c.Text);
        EXPECT_EQ(bars.substr(0, 2), u"IL");
        EXPECT_EQ(bars.substr(2, 60), c.DataBars) << Utf8(c.Text);
        EXPECT_EQ(bars.substr(62, 3), c.CheckBars) << Utf8(c.Text);
        EXPECT_EQ(bars.substr(65), u"LI");
    }
}

TEST(JapanPost, EncodeRefusesWhatCannotBeEncoded) {
    TBarcode1D_JapanPost b;
    for (const String& text :
         {String(u"1234567a"), String(u"1234567890123456789AB"), String(u"ABCDEFGHIJK")}) {
        String full = u"stale";
        EXPECT_EQ(b.Encode(text, true, full), u"") << Utf8(text);
        EXPECT_EQ(full, u"") << Utf8(text);
    }
}

TEST(JapanPost, LengthAndCharacterRules) {
    struct Case {
        String Text;
        int32_t Result;
    };
    const Case cases[] = {
        {u"", 0},
        {u"12345678901234567890", 0},
        {u"123456789012345678901", rcInvalidLength}, // 21 characters
        {u"1234567890123456789A", rcInvalidLength},  // 19 digits and a letter: 21 positions
        {u"123-456789012345678A", 0},                // the postal-code hyphen is free: 20 positions
        {u"12345678-0123456789A", rcInvalidLength},  // any other hyphen costs one: 21
        {u"1234567--------------", rcInvalidLength}, // 21 characters
        {u"1234567-------------", 0},
        {u"123-A567", 5},
        {u"12A", 3},
        {u"123X4567", 4},
        {u"123456-", 7},
        {u"123-456A", 8}, // after a hyphenated postal code position 8 is a digit
        {u"1234567A", 0}, // otherwise the address starts there
        {u"123-45678-Z", 0},
        {u"1234567-a", 9},
        {u"1234567 1", 8},
    };
    TBarcode1D_JapanPost b;
    for (const Case& c : cases)
        EXPECT_EQ(Validate(b, c.Text), c.Result) << Utf8(c.Text);

    // Through the component, the position reaches OnInvalidChar with its character.
    const TReportedInvalid rejected = ReportedInvalid(b, u"123-A567");
    EXPECT_EQ(rejected.FullEncoded, u"");
    EXPECT_EQ(rejected.Index, 5);
    EXPECT_EQ(rejected.Char, u'A');
}

TEST(JapanPost, ShownTextHyphen) {
    struct Case {
        bool Split;
        TDisplayText Display;
        String Text;
        String Shown;
    };
    const Case cases[] = {
        {false, dtFullEncoded, u"123-4567-890-A", u"1234567-890-AA"},
        {true, dtFullEncoded, u"123-4567-890-A", u"123-4567-890-A A"},
        {true, dtFullEncoded, u"1234567", u"123-4567 H"},
        {true, dtBarcode, u"1234567", u"123-4567"},
        {false, dtBarcode, u"123-4567", u"1234567"},
        {true, dtBarcode, u"123456", u"123456"}, // too short to be a postal code
        {false, dtBarcode, u"123-45", u"123-45"},
    };
    for (const Case& c : cases) {
        TBarcode1D_JapanPost b;
        b.SetSplitText(c.Split);
        b.SetDisplayText(c.Display);
        b.SetBarcode(c.Text);
        String prepared, printed;
        b.OnDrawText = [&](TComponent*, TCanvas*, TDrawTextStep Step, TBarcodeCustomParameters& p, bool&,
                           TPoint&, TPoint&, int32_t*&) {
            if (Step == dtsPrepare) prepared = p.Text;
            if (Step == dtsPrint) printed = p.Text;
        };
        TBitmap bitmap;
        ASSERT_EQ(test::RenderSymbol(b, bitmap), 0) << Utf8(c.Text);
        EXPECT_EQ(prepared, c.Shown) << Utf8(c.Text);
        EXPECT_EQ(printed, c.Shown) << Utf8(c.Text);
    }
}

// First and last black row of a column, -1 when the column is blank.
std::pair<int32_t, int32_t> BlackRows(const TBitmap& Bitmap, int32_t x) {
    int32_t first = -1, last = -1;
    for (int32_t y = 0; y < Bitmap.Height(); ++y) {
        if (Bitmap.Pixel(x, y) != clBlack) continue;
        if (first < 0) first = y;
        last = y;
    }
    return {first, last};
}

TEST(JapanPost, FourBarHeightsOnTheCanvas) {
    TBarcode1D_JapanPost b;
    b.SetBarcode(u"123-4567-890-A");
    b.SetHeight(30);
    TBitmap bitmap;
    const int32_t q = 20, module = 2;
    ASSERT_EQ(test::RenderSymbol(b, bitmap, module, 0, q), 0);
    const int32_t h = 30 * module; // 60 pixels
    ASSERT_EQ(bitmap.Width(), 133 * module + 2 * q);
    ASSERT_EQ(bitmap.Height(), h + 2 * q);

    // Bars 0..7 read I L I I H I L T.
    struct Expected {
        int32_t Bar;
        int32_t Top, Bottom;
    };
    const Expected bars[] = {
        {0, 0, h - 1},             // long
        {1, h / 3, h - 1},         // descender: lower two thirds
        {4, h / 3, 2 * h / 3 - 1}, // tracker: middle third
        {7, 0, 2 * h / 3 - 1},     // ascender: upper two thirds
        {66, 0, h - 1},            // the stop's long bar
    };
    for (const Expected& e : bars) {
        for (int32_t dx = 0; dx < module; ++dx) {
            const auto rows = BlackRows(bitmap, q + e.Bar * 2 * module + dx);
            EXPECT_EQ(rows.first, q + e.Top) << "bar " << e.Bar;
            EXPECT_EQ(rows.second, q + e.Bottom) << "bar " << e.Bar;
        }
        const auto gap = BlackRows(bitmap, q + e.Bar * 2 * module + module);
        if (e.Bar < 66) {
            EXPECT_EQ(gap.first, -1) << "gap after bar " << e.Bar;
        }
    }
}

TEST(JapanPost, SplitTextSetterAndAssignment) {
    TImage image;
    image.SetBounds(400, 200);
    TBarcode1D_JapanPost b;
    b.SetBarcode(u"123-4567-890-A");
    b.SetImage(&image);
    int draws = 0, changes = 0;
    b.OnDrawBarcode = [&](TComponent*, TCanvas*, const TBarcodeCustomParameters&) { ++draws; };
    b.OnChange = [&](TComponent*) { ++changes; };

    b.SetSplitText(true); // no text shown: nothing to redraw
    EXPECT_TRUE(b.SplitText());
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(b.FullEncoded(), u"123-4567-890-A A");

    b.SetDisplayText(dtBarcode);
    draws = 0;
    b.SetSplitText(false);
    EXPECT_EQ(draws, 1);
    b.SetSplitText(false);
    EXPECT_EQ(draws, 1) << "an equal value does nothing";
    EXPECT_EQ(changes, 0) << "not announced";
    EXPECT_EQ(b.FullEncoded(), u"123-4567-890-AA");

    TBarcode1D_JapanPost copy;
    b.SetSplitText(true);
    copy.Assign(&b);
    EXPECT_TRUE(copy.SplitText());
    EXPECT_EQ(copy.Barcode(), u"123-4567-890-A");

    TBarcode1D other;
    EXPECT_THROW(copy.Assign(&other), EBarcode1DError);
}

TEST(JapanPost, RegisteredAndTakesSplitTextByName) {
    auto b = CreateBarcode("TBarcode1D_JapanPost");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ClassName(), "TBarcode1D_JapanPost");
    EXPECT_TRUE(b->IsHeightModulated());
    SetPropertyText(b.get(), "SplitText", u"True");
    String text;
    ASSERT_TRUE(GetPropertyText(b.get(), "SplitText", text));
    EXPECT_EQ(text, u"True");
}

} // namespace
} // namespace stavora
