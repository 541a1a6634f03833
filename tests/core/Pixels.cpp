// Drawing with the Qt canvas: every element exactly its width class in pixels at every
// right angle, partial-height kinds on exactly their rows, one-pixel elements painted.
#include "Fixture.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stavora;
using namespace stavora::test;

namespace {

constexpr TColor Bar = clBlack;
constexpr TColor Space = clWhite;
constexpr TColor Paper = 0x00FF00; // green: never painted by the symbol

struct Drawn {
    TBitmap Bitmap;
    int32_t Result = 0;
};

void Draw(Drawn& d, FixtureSymbology& Symbology, const String& Barcode, int32_t Angle, int32_t BarHeight,
          int32_t Module = 1, double Ratio = 2.0) {
    d.Bitmap.SetSize(200, 200);
    d.Bitmap.Canvas().Brush.Color = Paper;
    d.Bitmap.Canvas().FillRect({0, 0, 200, 200});
    TBarcodeSettings s = Symbology.Settings();
    s.Angle = Angle;
    s.Module = Module;
    s.Ratio = Ratio;
    d.Result = DrawBarcode(&d.Bitmap.Canvas(), Text(Barcode), 10, 10, Bar, Space, Space, s, -BarHeight, 0, 0,
                           nullptr);
}

// Lengths of the runs of equal colour along a line, starting where the paper ends.
std::vector<int32_t> Runs(const TBitmap& b, TPoint From, TPoint Step) {
    std::vector<int32_t> runs;
    TColor current = Paper;
    for (TPoint p = From; p.x >= 0 && p.y >= 0 && p.x < b.Width() && p.y < b.Height();
         p = {p.x + Step.x, p.y + Step.y}) {
        const TColor c = b.Pixel(p.x, p.y);
        if (c == Paper) break;
        if (runs.empty() || c != current) runs.push_back(0);
        current = c;
        ++runs.back();
    }
    return runs;
}

struct Extent {
    int32_t Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
};
Extent Painted(const TBitmap& b) {
    Extent e;
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) != Paper) {
                e.Left = std::min(e.Left, x);
                e.Top = std::min(e.Top, y);
                e.Right = std::max(e.Right, x);
                e.Bottom = std::max(e.Bottom, y);
            }
    return e;
}

} // namespace

TEST(Pixels, EveryElementIsExactlyItsWidthClassAtEveryRightAngle) {
    FixtureSymbology symbology;
    symbology.PatternPerChar = u"";
    symbology.Start = u"5061728"; // bar 1, space 1, bar 2, space 2, bar 3, space 3, bar 4
    const std::vector<int32_t> expected = {1, 1, 2, 2, 3, 3, 4};
    const int32_t length = 16, height = 30;

    struct Case {
        int32_t Angle;
        TPoint ScanFrom; // the first frame pixel's device position, mid-height
        TPoint Step;     // device direction of the frame's x axis
        Extent Box;
    };
    const Case cases[] = {
        {0, {10, 25}, {1, 0}, {10, 10, 10 + length - 1, 10 + height - 1}},
        {90, {25, 10 + length - 1}, {0, -1}, {10, 10, 10 + height - 1, 10 + length - 1}},
        {180, {10 + length - 1, 24}, {-1, 0}, {10, 10, 10 + length - 1, 10 + height - 1}},
        {270, {24, 10}, {0, 1}, {10, 10, 10 + height - 1, 10 + length - 1}},
    };
    for (const Case& c : cases) {
        Drawn d;
        Draw(d, symbology, u"1", c.Angle, height);
        ASSERT_EQ(d.Result, 0);
        EXPECT_EQ(Runs(d.Bitmap, c.ScanFrom, c.Step), expected) << c.Angle;
        const Extent e = Painted(d.Bitmap);
        EXPECT_EQ(e.Left, c.Box.Left) << c.Angle;
        EXPECT_EQ(e.Top, c.Box.Top) << c.Angle;
        EXPECT_EQ(e.Right, c.Box.Right) << c.Angle;
        EXPECT_EQ(e.Bottom, c.Box.Bottom) << c.Angle;
    }
}

