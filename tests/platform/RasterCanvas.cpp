// The raster canvas draws every bitmap. What it draws must be what the Qt canvas draws:
// every symbology at every right angle, with and without text, gives the same bar and space
// pixels; the shapes the engine draws at other angles keep their edges within a pixel.
#include "platform/RasterCanvas.h"
#include "catalogue/pCatalogue.h"
#include "export/pExport.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtImage.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace stavora;

namespace {

using Sets = std::vector<std::pair<String, String>>;

constexpr TColor Blue = 0xFF0000, Green = 0x008000, Aqua = 0xFFFF00, Maroon = 0x000080;
// The text's colour in the symbol comparisons: no bar or space has it, so glyph pixels
// (which may differ at their edges) are told apart from the rest.
constexpr TColor TextInk = RGB(0xC0, 0x10, 0xB0);

const String Orientations[] = {u"boLeftRight", u"boRightLeft", u"boTopBottom", u"boBottomTop"};

QImage Blank(int32_t Width, int32_t Height, int32_t DPI) {
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Qt::white);
    const int DotsPerMeter = qRound(DPI / 0.0254);
    Image.setDotsPerMeterX(DotsPerMeter);
    Image.setDotsPerMeterY(DotsPerMeter);
    return Image;
}

// "" when equal, else where and how the two pictures differ. Pixels of Ignored (in either
// picture) are left out. With Slack (turned shapes), a pixel also passes when the Qt canvas
// put the core's colour within one pixel of it, or when it is a stray pixel of a sliver:
// every edge the core draws lies within a pixel of the Qt canvas's, whose outlines step at
// other places along a slope.
std::string Difference(const QImage& Core, const QImage& Qt, TColor Ignored = clNone, bool Slack = false) {
    if (Core.size() != Qt.size())
        return "sizes " + std::to_string(Core.width()) + "x" + std::to_string(Core.height()) + " and " +
               std::to_string(Qt.width()) + "x" + std::to_string(Qt.height());
    const QRgb Skip =
        Ignored == clNone ? 0 : QColor(GetRValue(Ignored), GetGValue(Ignored), GetBValue(Ignored)).rgb();
    // Qt blends the edges of turned glyphs: colours the core's picture does not hold are those.
    QSet<QRgb> Drawn;
    for (int y = 0; Skip && y < Core.height(); ++y)
        for (int x = 0; x < Core.width(); ++x)
            Drawn.insert(Core.pixel(x, y));
    const auto Near = [](const QImage& Image, int x, int y, QRgb Value) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Image.valid(x + dx, y + dy) && Image.pixel(x + dx, y + dy) == Value) return true;
        return false;
    };
    // A pixel none of whose four neighbours shares its colour: where a sliver of a turned
    // bar meets a pixel centre, not an edge.
    const auto Stray = [](const QImage& Image, int x, int y) {
        const QRgb Value = Image.pixel(x, y);
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            if (Image.valid(x + dx, y + dy) && Image.pixel(x + dx, y + dy) == Value) return false;
        return true;
    };
    int Count = 0;
    std::string First;
    for (int y = 0; y < Core.height(); ++y)
        for (int x = 0; x < Core.width(); ++x) {
            const QRgb a = Core.pixel(x, y), b = Qt.pixel(x, y);
            if (a == b || (Skip && (a == Skip || b == Skip || !Drawn.contains(b)))) continue;
            if (Slack && (Near(Qt, x, y, a) || Stray(Core, x, y))) continue;
            if (Count++ == 0) First = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    return Count ? std::to_string(Count) + " pixels differ," + First : std::string();
}

// The symbol drawn by both canvases: at the Orientation's angle in a bitmap of the size
// Size reports (as the exporter does), or at Angle in its whole rotated box.
struct TBothCanvases {
    QImage Core, Qt;
};

