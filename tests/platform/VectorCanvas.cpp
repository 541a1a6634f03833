// The vector canvas through a printer's file, read back by Ghostscript and poppler: fills,
// polygons and single pixels cover exactly the pixels a bitmap's canvas covers, text is
// turned by the font's escapement, colours arrive unchanged, and pictures stay pictures.
#include "platform/Bitmap.h"
#include "platform/Printer.h"
#include "tests/support/PrintedFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

using namespace stavora;
using namespace stavora::test;

namespace {

namespace fs = std::filesystem;

class VectorCanvas : public testing::Test {
protected:
    void SetUp() override {
        Folder = fs::temp_directory_path() / ("stavora-vector-canvas-" + std::to_string(::getpid()));
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    // One page drawn by Draw into File at DPI units per inch.
    void Print(const fs::path& File, int32_t DPI, const std::function<void(TCanvas&)>& Draw) {
        TPrinter job;
        job.SetResolution(DPI);
        job.SetOutputFileName(File.string());
        ASSERT_TRUE(job.BeginDoc());
        Draw(job.Canvas());
        ASSERT_TRUE(job.EndDoc());
    }

    fs::path Folder;
};

// Black on white: what the engine draws bars with, in each way it draws them.
void DrawShapes(TCanvas& c) {
    c.Brush = TBrush{clBlack, bsSolid};
    c.Pen = TPen{clBlack, 1, psSolid, pmCopy};
    c.FillRect(Rect(3, 4, 9, 20));                               // right and bottom excluded
    const TPoint bar[] = {{12, 4}, {12, 19}, {13, 19}, {13, 4}}; // corners included: 2 x 16
    c.Polygon(bar);
    const TPoint thin[] = {{16, 4}, {16, 19}, {16, 19}, {16, 4}}; // one pixel wide
    c.Polygon(thin);
    c.SetPixel(19, 4, clBlack);
    const TPoint flat[] = {{22, 10}, {22, 10}, {30, 10}, {30, 10}}; // one pixel high
    c.Polygon(flat);
    c.Pen.Style = psClear; // no outline: the interior only
    const TPoint box[] = {{22, 14}, {22, 19}, {30, 19}, {30, 14}};
    c.Polygon(box);
}

} // namespace

TEST_F(VectorCanvas, ShapesCoverThePixelsABitmapCovers) {
    constexpr int W = 34, H = 24;
    TBitmap bitmap;
    bitmap.SetSize(W, H);
    bitmap.Canvas().Brush = TBrush{clWhite, bsSolid};
    bitmap.Canvas().FillRect(Rect(0, 0, W, H));
    DrawShapes(bitmap.Canvas());
    std::string expected;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x)
            expected += bitmap.Pixel(x, y) == clBlack ? '#' : '.';
        expected += '\n';
    }

    // One unit a point: rendered at 72 dpi a unit is a pixel.
    const fs::path file = Folder / "shapes.pdf";
    Print(file, 72, DrawShapes);
    for (const TRenderer renderer : {rGhostscript, rPoppler}) {
        SCOPED_TRACE(renderer == rPoppler ? "pdftoppm" : "gs");
        const TRenderedPage page = RenderPrintedFile(file, renderer, 72);
        ASSERT_GE(page.Width, W);
        ASSERT_GE(page.Height, H);
        std::string rendered;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x)
                rendered += page.Dark(x, y) ? '#' : '.';
            rendered += '\n';
        }
        EXPECT_EQ(rendered, expected);
    }
}

namespace {

struct TBox {
    int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1; // inclusive
};

TBox DarkBox(const TRenderedPage& Page) {
    TBox box;
    for (int y = 0; y < Page.Height; ++y)
        for (int x = 0; x < Page.Width; ++x)
            if (Page.Dark(x, y)) {
                box.Left = std::min(box.Left, x);
                box.Right = std::max(box.Right, x);
                box.Top = std::min(box.Top, y);
                box.Bottom = std::max(box.Bottom, y);
            }
    return box;
}

} // namespace

