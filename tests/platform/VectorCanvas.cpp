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
        TPrinter Job;
        Job.SetResolution(DPI);
        Job.SetOutputFileName(File.string());
        ASSERT_TRUE(Job.BeginDoc());
        Draw(Job.Canvas());
        ASSERT_TRUE(Job.EndDoc());
    }

    fs::path Folder;
};

// Black on white: what the engine draws bars with, in each way it draws them.
void DrawShapes(TCanvas& c) {
    c.Brush = TBrush{clBlack, bsSolid};
    c.Pen = TPen{clBlack, 1, psSolid, pmCopy};
    c.FillRect(Rect(3, 4, 9, 20));                               // right and bottom excluded
    const TPoint Bar[] = {{12, 4}, {12, 19}, {13, 19}, {13, 4}}; // corners included: 2 x 16
    c.Polygon(Bar);
    const TPoint Thin[] = {{16, 4}, {16, 19}, {16, 19}, {16, 4}}; // one pixel wide
    c.Polygon(Thin);
    c.SetPixel(19, 4, clBlack);
    const TPoint Flat[] = {{22, 10}, {22, 10}, {30, 10}, {30, 10}}; // one pixel high
    c.Polygon(Flat);
    c.Pen.Style = psClear; // no outline: the interior only
    const TPoint Box[] = {{22, 14}, {22, 19}, {30, 19}, {30, 14}};
    c.Polygon(Box);
}

} // namespace

TEST_F(VectorCanvas, ShapesCoverThePixelsABitmapCovers) {
    constexpr int W = 34, H = 24;
    TBitmap Bitmap;
    Bitmap.SetSize(W, H);
    Bitmap.Canvas().Brush = TBrush{clWhite, bsSolid};
    Bitmap.Canvas().FillRect(Rect(0, 0, W, H));
    DrawShapes(Bitmap.Canvas());
    std::string Expected;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x)
            Expected += Bitmap.Pixel(x, y) == clBlack ? '#' : '.';
        Expected += '\n';
    }

    // One unit a point: rendered at 72 dpi a unit is a pixel.
    const fs::path File = Folder / "shapes.pdf";
    Print(File, 72, DrawShapes);
    for (const TRenderer Renderer : {rGhostscript, rPoppler}) {
        SCOPED_TRACE(Renderer == rPoppler ? "pdftoppm" : "gs");
        const TRenderedPage Page = RenderPrintedFile(File, Renderer, 72);
        ASSERT_GE(Page.Width, W);
        ASSERT_GE(Page.Height, H);
        std::string Rendered;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x)
                Rendered += Page.Dark(x, y) ? '#' : '.';
            Rendered += '\n';
        }
        EXPECT_EQ(Rendered, Expected);
    }
}

namespace {

struct TBox {
    int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1; // inclusive
};

TBox DarkBox(const TRenderedPage& Page) {
    TBox Box;
    for (int y = 0; y < Page.Height; ++y)
        for (int x = 0; x < Page.Width; ++x)
            if (Page.Dark(x, y)) {
                Box.Left = std::min(Box.Left, x);
                Box.Right = std::max(Box.Right, x);
                Box.Top = std::min(Box.Top, y);
                Box.Bottom = std::max(Box.Bottom, y);
            }
    return Box;
}

} // namespace