TBothCanvases DrawBoth(TExportSymbol& Symbol, int32_t Angle = -1) {
    TBothCanvases Result;
    TBarcode1D& c = Symbol.Component();
    int32_t Width = 0, Height = 0, SymbolWidth = 0, SymbolHeight = 0;
    TBitmap Measure;
    Measure.SetDPI(Symbol.DPI());
    std::string Message;
    if (Angle == -1 ? !Symbol.Measure(Width, Height, Message)
                    : c.DrawToSize(Width, Height, SymbolWidth, SymbolHeight, &Measure.Canvas(), 0, 0, Angle,
                                   0, 0) != 0)
        return Result;
    TBitmap Core;
    Core.SetDPI(Symbol.DPI());
    Core.SetSize(Width, Height);
    c.DrawTo(&Core.Canvas(), 0, 0, 0, 0, Angle, 0, 0);
    Result.Core = ToQImage(Core);

    Result.Qt = Blank(Width, Height, Symbol.DPI());
    TQtCanvas Canvas;
    Canvas.SetImage(&Result.Qt);
    Canvas.SetResolution(Symbol.DPI(), Symbol.DPI());
    c.DrawTo(&Canvas, 0, 0, 0, 0, Angle, 0, 0);
    return Result;
}

std::unique_ptr<TExportSymbol> MakeSymbol(const TCatalogueEntry& Row, const Sets& Settings,
                                          int32_t DPI = 96) {
    auto Symbol = std::make_unique<TExportSymbol>(Row, DPI);
    for (const auto& [Name, Value] : Settings)
        if (Symbol->HasRow(Name)) Symbol->SetRowValue(Name, Value);
    Symbol->Apply();
    return Symbol;
}

// The catalogue's text font of the component, in TextInk.
String InkedFont(TExportSymbol& Symbol) {
    const TFont& Font = Symbol.Component().TextFont();
    String Text = u"\"" + Font.Name() + u"\", " + Utf8ToString(std::to_string(Font.Size())) + u", $B010C0, 1";
    for (const auto& [Style, Name] : {std::pair{fsBold, u", fsBold"},
                                      {fsItalic, u", fsItalic"},
                                      {fsUnderline, u", fsUnderline"},
                                      {fsStrikeOut, u", fsStrikeOut"}})
        if (Font.Style().Contains(Style)) Text += Name;
    return Text;
}

std::string Utf8(const String& Text) {
    return StringToUtf8(Text);
}

} // namespace

TEST(RasterCanvas, EverySymbologyAtEveryRightAngleWithAndWithoutTextHasTheQtCanvasBarsAndSpaces) {
    const std::vector<const TCatalogueEntry*> Rows = AvailableComponents();
    EXPECT_EQ(Rows.size(), Catalogue().size());
    for (const TCatalogueEntry* Row : Rows) {
        for (const String& Orientation : Orientations) {
            for (const bool Text : {false, true}) {
                auto Symbol = MakeSymbol(*Row, {{u"Orientation", Orientation}});
                if (Text && Symbol->HasRow(u"TextFont")) {
                    Symbol->SetRowValue(u"TextFont", InkedFont(*Symbol));
                } else if (!Text && Symbol->HasRow(u"DisplayText")) {
                    Symbol->SetRowValue(u"DisplayText", u"dtNone");
                }
                Symbol->Apply();
                const std::string Case =
                    Utf8(Row->Name) + " " + Utf8(Orientation) + (Text ? " text" : " no text");
                const TBothCanvases Drawn = DrawBoth(*Symbol);
                ASSERT_FALSE(Drawn.Qt.isNull()) << Case;
                EXPECT_EQ(Difference(Drawn.Core, Drawn.Qt, TextInk), "") << Case;

                // The exporter's bitmap is the same picture.
                TBitmap Exported;
                std::string Message;
                ASSERT_TRUE(RenderBitmap(*Symbol, Exported, Message)) << Case << ": " << Message;
                EXPECT_EQ(Difference(ToQImage(Exported), Drawn.Core), "") << Case << " exported";
            }
        }
    }
}

