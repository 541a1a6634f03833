// Australia Post 4-state: formats by FCC, the N and C tables, the Reed-Solomon check
// symbols, the tracker filler, the split text, the validation cache and the drawn bar heights.

#include "barcode/postal/pAP4SC.h"
#include "platform/Bitmap.h"
#include "tests/postal/PostalTestSupport.h"
#include "tests/support/Render.h"

#include <gmock/gmock.h>

namespace stavora {
using namespace test;
namespace {

// Text with FCC 59 becomes 52 bar values. The full text gains eight digits, the four check symbols
// as two-digit numbers: 26, 23, 20 and 52.
TEST(AP4SC, WorkedExample) {
    TBarcode1D_AP4SC b;
    String full;
    const String pattern = b.Encode(u"5932211324A124B", true, full);
    EXPECT_EQ(BarValues(pattern), u"1312301002020101100211000300301310001312211311031013");
    EXPECT_EQ(full, u"5932211324A124B26232052");
    EXPECT_EQ(pattern.substr(0, 8), u"T0H0T0L0") << "ascender, tracker start; codes with one-module gaps";
}

// Formats by FCC: 11, 45, 87 and 92 give 37 bars; 59 gives 52; 62 and 44 give 67. FCC 59 with no
// customer text still gives 52, because filler bars fill the customer area.
TEST(AP4SC, FormatsCarryAValidReedSolomonCodeword) {
    struct Case {
        String Text;
        bool Numeric;
        size_t Bars;
        String FullPrefix;
    };
    const Case cases[] = {
        {u"1139987520", false, 37, u"1139987520"},
        {u"4539987520", false, 37, u"4539987520"},
        {u"8739987520", false, 37, u"8739987520"},
        {u"9239987520", false, 37, u"9239987520"},
        {u"5932211324A124B", false, 52, u"5932211324A124B"},
        {u"593221132412345678", true, 52, u"593221132412345678"},
        {u"6239987520abc #xyz09", false, 67, u"6239987520abc #xyz09"},
        {u"442211132412345678901234", true, 67, u"442211132412345678901234"},
        {u"5939987520", false, 52, u"5939987520"},
    };
    for (const Case& c : cases) {
        TBarcode1D_AP4SC b;
        b.SetNumCustomerInfo(c.Numeric);
        // An invalid text stops here, before Encode is checked.
        ASSERT_EQ(Validate(b, c.Text), 0) << Utf8(c.Text);
        String full;
        const String bars = BarValues(b.Encode(c.Text, true, full));
        EXPECT_EQ(bars.size(), c.Bars) << Utf8(c.Text);
        // Every symbol opens and closes with bar values 1 then 3.
        EXPECT_EQ(bars.substr(0, 2), u"13");
        EXPECT_EQ(bars.substr(bars.size() - 2), u"13");
        // The bars between the two start and two stop bars must form a codeword with four check
        // symbols.
        EXPECT_TRUE(IsCodeword(bars.substr(2, bars.size() - 4), 4)) << Utf8(c.Text);
        // The eight extra characters are the four check symbols, two decimal digits each.
        ASSERT_EQ(full.size(), c.FullPrefix.size() + 8) << Utf8(c.Text);
        EXPECT_EQ(full.substr(0, c.FullPrefix.size()), c.FullPrefix);
        // The digits shown are the check symbols drawn in front of the stop bars.
        const String check = bars.substr(bars.size() - 14, 12);
        for (int i = 0; i < 4; ++i) {
            // Three bar values are base-4 digits, most significant first. In the worked example
            // the first check symbol, bars 1 2 2, gives 16*1 + 4*2 + 2 = 26, the first two digits
            // after the text.
            const int s =
                16 * (check[3 * i] - u'0') + 4 * (check[3 * i + 1] - u'0') + (check[3 * i + 2] - u'0');
            EXPECT_EQ(std::stoi(Utf8(full.substr(c.FullPrefix.size() + 2 * i, 2))), s);
        }
    }
}

TEST(AP4SC, CustomerTablesAndTrackerFiller) {
    TBarcode1D_AP4SC b;
    String full;
    // FCC 11 carries no customer area: 20 bars of FCC and DPID, one tracker.
    String bars = BarValues(b.Encode(u"1139987520", true, full));
    EXPECT_EQ(bars.substr(2, 21), u"010110303022211202003");

    // FCC 59, characters: "a" 023 and "#" 013, then trackers up to bar 36.
    bars = BarValues(b.Encode(u"5939987520a#", true, full));
    // Offset 22 is 2 start bars plus 20 FCC and DPID bars. Each character takes three bar values.
    EXPECT_EQ(bars.substr(22, 6), u"023013");
    // The FCC 59 customer area is 16 bars: 6 used by two characters and 10 fillers, ending before
    // bar 38.
    EXPECT_EQ(bars.substr(28, 10), String(10, u'3'));
    EXPECT_EQ(full.substr(0, 12), u"5939987520a#");

    // The same with digits: "9" 30, "0" 00.
    b.SetNumCustomerInfo(true);
    // The digit table takes two bar values per digit: 4 used and 12 fillers, ending at the same
    // bar.
    bars = BarValues(b.Encode(u"593998752090", true, full));
    EXPECT_EQ(bars.substr(22, 4), u"3000");
    EXPECT_EQ(bars.substr(26, 12), String(12, u'3'));
}

TEST(AP4SC, ValidationByFormat) {
    struct Case {
        String Text;
        bool Numeric;
        int32_t Result;
    };
    // Nonzero results other than rcInvalidLength are the 1-based position of the first refused
    // character. The letter in "11399A7520" is at 6, and "-" at 12 fits neither table. Per FCC,
    // the customer area holds 5 characters or 8 digits for 59, 10 characters for 62, and 15 digits
    // for 44. FCC 12 and the empty text fail on length.
    const Case cases[] = {
        {u"1139987520", false, 0},
        {u"11399875201", false, rcInvalidLength},
        {u"113998752", false, rcInvalidLength},
        {u"", false, rcInvalidLength},
        {u"1239987520", false, rcInvalidLength},
        {u"5939987520ABCDE", false, 0},
        {u"5939987520ABCDEF", false, rcInvalidLength},
        {u"593998752012345678", true, 0},
        {u"5939987520123456789", true, rcInvalidLength},
        {u"6239987520ABCDEFGHIJ", false, 0},
        {u"6239987520ABCDEFGHIJK", false, rcInvalidLength},
        {u"4439987520123456789012345", true, 0},
        {u"44399875201234567890123456", true, rcInvalidLength},
        {u"11399A7520", false, 6},
        {u"5939987520a", false, 0},
        {u"5939987520a", true, 11},
        {u"59399875201a", true, 12},
        {u"5939987520A-", false, 12},
        {u"5939987520A-", true, 11},
    };
    for (const Case& c : cases) {
        TBarcode1D_AP4SC b;
        b.SetNumCustomerInfo(c.Numeric);
        EXPECT_EQ(Validate(b, c.Text), c.Result) << Utf8(c.Text) << (c.Numeric ? " digits" : " characters");
    }
}

TEST(AP4SC, SplitText) {
    struct Case {
        String Text;
        TDisplayText Display;
        String Split;
    };
    const Case cases[] = {
        {u"5932211324A124B26232052", dtFullEncoded, u"59 32211324 A124B 26 23 20 52"},
        {u"113998752001020304", dtFullEncoded, u"11 39987520 01 02 03 04"},
        {u"5932211324A124B", dtBarcode, u"59 32211324 A124B"},
        {u"1139987520", dtBarcode, u"11 39987520 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TBarcode1D_AP4SC::SplitDisplayText(c.Text, c.Display), c.Split) << Utf8(c.Text);

    // Through a real drawing: the text the print step receives.
    TBarcode1D_AP4SC b;
    b.SetBarcode(u"5932211324A124B");
    b.SetDisplayText(dtFullEncoded);
    b.SetSplitText(true);
    String shown;
    b.OnDrawText = [&](TComponent*, TCanvas*, TDrawTextStep Step, TBarcodeCustomParameters& p, bool&, TPoint&,
                       TPoint&, int32_t*&) {
        // OnDrawText fires at several steps; only the text reaching dtsPrint is kept.
        if (Step == dtsPrint) shown = p.Text;
    };
    TBitmap bitmap;
    ASSERT_EQ(test::RenderSymbol(b, bitmap, 2), 0);
    EXPECT_EQ(shown, u"59 32211324 A124B 26 23 20 52");
}

TEST(AP4SC, SwitchingTheCustomerTableRevalidates) {
    TBarcode1D_AP4SC b;
    int lengthErrors = 0;
    b.OnInvalidLength = [&](TComponent*, const String&) { ++lengthErrors; };
    b.SetNumCustomerInfo(true);
    b.SetBarcode(u"593998752012345678"); // 18 digits: only the digit table holds them
    // 26 is the 18 digits plus the 8 check digits.
    EXPECT_EQ(b.FullEncoded().size(), 26u);
    EXPECT_TRUE(b.Verified());

    // With characters the text no longer fits; a stale cache would silently cut it to 15.
    b.SetNumCustomerInfo(false);
    // Switching the table invalidates the cached result: FullEncoded becomes empty and
    // OnInvalidLength fires.
    EXPECT_FALSE(b.Verified());
    EXPECT_EQ(b.FullEncoded(), u"");
    EXPECT_GE(lengthErrors, 1);

    TBarcode1D_AP4SC copy;
    copy.SetNumCustomerInfo(true);
    copy.SetBarcode(u"5939987520");
    (void)copy.FullEncoded();
    EXPECT_TRUE(copy.Verified());
    b.SetBarcode(u"5939987520");
    b.SetSplitText(true);
    // copy starts verified with NumCustomerInfo true. AssignTo must overwrite it with b's false
    // NumCustomerInfo and true SplitText.
    b.AssignTo(&copy);
    EXPECT_FALSE(copy.NumCustomerInfo());
    EXPECT_TRUE(copy.SplitText());
}

TEST(AP4SC, DrawsEachBarStateAtItsHeight) {
    TBarcode1D_AP4SC b;
    b.SetBarcode(
        u"5932211324A124B"); // bars 1 3 1 2 3 0 ...: ascender, tracker, ascender, descender, tracker, full
    EXPECT_TRUE(b.IsHeightModulated());
    TBitmap bitmap;
    const int32_t q = 20, module = 2;
    ASSERT_EQ(test::RenderSymbol(b, bitmap, module, 0, q), 0);
    // The checks take q as the margin on each side, so h is the symbol's own height.
    const int32_t h = bitmap.Height() - 2 * q;
    ASSERT_GE(h, 60);
    // 52 bars with one-module gaps between them and none after the last: 103 modules, 206 pixels.
    EXPECT_EQ(bitmap.Width() - 2 * q, (52 * 2 - 1) * module);
    // The sampled rows sit just inside the top and bottom edges and at mid-height.
    const int32_t top = q + 2, middle = q + h / 2, bottom = q + h - 3;
    struct Bar {
        int Index;
        bool Top, Middle, Bottom;
    };
    // Indices follow the bar values of the text: 0 ascender, 1 tracker, 3 descender and 5 full.
    const Bar bars[] = {
        {0, true, true, false}, {1, false, true, false}, {3, false, true, true}, {5, true, true, true}};
    for (const Bar& bar : bars) {
        for (int dx = 0; dx < module; ++dx) {
            // Bar i starts 2 * i modules in, since each bar and its gap are one module each.
            const int32_t x = q + bar.Index * 2 * module + dx;
            EXPECT_EQ(bitmap.Pixel(x, top), bar.Top ? clBlack : clWhite) << bar.Index;
            EXPECT_EQ(bitmap.Pixel(x, middle), bar.Middle ? clBlack : clWhite) << bar.Index;
            EXPECT_EQ(bitmap.Pixel(x, bottom), bar.Bottom ? clBlack : clWhite) << bar.Index;
        }
        EXPECT_EQ(bitmap.Pixel(q + bar.Index * 2 * module + module, middle), clWhite)
            << "gap after " << bar.Index;
    }
    // Ascender ends at two thirds, tracker spans the middle third, descender starts at one third.
    EXPECT_EQ(bitmap.Pixel(q, q + (2 * h) / 3 - 1), clBlack);
    // With h = 60 the ascender's last black row is q + 39. The tracker at bar 1 starts at q + 20,
    // and the descender at bar 3 runs from q + 20 to the last row.
    EXPECT_EQ(bitmap.Pixel(q, q + (2 * h) / 3), clWhite);
    EXPECT_EQ(bitmap.Pixel(q + 2 * module, q + h / 3 - 1), clWhite);
    EXPECT_EQ(bitmap.Pixel(q + 2 * module, q + h / 3), clBlack);
    EXPECT_EQ(bitmap.Pixel(q + 6 * module, q + h / 3), clBlack);
    EXPECT_EQ(bitmap.Pixel(q + 6 * module, q + h - 1), clBlack);
}

} // namespace
} // namespace stavora