TEST_F(VectorCanvas, TextIsTurnedAboutItsReferencePointByTheEscapement) {
    // The reference point is the unturned text's top-left corner; turned by 90 degrees the
    // text runs upwards from it and its baseline lies to the right. Plain text is set in
    // the embedded font; underlined text is drawn as outlines.
    const int32_t X = 600, Y = 900;
    for (const bool Underlined : {false, true})
        for (const int32_t Escapement : {0, 900, 1800}) {
            SCOPED_TRACE(std::to_string(Escapement) + (Underlined ? " underlined" : ""));
            int32_t Width = 0, Height = 0;
            const fs::path File = Folder / "text.pdf";
            Print(File, 300, [&](TCanvas& c) {
                TDeviceFont Font;
                Font.Height = -100;
                Font.Escapement = Escapement;
                if (Underlined) Font.Style.Include(fsUnderline);
                c.SelectFont(Font);
                c.SetBkMode(bkTransparent);
                c.SetTextColor(clBlack);
                Width = c.TextWidth(u"HTH");
                Height = c.TextHeight(u"HTH");
                c.TextOut(X, Y, u"HTH", {});
            });
            ASSERT_GT(Width, 100);
            const TBox Ink = DarkBox(RenderPrintedFile(File, rGhostscript, 300));
            ASSERT_GE(Ink.Right, 0) << "no text drawn";
            // Capital letters: inside the cell, not reaching far below the baseline's side.
            switch (Escapement) {
            case 0:
                EXPECT_GE(Ink.Left, X - 1);
                EXPECT_LE(Ink.Right, X + Width);
                EXPECT_GE(Ink.Top, Y);
                EXPECT_LE(Ink.Bottom, Y + Height);
                EXPECT_GT(Ink.Right - Ink.Left, Ink.Bottom - Ink.Top);
                break;
            case 900:
                EXPECT_GE(Ink.Left, X);
                EXPECT_LE(Ink.Right, X + Height);
                EXPECT_GE(Ink.Top, Y - Width);
                EXPECT_LE(Ink.Bottom, Y + 1);
                EXPECT_GT(Ink.Bottom - Ink.Top, Ink.Right - Ink.Left);
                break;
            default:
                EXPECT_GE(Ink.Left, X - Width);
                EXPECT_LE(Ink.Right, X + 1);
                EXPECT_GE(Ink.Top, Y - Height);
                EXPECT_LE(Ink.Bottom, Y);
                break;
            }
        }
}

TEST_F(VectorCanvas, ColoursAndPicturesArriveUnchanged) {
    const TColor Colours[] = {RGB(12, 34, 56), RGB(255, 128, 1), RGB(0, 200, 100)};
    TBitmap Picture;
    Picture.SetSize(2, 1);
    Picture.Canvas().SetPixel(0, 0, RGB(250, 10, 20));
    Picture.Canvas().SetPixel(1, 0, RGB(5, 6, 240));
    for (const char* Name : {"colours.pdf", "colours.eps"}) {
        SCOPED_TRACE(Name);
        const fs::path File = Folder / Name;
        // One unit a point: rendered at 72 dpi a unit is a pixel.
        Print(File, 72, [&](TCanvas& c) {
            for (int i = 0; i < 3; ++i) {
                c.Brush = TBrush{Colours[i], bsSolid};
                c.FillRect(Rect(10 * i, 0, 10 * i + 10, 10));
            }
            c.StretchDraw(Rect(0, 10, 40, 30), Picture);
        });
        const TRenderedPage Page = RenderPrintedFile(File, rGhostscript, 72, true);
        ASSERT_EQ(Page.Channels, 3);
        ASSERT_GE(Page.Width, 40);
        ASSERT_GE(Page.Height, 30);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Page.Color(10 * i + 5, 5), Colours[i]) << i;
        // The picture stretched over 40 x 20 units: its left pixel on the left half.
        EXPECT_EQ(Page.Color(10, 20), RGB(250, 10, 20));
        EXPECT_EQ(Page.Color(30, 20), RGB(5, 6, 240));
    }
}

TEST_F(VectorCanvas, EmbeddedTextKeepsThePartsOfComposedCharacters) {
    // An accented capital is built from the letter and the accent: both must be embedded.
    auto InkHeight = [&](const String& Text) {
        const fs::path File = Folder / "accent.pdf";
        Print(File, 300, [&](TCanvas& c) {
            TDeviceFont Font;
            Font.Height = -100;
            c.SelectFont(Font);
            c.SetTextColor(clBlack);
            c.TextOut(300, 300, Text, {});
        });
        const TBox Ink = DarkBox(RenderPrintedFile(File, rPoppler, 300));
        return Ink.Bottom - Ink.Top + 1;
    };
    const int Plain = InkHeight(u"E");
    EXPECT_GT(Plain, 50);
    EXPECT_GT(InkHeight(u"\u00c9"), Plain + 10); // É
    EXPECT_GT(InkHeight(u"\u00dc"), Plain + 10); // Ü
}