TEST(RasterCanvas, TextStylesPositionsResolutionsAndOtherAnglesKeepTheQtCanvasGeometry) {
    struct Case {
        std::string Symbology;
        Sets Settings;
        int32_t DPI;
    };
    const Case Cases[] = {
        {"Code-128", {{u"TextFont", u"\"DejaVu Sans\", 14, $B010C0, 1, fsBold, fsItalic, fsUnderline"}}, 96},
        {"Code-128",
         {{u"TextFont", u"Tahoma, 9, $B010C0, 1, fsStrikeOut"}, {u"TextPosition", u"tpTopIn"}},
         96},
        {"Code-128",
         {{u"TextFont", u"Tahoma, 8, $B010C0, 1"},
          {u"TextAlignment", u"taJustify"},
          {u"Module", u"3"},
          {u"TextCSpacing", u"-2"}},
         96},
        {"Code-128",
         {{u"TextFont", u"Tahoma, 8, $B010C0, 1"},
          {u"BarColor", u"clNavy"},
          {u"SpaceColor", u"clYellow"},
          {u"Barcode", u"Äö ß €"}},
         96},
        {"EAN-13",
         {{u"TextFont", u"Tahoma, 8, $B010C0, 1"}, {u"TextPosition", u"tpTopOut"}, {u"Module", u"2"}},
         300},
        {"EAN-13",
         {{u"TextFont", u"\"DejaVu Serif\", 11, $B010C0, 1"},
          {u"AutoCheckDigit", u"False"},
          {u"Barcode", u"5901234123457"}},
         150},
        {"PostNet",
         {{u"TextFont", u"Tahoma, 8, $B010C0, 1"},
          {u"TextPosition", u"tpTopOut"},
          {u"DisplayText", u"dtFullEncoded"}},
         96},
        {"Codabar", {{u"TextFont", u"Tahoma, 30, $B010C0, 1"}, {u"TextAlignment", u"taRightQuietZone"}}, 72},
    };
    for (const Case& c : Cases) {
        for (const int32_t Angle : {0, 90, 180, 270, -90, 450, 30, 135}) {
            const auto Symbol = MakeSymbol(*FindCatalogueRow(Utf8ToString(c.Symbology)), c.Settings, c.DPI);
            const std::string Name = c.Symbology + " at " + std::to_string(Angle) + " degrees, " +
                                     std::to_string(c.DPI) + " dpi, " + Utf8(c.Settings.back().second);
            const TBothCanvases Drawn = DrawBoth(*Symbol, Angle);
            ASSERT_FALSE(Drawn.Qt.isNull()) << Name;
            // Right angles: the same pixels but the glyphs'; other angles: edges within a pixel.
            EXPECT_EQ(Difference(Drawn.Core, Drawn.Qt, TextInk, Angle % 90 != 0), "") << Name;
        }
    }
}

