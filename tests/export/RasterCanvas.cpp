// The raster canvas writes bars, pixels and text straight into the image: every symbology,
// every right angle, with and without text, and the shapes it hands on to QPainter, must
// come out pixel for pixel as the Qt canvas draws them.
#include "platform/qt/RasterCanvas.h"
#include "catalogue/pCatalogue.h"
#include "export/pExport.h"
#include "platform/qt/BitmapPrivate.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace stavora;

namespace {

using Sets = std::vector<std::pair<String, String>>;

constexpr TColor Blue = 0xFF0000, Green = 0x008000, Aqua = 0xFFFF00, Maroon = 0x000080;

// The four right-angle reading directions, given as values of the Orientation row.
const String Orientations[] = {u"boLeftRight", u"boRightLeft", u"boTopBottom", u"boBottomTop"};

// "" when equal, else where and how the two pictures differ.
std::string Difference(const QImage& Fast, const QImage& Painted) {
    // Sizes are compared first, because the pixel loop below reads both images at the same
    // coordinates.
    if (Fast.size() != Painted.size())
        return "sizes " + std::to_string(Fast.width()) + "x" + std::to_string(Fast.height()) + " and " +
               std::to_string(Painted.width()) + "x" + std::to_string(Painted.height());
    int Count = 0;
    std::string First;
    for (int y = 0; y < Fast.height(); ++y)
        for (int x = 0; x < Fast.width(); ++x)
            if (Fast.pixel(x, y) != Painted.pixel(x, y) && Count++ == 0)
                First = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    // For example, three mismatches starting at x 5, y 2 give "3 pixels differ, first at (5, 2)".
    return Count ? std::to_string(Count) + " pixels differ," + First : std::string();
}

// Draws the symbol on both canvases: at the Orientation's angle in a bitmap of the size Size
// reports (as the exporter does), or at Angle in its whole rotated box.
struct TBothPaths {
    // Fast is drawn by TRasterCanvas writing into its QImage; Painted is drawn by the bitmap's Qt
    // canvas.
    QImage Fast, Painted;
    // How many shapes the raster canvas handed on to QPainter instead of writing them itself.
    int32_t Fallbacks = 0;
};

// With Angle -1 the symbol measures itself at its Orientation row; any other Angle is measured by
// DrawToSize as the whole rotated box. If measuring fails, both images stay null, and the callers'
// isNull assertions catch that.
TBothPaths DrawBoth(TExportSymbol& Symbol, int32_t Angle = -1) {
    TBothPaths Result;
    TBarcode1D& c = Symbol.Component();
    int32_t Width = 0, Height = 0, SymbolWidth = 0, SymbolHeight = 0;
    TBitmap Measure;
    Measure.SetDPI(Symbol.DPI());
    // This 1×1 bitmap exists only to give DrawToSize a canvas at the symbol's DPI.
    Measure.SetSize(1, 1);
    std::string Message;
    // Measure reports success as true, while DrawToSize reports failure as nonzero, so the two
    // tests have opposite senses.
    if (Angle == -1 ? !Symbol.Measure(Width, Height, Message)
                    : c.DrawToSize(Width, Height, SymbolWidth, SymbolHeight, &Measure.Canvas(), 0, 0, Angle,
                                   0, 0) != 0)
        return Result;
    TBitmap Painted, Fast;
    // Both targets get the same DPI and size, so a pixel-for-pixel comparison is meaningful.
    for (TBitmap* b : {&Painted, &Fast}) {
        b->SetDPI(Symbol.DPI());
        b->SetSize(Width, Height);
    }
    c.DrawTo(&Painted.Canvas(), 0, 0, 0, 0, Angle, 0, 0);
    {
        // The raster canvas lives in this block only, and it draws into Fast's own QImage rather
        // than into a copy.
        TRasterCanvas Canvas;
        Canvas.SetImage(&Fast.Private().Image);
        Canvas.SetResolution(Symbol.DPI(), Symbol.DPI());
        c.DrawTo(&Canvas, 0, 0, 0, 0, Angle, 0, 0);
        // Flush comes before Fallbacks is read and before the image is copied out, the same order
        // every test in this file keeps.
        Canvas.Flush();
        Result.Fallbacks = Canvas.Fallbacks();
    }
    Result.Fast = Fast.Private().Image;
    Result.Painted = Painted.Private().Image;
    return Result;
}

// Settings that the symbology has no row for are skipped, so one settings list serves every
// symbology; Apply runs once, after all rows are set.
std::unique_ptr<TExportSymbol> MakeSymbol(const TCatalogueEntry& Row, const Sets& Settings, int32_t DPI = 96) {
    auto Symbol = std::make_unique<TExportSymbol>(Row, DPI);
    for (const auto& [Name, Value] : Settings)
        if (Symbol->HasRow(Name)) Symbol->SetRowValue(Name, Value);
    Symbol->Apply();
    return Symbol;
}

std::string Utf8(const String& Text) {
    return StringToUtf8(Text);
}

} // namespace

