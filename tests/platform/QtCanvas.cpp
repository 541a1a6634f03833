// The Qt canvas on a bitmap: exact pixel coverage of fills, polygons and single pixels,
// text placed and rotated the way the engine expects, scaled copies without smoothing.
#include "platform/Bitmap.h"
#include "tests/support/ZXingReader.h"

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

using namespace stavora;

namespace {

constexpr TColor Paper = clWhite;
constexpr TColor Ink = RGB(0, 0, 160);
constexpr TColor Edge = RGB(200, 0, 0);

void Clear(TBitmap& Bitmap, int32_t Width, int32_t Height) {
    Bitmap.SetSize(Width, Height);
    TCanvas& c = Bitmap.Canvas();
    c.Brush = TBrush{Paper, bsSolid};
    c.FillRect(Rect(0, 0, Width, Height));
}

// Every pixel of the bitmap as one character per colour, for readable failures.
std::string Picture(const TBitmap& b) {
    std::ostringstream s;
    for (int32_t y = 0; y < b.Height(); ++y) {
        for (int32_t x = 0; x < b.Width(); ++x) {
            const TColor c = b.Pixel(x, y);
            s << (c == Paper ? '.' : c == Ink ? '#' : c == Edge ? 'o' : '?');
        }
        s << '\n';
    }
    return s.str();
}

// The pixels of Color, as the smallest rectangle holding them (inclusive corners).
struct Box {
    int32_t Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
    int32_t Count = 0;
    int32_t Width() const { return Right - Left + 1; }
    int32_t Height() const { return Bottom - Top + 1; }
};

Box PixelsNot(const TBitmap& b, TColor Background) {
    Box result;
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) != Background) {
                result.Left = std::min(result.Left, x);
                result.Top = std::min(result.Top, y);
                result.Right = std::max(result.Right, x);
                result.Bottom = std::max(result.Bottom, y);
                ++result.Count;
            }
    return result;
}

// True when exactly the pixels of the inclusive rectangle have Color and all others are paper.
bool CoversExactly(const TBitmap& b, TColor Color, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x) {
            const bool inside = x >= X0 && x <= X1 && y >= Y0 && y <= Y1;
            if (b.Pixel(x, y) != (inside ? Color : Paper)) return false;
        }
    return true;
}

void SolidPenAndBrush(TCanvas& c, TColor PenColor, TColor BrushColor) {
    c.Pen = TPen{PenColor, 1, psSolid, pmCopy};
    c.Brush = TBrush{BrushColor, bsSolid};
}

} // namespace

// The engine fills the frame pixels X..X+W-1 by Y..Y+H-1 with a polygon through the four
// inclusive corners and a pen of the brush colour.
TEST(QtCanvasPolygon, CoversTheCornerPixelsInclusively) {
    struct Case {
        int32_t X0, Y0, X1, Y1;
    };
    const Case cases[] = {
        {2, 2, 6, 5}, // the plain case
        {3, 1, 3, 8}, // a one-pixel-wide bar: a degenerate polygon along a line
        {1, 4, 8, 4}, // a one-pixel-high bar
        {0, 0, 9, 9}, // the whole bitmap
    };
    for (const Case& k : cases) {
        TBitmap b;
        Clear(b, 10, 10);
        SolidPenAndBrush(b.Canvas(), Ink, Ink);
        const TPoint corners[] = {{k.X0, k.Y0}, {k.X0, k.Y1}, {k.X1, k.Y1}, {k.X1, k.Y0}};
        b.Canvas().Polygon(corners);
        EXPECT_TRUE(CoversExactly(b, Ink, k.X0, k.Y0, k.X1, k.Y1))
            << k.X0 << "," << k.Y0 << " - " << k.X1 << "," << k.Y1 << "\n"
            << Picture(b);
    }
}

TEST(QtCanvasPolygon, NeighbouringBarsNeitherOverlapNorLeaveGaps) {
    TBitmap b;
    Clear(b, 12, 4);
    TCanvas& c = b.Canvas();
    // Bars of widths 3, 2 and 4 side by side, alternating colours, from x = 1.
    const int32_t widths[] = {3, 2, 4};
    int32_t x = 1;
    for (size_t i = 0; i < std::size(widths); ++i) {
        const TColor color = i % 2 ? Edge : Ink;
        SolidPenAndBrush(c, color, color);
        const TPoint corners[] = {{x, 0}, {x, 3}, {x + widths[i] - 1, 3}, {x + widths[i] - 1, 0}};
        c.Polygon(corners);
        x += widths[i];
    }
    for (int32_t y = 0; y < 4; ++y)
        EXPECT_EQ(Picture(b).substr(size_t(y) * 13, 12), ".###oo####..") << Picture(b);
}