TEST_F(VectorCanvas, TextIsTurnedAboutItsReferencePointByTheEscapement) {
    // The reference point is the unturned text's top-left corner; turned by 90 degrees the
    // text runs upwards from it and its baseline lies to the right. Plain text is set in
    // the embedded font; underlined text is drawn as outlines.
    const int32_t X = 600, Y = 900;
    for (const bool underlined : {false, true})
        for (const int32_t escapement : {0, 900, 1800}) {
            SCOPED_TRACE(std::to_string(escapement) + (underlined ? " underlined" : ""));
            int32_t width = 0, height = 0;
            const fs::path file = Folder / "text.pdf";
            Print(file, 300, [&](TCanvas& c) {
                TDeviceFont font;
                font.Height = -100;
                font.Escapement = escapement;
                if (underlined) font.Style.Include(fsUnderline);
                c.SelectFont(font);
                c.SetBkMode(bkTransparent);
                c.SetTextColor(clBlack);
                width = c.TextWidth(u"HTH");
                height = c.TextHeight(u"HTH");
                c.TextOut(X, Y, u"HTH", {});
            });
            ASSERT_GT(width, 100);
            const TBox ink = DarkBox(RenderPrintedFile(file, rGhostscript, 300));
            ASSERT_GE(ink.Right, 0) << "no text drawn";
            // Capital letters: inside the cell, not reaching far below the baseline's side.
            switch (escapement) {
            case 0:
                EXPECT_GE(ink.Left, X - 1);
                EXPECT_LE(ink.Right, X + width);
                EXPECT_GE(ink.Top, Y);
                EXPECT_LE(ink.Bottom, Y + height);
                EXPECT_GT(ink.Right - ink.Left, ink.Bottom - ink.Top);
                break;
            case 900:
                EXPECT_GE(ink.Left, X);
                EXPECT_LE(ink.Right, X + height);
                EXPECT_GE(ink.Top, Y - width);
                EXPECT_LE(ink.Bottom, Y + 1);
                EXPECT_GT(ink.Bottom - ink.Top, ink.Right - ink.Left);
                break;
            default:
                EXPECT_GE(ink.Left, X - width);
                EXPECT_LE(ink.Right, X + 1);
                EXPECT_GE(ink.Top, Y - height);
                EXPECT_LE(ink.Bottom, Y);
                break;
            }
        }
}

TEST_F(VectorCanvas, ColoursAndPicturesArriveUnchanged) {
    const TColor colours[] = {RGB(12, 34, 56), RGB(255, 128, 1), RGB(0, 200, 100)};
    TBitmap picture;
    picture.SetSize(2, 1);
    picture.Canvas().SetPixel(0, 0, RGB(250, 10, 20));
    picture.Canvas().SetPixel(1, 0, RGB(5, 6, 240));
    for (const char* name : {"colours.pdf", "colours.eps"}) {
        SCOPED_TRACE(name);
        const fs::path file = Folder / name;
        // One unit a point: rendered at 72 dpi a unit is a pixel.
        Print(file, 72, [&](TCanvas& c) {
            for (int i = 0; i < 3; ++i) {
                c.Brush = TBrush{colours[i], bsSolid};
                c.FillRect(Rect(10 * i, 0, 10 * i + 10, 10));
            }
            c.StretchDraw(Rect(0, 10, 40, 30), picture);
        });
        const TRenderedPage page = RenderPrintedFile(file, rGhostscript, 72, true);
        ASSERT_EQ(page.Channels, 3);
        ASSERT_GE(page.Width, 40);
        ASSERT_GE(page.Height, 30);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(page.Color(10 * i + 5, 5), colours[i]) << i;
        // The picture stretched over 40 x 20 units: its left pixel on the left half.
        EXPECT_EQ(page.Color(10, 20), RGB(250, 10, 20));
        EXPECT_EQ(page.Color(30, 20), RGB(5, 6, 240));
    }
}

TEST_F(VectorCanvas, EmbeddedTextKeepsThePartsOfComposedCharacters) {
    // An accented capital is built from the letter and the accent: both must be embedded.
    auto inkHeight = [&](const String& Text) {
        const fs::path file = Folder / "accent.pdf";
        Print(file, 300, [&](TCanvas& c) {
            TDeviceFont font;
            font.Height = -100;
            c.SelectFont(font);
            c.SetTextColor(clBlack);
            c.TextOut(300, 300, Text, {});
        });
        const TBox ink = DarkBox(RenderPrintedFile(file, rPoppler, 300));
        return ink.Bottom - ink.Top + 1;
    };
    const int plain = inkHeight(u"E");
    EXPECT_GT(plain, 50);
    EXPECT_GT(inkHeight(u"\u00c9"), plain + 10); // É
    EXPECT_GT(inkHeight(u"\u00dc"), plain + 10); // Ü
}