TEST(RasterCanvas, EverySymbologyAtEveryRightAngleWithAndWithoutTextMatchesTheQtCanvas) {
    const std::vector<const TCatalogueEntry*> Rows = AvailableComponents();
    // The count pins the catalogue: 52 symbologies × 4 orientations × 2 text modes give 416
    // drawings.
    EXPECT_EQ(Rows.size(), 52u);
    for (const TCatalogueEntry* Row : Rows) {
        for (const String& Orientation : Orientations) {
            for (const String Text : {u"dtNone", u"dtBarcode"}) {
                const auto Symbol = MakeSymbol(*Row, {{u"Orientation", Orientation}, {u"DisplayText", Text}});
                const std::string Case = Utf8(Row->Name) + " " + Utf8(Orientation) + " " + Utf8(Text);
                const TBothPaths Drawn = DrawBoth(*Symbol);
                ASSERT_FALSE(Drawn.Painted.isNull()) << Case;
                EXPECT_EQ(Difference(Drawn.Fast, Drawn.Painted), "") << Case;
                // Nothing the engine draws at a right angle needs QPainter.
                EXPECT_EQ(Drawn.Fallbacks, 0) << Case;

                // The exporter's bitmap is the fast one.
                TBitmap Exported;
                std::string Message;
                // The exporter's output is compared with the Qt-canvas drawing, not the fast one,
                // so both fast paths are held to the same reference.
                ASSERT_TRUE(RenderBitmap(*Symbol, Exported, Message)) << Case << ": " << Message;
                EXPECT_EQ(Difference(Exported.Private().Image, Drawn.Painted), "") << Case << " exported";
            }
        }
    }
}

// Each case is drawn at eight angles. -90 and 450 are right angles outside 0 to 359, while 30 and
// 135 are not right angles at all and may use QPainter, though their pixels still have to match.
TEST(RasterCanvas, TextStylesPositionsResolutionsAndOtherAnglesMatchTheQtCanvas) {
    struct Case {
        std::string Symbology;
        Sets Settings;
        int32_t DPI;
    };
    const Case Cases[] = {
        {"Code-128", {{u"TextFont", u"\"DejaVu Sans\", 14, clRed, 1, fsBold, fsItalic, fsUnderline"}}, 96},
        {"Code-128",
         {{u"TextFont", u"Tahoma, 9, clBlue, 1, fsStrikeOut"}, {u"TextPosition", u"tpTopIn"}},
         96},
        {"Code-128", {{u"TextAlignment", u"taJustify"}, {u"Module", u"3"}, {u"TextCSpacing", u"-2"}}, 96},
        {"Code-128", {{u"BarColor", u"clNavy"}, {u"SpaceColor", u"clYellow"}, {u"Barcode", u"Äö ß €"}}, 96},
        {"EAN-13", {{u"TextPosition", u"tpTopOut"}, {u"Module", u"2"}}, 300},
        {"EAN-13", {{u"TextFont", u"\"DejaVu Serif\", 11, clBlack, 1"}, {u"AutoCheckDigit", u"False"}, {u"Barcode", u"5901234123457"}}, 150},
        {"PostNet", {{u"TextPosition", u"tpTopOut"}, {u"DisplayText", u"dtFullEncoded"}}, 96},
        {"Codabar", {{u"TextAlignment", u"taRightQuietZone"}, {u"TextFont", u"Tahoma, 30, clGreen, 1"}}, 72},
    };
    for (const Case& c : Cases) {
        for (const int32_t Angle : {0, 90, 180, 270, -90, 450, 30, 135}) {
            // A fresh symbol for each angle, so no state carries over from the previous drawing.
            const auto Symbol = MakeSymbol(*FindCatalogueRow(Utf8ToString(c.Symbology)), c.Settings, c.DPI);
            const std::string Name = c.Symbology + " at " + std::to_string(Angle) + " degrees, " +
                                     std::to_string(c.DPI) + " dpi, " + Utf8(c.Settings.front().second);
            const TBothPaths Drawn = DrawBoth(*Symbol, Angle);
            ASSERT_FALSE(Drawn.Painted.isNull()) << Name;
            EXPECT_EQ(Difference(Drawn.Fast, Drawn.Painted), "") << Name;
            // In C++, -90 % 90 and 450 % 90 are both 0, so those angles must also draw without
            // fallbacks, but 30 and 135 need not.
            if (Angle % 90 == 0) {
                EXPECT_EQ(Drawn.Fallbacks, 0) << Name;
            }
        }
    }
}