TEST(QtCanvasPolygon, OutlinesWithThePenAndFillsWithTheBrush) {
    TBitmap b;
    Clear(b, 10, 10);
    SolidPenAndBrush(b.Canvas(), Edge, Ink);
    const TPoint corners[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
    b.Canvas().Polygon(corners);
    const std::string expected = ".........."
                                 ".........."
                                 "..ooooo..."
                                 "..o###o..."
                                 "..o###o..."
                                 "..o###o..."
                                 "..ooooo..."
                                 ".........."
                                 ".........."
                                 "..........";
    std::string actual = Picture(b);
    actual.erase(std::remove(actual.begin(), actual.end(), '\n'), actual.end());
    EXPECT_EQ(actual, expected) << Picture(b);
}

TEST(QtCanvasPixels, SetPixelPaintsExactlyOnePixelInItsColour) {
    TBitmap b;
    Clear(b, 5, 5);
    b.Canvas().SetPixel(3, 1, Ink);
    EXPECT_TRUE(CoversExactly(b, Ink, 3, 1, 3, 1)) << Picture(b);
    // System colours are resolved: the window text colour is black.
    b.Canvas().SetPixel(0, 4, TColor(0xFF000008));
    EXPECT_EQ(b.Pixel(0, 4), clBlack);
}

TEST(QtCanvasPixels, FillRectExcludesTheRightAndBottomEdges) {
    TBitmap b;
    Clear(b, 8, 8);
    TCanvas& c = b.Canvas();
    c.Brush = TBrush{Ink, bsSolid};
    c.FillRect(Rect(1, 2, 5, 4));
    EXPECT_TRUE(CoversExactly(b, Ink, 1, 2, 4, 3)) << Picture(b);

    // A clear brush and empty or inverted rectangles paint nothing.
    Clear(b, 8, 8);
    c.Brush = TBrush{Ink, bsClear};
    c.FillRect(Rect(0, 0, 8, 8));
    c.Brush.Style = bsSolid;
    c.FillRect(Rect(3, 3, 3, 6));
    c.FillRect(Rect(5, 5, 2, 2));
    EXPECT_EQ(PixelsNot(b, Paper).Count, 0) << Picture(b);
}

TEST(QtCanvasStretch, ScalesWithoutSmoothingAndMirrorsOnNegativeExtents) {
    TBitmap source;
    Clear(source, 2, 2);
    source.Canvas().SetPixel(0, 0, Ink);
    source.Canvas().SetPixel(1, 1, Edge);

    TBitmap b;
    Clear(b, 7, 6);
    b.Canvas().StretchDraw(Rect(1, 1, 5, 5), source);
    // Each source pixel becomes a crisp 2 x 2 block; nothing blends.
    EXPECT_EQ(Picture(b), ".......\n"
                          ".##....\n"
                          ".##....\n"
                          "...oo..\n"
                          "...oo..\n"
                          ".......\n");

    Clear(b, 7, 6);
    b.Canvas().StretchDraw(Rect(5, 1, 1, 5), source); // right to left: the copy ends at x = 2
    EXPECT_EQ(Picture(b), ".......\n"
                          "....##.\n"
                          "....##.\n"
                          "..oo...\n"
                          "..oo...\n"
                          ".......\n");
}

TEST(QtCanvasText, MeasuresTheSelectedDeviceFont) {
    TBitmap b;
    Clear(b, 10, 10);
    TCanvas& c = b.Canvas();
    // The canvas font is made for the bitmap's resolution: 8 points at 96 DPI.
    EXPECT_EQ(c.SelectedFont().Height, -11);

    TDeviceFont small;
    small.Height = -10;
    TDeviceFont large = small;
    large.Height = -40;
    c.SelectFont(small);
    const int32_t smallWidth = c.TextWidth(u"0123"), smallHeight = c.TextHeight(u"0123");
    c.SelectFont(large);
    const int32_t largeWidth = c.TextWidth(u"0123"), largeHeight = c.TextHeight(u"0123");
    EXPECT_GT(smallWidth, 0);
    EXPECT_GE(smallHeight, 10);
    EXPECT_NEAR(double(largeWidth) / smallWidth, 4.0, 0.5);
    EXPECT_NEAR(double(largeHeight) / smallHeight, 4.0, 0.5);
    // No kerning: a text is as wide as its characters side by side.
    EXPECT_EQ(c.TextWidth(u"AVAV"), 2 * c.TextWidth(u"A") + 2 * c.TextWidth(u"V"));
    // Rotation does not change the extents.
    large.Escapement = 900;
    c.SelectFont(large);
    EXPECT_EQ(c.TextWidth(u"0123"), largeWidth);
}

// "MMMM" drawn at (60, 60): the unrotated text lies right of and below its reference point,
// and turns counter-clockwise around it.
TEST(QtCanvasText, RotatesCounterClockwiseAroundTheReferencePoint) {
    struct Case {
        int32_t Escapement;
        bool AlongX;          // the text's length runs horizontally
        int32_t SignX, SignY; // where the ink lies relative to the reference point
    };
    const Case cases[] = {
        {0, true, +1, +1}, {900, false, +1, -1}, {1800, true, -1, -1}, {2700, false, -1, +1}};
    for (const Case& k : cases) {
        TBitmap b;
        Clear(b, 120, 120);
        TCanvas& c = b.Canvas();
        TDeviceFont font;
        font.Height = -16;
        font.Escapement = k.Escapement;
        c.SelectFont(font);
        c.SetBkMode(bkTransparent);
        c.SetTextColor(Ink);
        const int32_t length = c.TextWidth(u"MMMM"), thickness = c.TextHeight(u"MMMM");
        c.TextOut(60, 60, u"MMMM", {});

        const Box ink = PixelsNot(b, Paper);
        SCOPED_TRACE(k.Escapement);
        ASSERT_GT(ink.Count, 0);
        const int32_t longOne = k.AlongX ? ink.Width() : ink.Height();
        const int32_t shortOne = k.AlongX ? ink.Height() : ink.Width();
        EXPECT_GT(longOne, shortOne);
        EXPECT_LE(longOne, length + 1);
        EXPECT_LE(shortOne, thickness + 1);
        // The ink lies in the expected quadrant (one pixel of slack on the reference lines).
        if (k.SignX > 0)
            EXPECT_GE(ink.Left, 59);
        else
            EXPECT_LE(ink.Right, 61);
        if (k.SignY > 0)
            EXPECT_GE(ink.Top, 59);
        else
            EXPECT_LE(ink.Bottom, 61);
    }
}

TEST(QtCanvasText, UsesTheAdvancesTextColourAndBackgroundMode) {
    TBitmap b;
    Clear(b, 80, 30);
    TCanvas& c = b.Canvas();
    TDeviceFont font;
    font.Height = -16;
    c.SelectFont(font);
    c.SetTextColor(Ink);
    c.SetBkMode(bkTransparent);
    // Two equal glyphs 30 pixels apart: the second one's ink starts 30 pixels after the first.
    const int32_t dx[] = {30, 0};
    c.TextOut(5, 5, u"II", dx);
    std::vector<int32_t> starts;
    bool inInk = false;
    for (int32_t x = 0; x < b.Width(); ++x) {
        bool column = false;
        for (int32_t y = 0; y < b.Height(); ++y)
            column |= b.Pixel(x, y) == Ink;
        if (column && !inInk) starts.push_back(x);
        inInk = column;
    }
    ASSERT_EQ(starts.size(), 2u) << Picture(b);
    EXPECT_EQ(starts[1] - starts[0], 30);
    EXPECT_EQ(PixelsNot(b, Paper).Count, [&] {
        int32_t n = 0;
        for (int32_t y = 0; y < b.Height(); ++y)
            for (int32_t x = 0; x < b.Width(); ++x)
                n += b.Pixel(x, y) == Ink;
        return n;
    }()) << "transparent text paints only its glyphs";

    // Opaque: the text's cells are filled with the brush colour behind the glyphs.
    Clear(b, 80, 30);
    c.Brush = TBrush{Edge, bsSolid};
    c.SetBkMode(bkOpaque);
    c.TextOut(5, 5, u"II", dx);
    const Box cell = PixelsNot(b, Paper);
    EXPECT_EQ(cell.Left, 5);
    EXPECT_EQ(cell.Top, 5);
    EXPECT_EQ(cell.Width(), 30 + c.TextWidth(u"I"));
    EXPECT_EQ(cell.Height(), c.TextHeight(u"II"));
    EXPECT_EQ(b.Pixel(5, 5), Edge);
}

// Bars drawn one polygon each with the Qt canvas read back as the symbol they encode.
TEST(QtCanvasDecoding, HandDrawnCode128ReadsBack) {
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::Code128);
    writer.setMargin(0);
    const ZXing::BitMatrix modules = writer.encode(L"STAVORA-42", 0, 1);
    constexpr int32_t Module = 2, Quiet = 20, Height = 60;

    TBitmap b;
    Clear(b, modules.width() * Module + 2 * Quiet, Height + 2 * Quiet);
    TCanvas& c = b.Canvas();
    SolidPenAndBrush(c, clBlack, clBlack);
    for (int x = 0; x < modules.width();) {
        int end = x;
        while (end < modules.width() && modules.get(end, 0) == modules.get(x, 0))
            ++end;
        if (modules.get(x, 0)) {
            const int32_t left = Quiet + x * Module, right = Quiet + end * Module - 1;
            const TPoint corners[] = {
                {left, Quiet}, {left, Quiet + Height - 1}, {right, Quiet + Height - 1}, {right, Quiet}};
            c.Polygon(corners);
        }
        x = end;
    }
    const test::DecodedSymbol read = test::ReadBarcode(b);
    ASSERT_TRUE(read.Valid);
    EXPECT_EQ(read.Format, "Code128");
    EXPECT_EQ(read.Text, "STAVORA-42");

    TBitmap blank;
    Clear(blank, 50, 50);
    EXPECT_FALSE(test::ReadBarcode(blank).Valid);
    EXPECT_FALSE(test::ReadBarcode(TBitmap()).Valid);
}