TEST(RasterCanvas, ShapesPixelsAndTextAreDrawnWhereTheQtCanvasDrawsThem) {
    using TDraw = std::function<void(TCanvas&)>;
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
    enum TMatch { Exact, ExactButGlyphs, WithinAPixel };
    struct Case {
        const char* Name;
        TDraw Draw;
        TMatch Match;
    };
    const Case Cases[] = {
        {"box", Box(clRed, clRed, {{3, 4}, {3, 9}, {8, 9}, {8, 4}}), Exact},
        {"box drawn the other way round", Box(clRed, clRed, {{8, 9}, {8, 4}, {3, 4}, {3, 9}}), Exact},
        {"vertical line", Box(clRed, clRed, {{3, 4}, {3, 9}, {3, 9}, {3, 4}}), Exact},
        {"horizontal line", Box(clRed, clRed, {{3, 4}, {3, 4}, {9, 4}, {9, 4}}), Exact},
        {"one point paints nothing", Box(clRed, clRed, {{3, 4}, {3, 4}, {3, 4}, {3, 4}}), Exact},
        {"line there and back", Box(clRed, clRed, {{3, 4}, {3, 9}, {3, 4}, {3, 9}}), Exact},
        {"line end thrice", Box(clRed, clRed, {{3, 4}, {3, 9}, {3, 9}, {3, 9}}), Exact},
        {"box across the left edge", Box(clRed, clRed, {{-3, 4}, {-3, 9}, {8, 9}, {8, 4}}), Exact},
        {"box across the bottom right corner", Box(clRed, clRed, {{30, 30}, {30, 45}, {45, 45}, {45, 30}}),
         Exact},
        {"box wholly outside", Box(clRed, clRed, {{-9, -9}, {-9, -2}, {-2, -2}, {-2, -9}}), Exact},
        {"outline of another colour", Box(Blue, clRed, {{3, 4}, {3, 9}, {8, 9}, {8, 4}}), Exact},
        {"diagonal", Box(clRed, clRed, {{3, 4}, {9, 9}, {8, 12}, {2, 6}}), WithinAPixel},
        {"three corners", Box(clRed, clRed, {{3, 4}, {3, 9}, {8, 9}}), WithinAPixel},
        {"no fill",
         Shape(TPen{clRed, 1, psSolid, pmCopy}, TBrush{clRed, bsClear}, {{3, 4}, {3, 9}, {8, 9}, {8, 4}}),
         Exact},
        {"no outline",
         Shape(TPen{clRed, 1, psClear, pmCopy}, TBrush{Blue, bsSolid}, {{3, 4}, {3, 9}, {8, 9}, {8, 4}}),
         Exact},
        {"xor pen",
         Shape(TPen{clRed, 1, psSolid, pmXor}, TBrush{clRed, bsSolid}, {{3, 4}, {3, 9}, {8, 9}, {8, 4}}),
         Exact},
        {"rectangle fill and pixels across the edges",
         [](TCanvas& c) {
             c.Brush = TBrush{Green, bsSolid};
             c.FillRect(Rect(-5, 30, 10, 60));
             c.SetPixel(-1, 3, Blue);
             c.SetPixel(39, 39, Blue);
             c.SetPixel(40, 2, Blue);
         },
         Exact},
        {"bars over the same rows, then a box across them",
         [=](TCanvas& c) {
             for (int x = 2; x < 30; x += 3)
                 Box(x % 2 ? clBlack : clWhite, x % 2 ? clBlack : clWhite,
                     {{x, 5}, {x, 35}, {x + 2, 35}, {x + 2, 5}})(c);
             Box(Green, Green, {{0, 20}, {0, 22}, {39, 22}, {39, 20}})(c);
         },
         Exact},
        {"text at 0 degrees", Text(0, bkTransparent), ExactButGlyphs},
        {"text at 90 degrees", Text(900, bkTransparent), ExactButGlyphs},
        {"text at 180 degrees", Text(1800, bkTransparent), ExactButGlyphs},
        {"text at 270 degrees", Text(2700, bkTransparent), ExactButGlyphs},
        {"text at -90 degrees", Text(-900, bkTransparent), ExactButGlyphs},
        {"text on a background", Text(0, bkOpaque), ExactButGlyphs},
        {"text on a background at 90 degrees", Text(900, bkOpaque), ExactButGlyphs},
        {"text at 45 degrees", Text(450, bkOpaque), WithinAPixel},
    };
    for (const Case& c : Cases) {
        TBitmap Core;
        Core.SetSize(40, 40);
        c.Draw(Core.Canvas());
        QImage Qt = Blank(40, 40, 96);
        TQtCanvas Canvas;
        Canvas.SetImage(&Qt);
        c.Draw(Canvas);
        EXPECT_EQ(Difference(ToQImage(Core), Qt, c.Match == ExactButGlyphs ? Maroon : clNone,
                             c.Match == WithinAPixel),
                  "")
            << c.Name;
    }
}