TEST(Pixels, WideClassesScaleWithModuleAndRatio) {
    FixtureSymbology symbology;
    symbology.PatternPerChar = u"";
    symbology.Start = u"5061728";
    Drawn d;
    Draw(d, symbology, u"1", 0, 20, 2, 3.0); // 2, 6, 9, 12
    ASSERT_EQ(d.Result, 0);
    EXPECT_EQ(Runs(d.Bitmap, {10, 15}, {1, 0}), (std::vector<int32_t>{2, 2, 6, 6, 9, 9, 12}));
}

TEST(Pixels, PartialHeightKindsCoverExactlyTheirRows) {
    FixtureSymbology symbology;
    symbology.PatternPerChar = u"";
    symbology.Start = u"A0T0H0L04090a0f0I"; // one column each, a space between
    const int32_t H = 30;
    Drawn d;
    Draw(d, symbology, u"1", 0, H);
    ASSERT_EQ(d.Result, 0);

    struct Rows {
        int32_t Column;
        const char* Name;
        int32_t First, Last; // bar-coloured rows, inclusive, relative to the top
    };
    const Rows cases[] = {
        {0, "short bar", 18, 29}, {2, "ascender", 0, 19},   {4, "tracker", 10, 19},
        {6, "descender", 10, 29}, {8, "upper half", 0, 14}, {10, "lower half", 15, 29},
        {16, "full bar", 0, 29},
    };
    for (const Rows& r : cases)
        for (int32_t y = 0; y < H; ++y) {
            const bool inBar = y >= r.First && y <= r.Last;
            EXPECT_EQ(d.Bitmap.Pixel(10 + r.Column, 10 + y), inBar ? Bar : Space) << r.Name << " row " << y;
        }
    // Capped space: a bar-coloured line one module high over a space.
    for (int32_t y = 0; y < H; ++y)
        EXPECT_EQ(d.Bitmap.Pixel(10 + 12, 10 + y), y == 0 ? Bar : Space) << y;
    // Notched bar: a bar whose top module is blank.
    for (int32_t y = 0; y < H; ++y)
        EXPECT_EQ(d.Bitmap.Pixel(10 + 14, 10 + y), y == 0 ? Space : Bar) << y;
}

TEST(Pixels, OnePixelElementsArePainted) {
    FixtureSymbology symbology;
    symbology.PatternPerChar = u"";
    symbology.Start = u"5";
    for (int32_t angle : {0, 90, 180, 270}) {
        Drawn d;
        Draw(d, symbology, u"1", angle, 1);
        ASSERT_EQ(d.Result, 0);
        EXPECT_EQ(d.Bitmap.Pixel(10, 10), Bar) << angle;
        const Extent e = Painted(d.Bitmap);
        EXPECT_EQ(e.Right - e.Left, 0) << angle;
        EXPECT_EQ(e.Bottom - e.Top, 0) << angle;
    }
}

TEST(Pixels, AnEmptyPatternPaintsNothingNotEvenTheBackground) {
    FixtureSymbology symbology;
    symbology.PatternPerChar = u"";
    Drawn d;
    Draw(d, symbology, u"1", 0, 30);
    EXPECT_EQ(d.Result, 0);
    EXPECT_EQ(Painted(d.Bitmap).Right, -1);
}

TEST(Pixels, InvalidTextPaintsNothing) {
    FixtureSymbology symbology;
    Drawn d;
    Draw(d, symbology, u"12A4", 0, 30);
    EXPECT_EQ(d.Result, 3);
    EXPECT_EQ(Painted(d.Bitmap).Right, -1);
}

TEST(Pixels, AdjustElementMovesEveryFollowingElement) {
    FixtureSymbology symbology;
    symbology.PatternPerChar = u"5050";
    symbology.OnElement = [](int32_t Index, TElementKind, TColor&, int32_t& x, int32_t&, int32_t&, int32_t&) {
        if (Index == 2) x += 5;
    };
    Drawn d;
    Draw(d, symbology, u"1", 0, 10);
    ASSERT_EQ(d.Result, 0);
    // Bar at 10, then the space moved to 16 and the next bar at 17: the gap left is never painted.
    EXPECT_EQ(d.Bitmap.Pixel(10, 12), Bar);
    EXPECT_EQ(d.Bitmap.Pixel(16, 12), Space);
    EXPECT_EQ(d.Bitmap.Pixel(17, 12), Bar);
    EXPECT_EQ(d.Bitmap.Pixel(18, 12), Space);
}