TEST(RasterCanvas, ShapesOutsideTheFastPathArePaintedAsTheQtCanvasPaintsThem) {
    using TDraw = std::function<void(TCanvas&)>;
    // The lambda returns a drawing that captures pen, brush and points by value, so the drawing
    // can run later on either canvas.
    const auto Shape = [](TPen Pen, TBrush Brush, std::vector<TPoint> Points) -> TDraw {
        return [=](TCanvas& c) {
            c.Brush = Brush;
            c.Pen = Pen;
            c.Polygon(Points);
        };
    };
    // What the engine draws: a solid brush and a one-pixel pen.
    const auto Box = [&](TColor Pen, TColor Brush, std::vector<TPoint> Points) {
        return Shape(TPen{Pen, 1, psSolid, pmCopy}, TBrush{Brush, bsSolid}, std::move(Points));
    };
    // Escapement is in tenths of a degree (900 is the 90 degree case). "Wq" is drawn with the
    // given advances, and the second string, with none given, holds a character outside the basic
    // plane.
    const auto Text = [](int32_t Escapement, TBkMode Mode) -> TDraw {
        return [=](TCanvas& c) {
            TDeviceFont Font;
            Font.Height = -15;
            Font.Escapement = Escapement;
            c.SelectFont(Font);
            c.SetBkMode(Mode);
            c.Brush.Color = Aqua;
            c.SetTextColor(Maroon);
            const int32_t Advances[] = {12, 9, 0};
            c.TextOut(20, 20, u"Wq", Advances);
            c.TextOut(30, 25, u"\U0001D11Ex", {}); // a surrogate pair
        };
    };
    struct Case {
        const char* Name;
        TDraw Draw;
        bool Direct; // drawn without QPainter
    };
    // Direct cases are solid boxes whose outline colour equals the fill, that lie wholly inside
    // the 40×40 image with four corners, and their degenerate forms as lines or a point. Repeated
    // or reversed points beyond that, clipping at an edge, another outline colour, a clear brush,
    // an xor pen, diagonals, a background behind text and 45 degree text all go to QPainter.
    const Case Cases[] = {
        {"box", Box(clRed, clRed, {{3, 4}, {3, 9}, {8, 9}, {8, 4}}), true},
        {"box drawn the other way round", Box(clRed, clRed, {{8, 9}, {8, 4}, {3, 4}, {3, 9}}), true},
        {"vertical line", Box(clRed, clRed, {{3, 4}, {3, 9}, {3, 9}, {3, 4}}), true},
        {"horizontal line", Box(clRed, clRed, {{3, 4}, {3, 4}, {9, 4}, {9, 4}}), true},
        {"one point paints nothing", Box(clRed, clRed, {{3, 4}, {3, 4}, {3, 4}, {3, 4}}), true},
        {"line there and back", Box(clRed, clRed, {{3, 4}, {3, 9}, {3, 4}, {3, 9}}), false},
        {"line end thrice", Box(clRed, clRed, {{3, 4}, {3, 9}, {3, 9}, {3, 9}}), false},
        {"box across the left edge", Box(clRed, clRed, {{-3, 4}, {-3, 9}, {8, 9}, {8, 4}}), false},
        {"box across the bottom right corner", Box(clRed, clRed, {{30, 30}, {30, 45}, {45, 45}, {45, 30}}),
         false},
        {"box wholly outside", Box(clRed, clRed, {{-9, -9}, {-9, -2}, {-2, -2}, {-2, -9}}), false},
        {"outline of another colour", Box(Blue, clRed, {{3, 4}, {3, 9}, {8, 9}, {8, 4}}), false},
        {"diagonal", Box(clRed, clRed, {{3, 4}, {9, 9}, {8, 12}, {2, 6}}), false},
        {"three corners", Box(clRed, clRed, {{3, 4}, {3, 9}, {8, 9}}), false},
        {"no fill",
         Shape(TPen{clRed, 1, psSolid, pmCopy}, TBrush{clRed, bsClear}, {{3, 4}, {3, 9}, {8, 9}, {8, 4}}),
         false},
        {"xor pen",
         Shape(TPen{clRed, 1, psSolid, pmXor}, TBrush{clRed, bsSolid}, {{3, 4}, {3, 9}, {8, 9}, {8, 4}}),
         false},
        {"rectangle fill and pixels across the edges",
         [](TCanvas& c) {
             // The fill rectangle and two of the pixels fall partly or wholly outside the 40×40
             // image (x -1 and x 40 are off the columns 0 to 39), yet they stay on the direct
             // path, so it has to clip on its own.
             c.Brush = TBrush{Green, bsSolid};
             c.FillRect(Rect(-5, 30, 10, 60));
             c.SetPixel(-1, 3, Blue);
             c.SetPixel(39, 39, Blue);
             c.SetPixel(40, 2, Blue);
         },
         true},
        {"bars over the same rows, then text over them",
         [=](TCanvas& c) {
             // Bars 2 pixels wide start every 3 pixels from x 2 to 29, black at odd x and white at
             // even x, all spanning rows 5 to 35.
             for (int x = 2; x < 30; x += 3)
                 Box(x % 2 ? clBlack : clWhite, x % 2 ? clBlack : clWhite,
                     {{x, 5}, {x, 35}, {x + 2, 35}, {x + 2, 5}})(c);
             Text(0, bkTransparent)(c);
         },
         true},
        {"text at 0 degrees", Text(0, bkTransparent), true},
        {"text at 90 degrees", Text(900, bkTransparent), true},
        {"text at 180 degrees", Text(1800, bkTransparent), true},
        {"text at 270 degrees", Text(2700, bkTransparent), true},
        {"text at -90 degrees", Text(-900, bkTransparent), true},
        {"text on a background", Text(0, bkOpaque), false},
        {"text at 45 degrees", Text(450, bkTransparent), false},
    };
    // Both paths draw into a fresh 40×40 bitmap, with no DPI set, so each case starts from the
    // same blank image.
    for (const Case& c : Cases) {
        TBitmap Painted;
        Painted.SetSize(40, 40);
        c.Draw(Painted.Canvas());
        TBitmap Fast;
        Fast.SetSize(40, 40);
        TRasterCanvas Canvas;
        Canvas.SetImage(&Fast.Private().Image);
        c.Draw(Canvas);
        Canvas.Flush();
        EXPECT_EQ(Difference(Fast.Private().Image, Painted.Private().Image), "") << c.Name;
        // Fallbacks has to be zero exactly when Direct is set, so a shape that was expected to
        // need QPainter but drew directly fails as well.
        EXPECT_EQ(Canvas.Fallbacks() == 0, c.Direct) << c.Name;
    }
}
