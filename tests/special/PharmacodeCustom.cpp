// Pharmacode, one and two tracks: the bijective-base patterns, the value limits, the
// per-bar colour slots with their widened gaps, and the drawn bars.

#include "barcode/special/pPharmacodeOneTrack.h"
#include "barcode/special/pPharmacodeTwoTrack.h"
#include "platform/Bitmap.h"
#include "platform/Image.h"
#include "platform/Published.h"
#include "tests/special/SpecialTestSupport.h"
#include "tests/support/Render.h"

#include <gmock/gmock.h>

namespace stavora {
using namespace test;
namespace {

constexpr TColor clGreen = 0x008000;
constexpr TColor clBlue = 0xFF0000;

String Repeat(const String& s, int n) {
    String r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

struct PatternCase {
    String Text;
    String Pattern;
    int32_t Lines;
};

// Encodes each text: the pattern, no check character, and the number of bars.
template <size_t N> void ExpectPatterns(TBarcode1D_PharmacodeCustom& b, const PatternCase (&Cases)[N]) {
    for (const PatternCase& c : Cases) {
        String full;
        EXPECT_EQ(b.Encode(c.Text, true, full), c.Pattern) << Utf8(c.Text);
        EXPECT_EQ(full, c.Text) << "no check character";
        EXPECT_EQ(b.Lines(), c.Lines) << Utf8(c.Text);
    }
}

TEST(PharmacodeOneTrack, Patterns) {
    const PatternCase cases[] = {
        {u"", u"", 0},
        {u"0", u"", 0},
        {u"1", u"5", 1},
        {u"2", u"7", 1},
        {u"3", u"515", 2},
        {u"4", u"517", 2},
        {u"5", u"715", 2},
        {u"6", u"717", 2},
        {u"7", u"51515", 3},
        {u"123456", u"7171715151517151517151515151517", 16},
        {u"131070", u"7" + Repeat(u"17", 15), 16},
    };
    TBarcode1D_PharmacodeOneTrack b;
    ExpectPatterns(b, cases);
}

TEST(PharmacodeTwoTrack, Patterns) {
    const PatternCase cases[] = {
        {u"", u"", 0},
        {u"1", u"9", 1},
        {u"2", u"4", 1},
        {u"3", u"5", 1},
        {u"4", u"909", 2},
        {u"12", u"505", 2},
        {u"7", u"409", 2},
        {u"12345678", u"40909050904050904040509050405", 15},
        {u"64570080", u"5" + Repeat(u"05", 15), 16},
    };
    TBarcode1D_PharmacodeTwoTrack b;
    ExpectPatterns(b, cases);
}

TEST(Pharmacode, ValueLimitsComeBeforeCharacterChecks) {
    struct Case {
        String Text;
        int32_t One, Two;
    };
    const Case cases[] = {
        {u"131070", 0, 0},
        {u"131071", rcInvalidLength, 0},
        {u"64570080", rcInvalidLength, 0},
        {u"64570081", rcInvalidLength, rcInvalidLength},
        {u"12345678901", rcInvalidLength, rcInvalidLength},
        {u"1A", 2, 2},                   // value 10 + ('A' - '0') = 27
        {u"13107A", rcInvalidLength, 6}, // 131070 + 17 passes the one-track limit
        {u"1 ", 2, 2},                   // a space counts negatively
        {String(40, u' '), 1, 1},        // far below zero, still no length error
        {String(40, u'\uFFFF'), rcInvalidLength, rcInvalidLength},
    };
    for (const Case& c : cases) {
        TBarcode1D_PharmacodeOneTrack one;
        TBarcode1D_PharmacodeTwoTrack two;
        EXPECT_EQ(Validate(one, c.Text), c.One) << Utf8(c.Text);
        EXPECT_EQ(Validate(two, c.Text), c.Two) << Utf8(c.Text);
    }
    // Encode called past the limit gives no bars rather than more bars than colour slots.
    TBarcode1D_PharmacodeOneTrack one;
    String full;
    EXPECT_EQ(one.Encode(u"99999999999", true, full), u"");
    EXPECT_EQ(one.Lines(), 0);
}

TEST(Pharmacode, DifferentNeighbourColoursWidenTheGap) {
    TBarcode1D_PharmacodeOneTrack one;
    TBarcode1D_PharmacodeTwoTrack two;
    one.SetBarColors(0, clRed);
    one.SetBarColors(1, clGreen);
    two.SetBarColors(0, clRed);
    two.SetBarColors(1, clGreen);
    String full;
    EXPECT_EQ(one.Encode(u"3", true, full), u"525");
    EXPECT_EQ(two.Encode(u"4", true, full), u"919");
    // Slots 2 and up stay black, so only the change between slots 1 and 2 widens too.
    EXPECT_EQ(one.Encode(u"7", true, full), u"52525");
    EXPECT_EQ(one.Encode(u"1", true, full), u"5");

    // The widths: one-track colour-change gap W2 (3 modules), two-track W1 (2 modules).
    EXPECT_EQ(PatternWidth(u"525", 1, 2.0), 1 + 3 + 1);
    EXPECT_EQ(PatternWidth(u"919", 1, 2.0), 1 + 2 + 1);
}

TEST(Pharmacode, BarsTakeTheirSlotColourCountedFromTheRight) {
    TBarcode1D_PharmacodeOneTrack b;
    b.SetBarColors(0, clRed);
    b.SetBarColors(1, clGreen);
    b.SetBarcode(u"3"); // "525": bars of 2 pixels around a 6-pixel gap at module 2
    TBitmap bitmap;
    const int32_t q = 20;
    ASSERT_EQ(test::RenderSymbol(b, bitmap, 2, 0, q), 0);
    const int32_t y = q + 40;
    EXPECT_EQ(bitmap.Pixel(q, y), clGreen);
    EXPECT_EQ(bitmap.Pixel(q + 1, y), clGreen);
    EXPECT_EQ(bitmap.Pixel(q + 2, y), clWhite);
    EXPECT_EQ(bitmap.Pixel(q + 7, y), clWhite);
    EXPECT_EQ(bitmap.Pixel(q + 8, y), clRed);
    EXPECT_EQ(bitmap.Pixel(q + 9, y), clRed);
    EXPECT_EQ(bitmap.Pixel(q + 10, y), clWhite);

    // The element hook itself: odd elements are bars, the leftmost takes slot Lines - 1.
    TColor color = clBlack;
    int32_t left = 0, top = 0, width = 0, height = 0;
    b.AdjustElement(1, ekBar, color, left, top, width, height);
    EXPECT_EQ(color, clGreen);
    color = clBlue;
    b.AdjustElement(2, ekSpace, color, left, top, width, height);
    EXPECT_EQ(color, clBlue) << "spaces keep their colour";
}

TEST(Pharmacode, TwoTrackDrawsHalfAndFullBars) {
    TBarcode1D_PharmacodeOneTrack one;
    TBarcode1D_PharmacodeTwoTrack b;
    EXPECT_FALSE(one.IsHeightModulated());
    EXPECT_TRUE(b.IsHeightModulated());

    b.SetBarColors(2, clBlue);
    b.SetBarcode(u"34"); // 34 = 1 + 3*2 + 9*3: full, upper and lower bars from the left
    String full;
    ASSERT_EQ(b.Encode(u"34", true, full), u"51409");
    TBitmap bitmap;
    const int32_t q = 20;
    ASSERT_EQ(test::RenderSymbol(b, bitmap, 2, 0, q), 0);
    const int32_t height = bitmap.Height() - 2 * q;
    ASSERT_GT(height, 20);
    const int32_t top = q + 5, bottom = q + height - 5;
    // Full bar at x 0..1 (slot 2, blue), gap 4, upper half at 6..7, gap 2, lower half at 10..11.
    EXPECT_EQ(bitmap.Pixel(q, top), clBlue);
    EXPECT_EQ(bitmap.Pixel(q, bottom), clBlue);
    EXPECT_EQ(bitmap.Pixel(q + 6, top), clBlack);
    EXPECT_EQ(bitmap.Pixel(q + 6, bottom), clWhite);
    EXPECT_EQ(bitmap.Pixel(q + 10, top), clWhite);
    EXPECT_EQ(bitmap.Pixel(q + 10, bottom), clBlack);
}

TEST(Pharmacode, BarColorCarriesTheSlotsThatFollowedIt) {
    TImage image;
    image.SetBounds(300, 200);
    TBarcode1D_PharmacodeOneTrack b;
    b.SetBarcode(u"123456");
    b.SetImage(&image);
    int draws = 0;
    b.OnDrawBarcode = [&](TComponent*, TCanvas*, const TBarcodeCustomParameters&) { ++draws; };

    b.SetBarColors(3, clRed);
    EXPECT_EQ(draws, 1);
    b.SetBarColors(3, clRed);
    EXPECT_EQ(draws, 1) << "an equal colour does nothing";

    b.SetBarColor(clBlue);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(b.BarColor(), clBlue);
    for (int32_t i = 0; i < 16; ++i)
        EXPECT_EQ(b.BarColors(i), i == 3 ? clRed : clBlue) << i;
    b.SetBarColor(clBlue);
    EXPECT_EQ(draws, 2);

    TBarcode1D_PharmacodeTwoTrack two;
    two.SetBarColors(0, clGreen);
    two.SetBarColor(clRed);
    EXPECT_EQ(two.BarColors(0), clGreen);
    EXPECT_EQ(two.BarColors(15), clRed);
}

TEST(Pharmacode, SlotIndexOutOfRangeRaisesAndChangesNothing) {
    TBarcode1D_PharmacodeOneTrack one;
    TBarcode1D_PharmacodeTwoTrack two;
    for (int32_t index : {16, -1, 1000}) {
        const std::string message =
            "Index out of range (" + std::to_string(index) + ").  Must be >= 0 and < 16";
        try {
            one.SetBarColors(index, clRed);
            ADD_FAILURE() << index;
        } catch (const EBarcode1DError& e) {
            EXPECT_EQ(e.what(), message);
        }
        try {
            (void)two.BarColors(index);
            ADD_FAILURE() << index;
        } catch (const EBarcode1DError& e) {
            EXPECT_EQ(e.what(), message);
        }
        EXPECT_THROW((void)one.BarColors(index), EBarcode1DError);
        EXPECT_THROW(two.SetBarColors(index, clRed), EBarcode1DError);
    }
    for (int32_t i = 0; i < 16; ++i) {
        EXPECT_EQ(one.BarColors(i), clBlack);
        EXPECT_EQ(two.BarColors(i), clBlack);
    }
}

TEST(Pharmacode, BarColorsIsOnePublishedTextOfEverySlot) {
    TBarcode1D_PharmacodeTwoTrack two;
    // Listed slots change, an empty item keeps its slot, numbers may be decimal.
    SetPropertyText(&two, "BarColors", u"$0000FF, , 65280");
    EXPECT_EQ(two.BarColors(0), clRed);
    EXPECT_EQ(two.BarColors(1), clBlack);
    EXPECT_EQ(two.BarColors(2), TColor(0x00FF00));
    String text;
    ASSERT_TRUE(GetPropertyText(&two, "BarColors", text));
    EXPECT_EQ(text.substr(0, 26), u"$0000FF, $000000, $00FF00,");

    // A text that is no list of colours changes nothing.
    for (const char16_t* bad :
         {u"$0000FF, red", u"$1FFFFFFFF", u"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"}) {
        EXPECT_THROW(SetPropertyText(&two, "BarColors", bad), EConvertError);
        EXPECT_EQ(two.BarColors(0), clRed);
    }
}

TEST(Pharmacode, BothClassesAreRegistered) {
    for (const char* name : {"TBarcode1D_PharmacodeOneTrack", "TBarcode1D_PharmacodeTwoTrack"}) {
        auto b = CreateBarcode(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->ClassName(), name);
    }
}

} // namespace
} // namespace stavora
