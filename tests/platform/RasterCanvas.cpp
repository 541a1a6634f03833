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
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMeter = qRound(DPI / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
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
    const QRgb skip =
        Ignored == clNone ? 0 : QColor(GetRValue(Ignored), GetGValue(Ignored), GetBValue(Ignored)).rgb();
    // Qt blends the edges of turned glyphs: colours the core's picture does not hold are those.
    QSet<QRgb> drawn;
    for (int y = 0; skip && y < Core.height(); ++y)
        for (int x = 0; x < Core.width(); ++x)
            drawn.insert(Core.pixel(x, y));
    const auto near = [](const QImage& Image, int x, int y, QRgb Value) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Image.valid(x + dx, y + dy) && Image.pixel(x + dx, y + dy) == Value) return true;
        return false;
    };
    // A pixel none of whose four neighbours shares its colour: where a sliver of a turned
    // bar meets a pixel centre, not an edge.
    const auto stray = [](const QImage& Image, int x, int y) {
        const QRgb value = Image.pixel(x, y);
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            if (Image.valid(x + dx, y + dy) && Image.pixel(x + dx, y + dy) == value) return false;
        return true;
    };
    int count = 0;
    std::string first;
    for (int y = 0; y < Core.height(); ++y)
        for (int x = 0; x < Core.width(); ++x) {
            const QRgb a = Core.pixel(x, y), b = Qt.pixel(x, y);
            if (a == b || (skip && (a == skip || b == skip || !drawn.contains(b)))) continue;
            if (Slack && (near(Qt, x, y, a) || stray(Core, x, y))) continue;
            if (count++ == 0) first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    return count ? std::to_string(count) + " pixels differ," + first : std::string();
}

// The symbol drawn by both canvases: at the Orientation's angle in a bitmap of the size
// Size reports (as the exporter does), or at Angle in its whole rotated box.
struct TBothCanvases {
    QImage Core, Qt;
};

TBothCanvases DrawBoth(TExportSymbol& Symbol, int32_t Angle = -1) {
    TBothCanvases result;
    TBarcode1D& c = Symbol.Component();
    int32_t width = 0, height = 0, symbolWidth = 0, symbolHeight = 0;
    TBitmap measure;
    measure.SetDPI(Symbol.DPI());
    std::string message;
    if (Angle == -1 ? !Symbol.Measure(width, height, message)
                    : c.DrawToSize(width, height, symbolWidth, symbolHeight, &measure.Canvas(), 0, 0, Angle,
                                   0, 0) != 0)
        return result;
    TBitmap core;
    core.SetDPI(Symbol.DPI());
    core.SetSize(width, height);
    c.DrawTo(&core.Canvas(), 0, 0, 0, 0, Angle, 0, 0);
    result.Core = ToQImage(core);

    result.Qt = Blank(width, height, Symbol.DPI());
    TQtCanvas canvas;
    canvas.SetImage(&result.Qt);
    canvas.SetResolution(Symbol.DPI(), Symbol.DPI());
    c.DrawTo(&canvas, 0, 0, 0, 0, Angle, 0, 0);
    return result;
}

std::unique_ptr<TExportSymbol> MakeSymbol(const TCatalogueEntry& Row, const Sets& Settings,
                                          int32_t DPI = 96) {
    auto symbol = std::make_unique<TExportSymbol>(Row, DPI);
    for (const auto& [Name, Value] : Settings)
        if (symbol->HasRow(Name)) symbol->SetRowValue(Name, Value);
    symbol->Apply();
    return symbol;
}

// The catalogue's text font of the component, in TextInk.
String InkedFont(TExportSymbol& Symbol) {
    const TFont& font = Symbol.Component().TextFont();
    String text = u"\"" + font.Name() + u"\", " + Utf8ToString(std::to_string(font.Size())) + u", $B010C0, 1";
    for (const auto& [Style, Name] : {std::pair{fsBold, u", fsBold"},
                                      {fsItalic, u", fsItalic"},
                                      {fsUnderline, u", fsUnderline"},
                                      {fsStrikeOut, u", fsStrikeOut"}})
        if (font.Style().Contains(Style)) text += Name;
    return text;
}

std::string Utf8(const String& Text) {
    return StringToUtf8(Text);
}

} // namespace

TEST(RasterCanvas, EverySymbologyAtEveryRightAngleWithAndWithoutTextHasTheQtCanvasBarsAndSpaces) {
    const std::vector<const TCatalogueEntry*> rows = AvailableComponents();
    EXPECT_EQ(rows.size(), Catalogue().size());
    for (const TCatalogueEntry* row : rows) {
        for (const String& orientation : Orientations) {
            for (const bool text : {false, true}) {
                auto symbol = MakeSymbol(*row, {{u"Orientation", orientation}});
                if (text && symbol->HasRow(u"TextFont")) {
                    symbol->SetRowValue(u"TextFont", InkedFont(*symbol));
                } else if (!text && symbol->HasRow(u"DisplayText")) {
                    symbol->SetRowValue(u"DisplayText", u"dtNone");
                }
                symbol->Apply();
                const std::string testCase =
                    Utf8(row->Name) + " " + Utf8(orientation) + (text ? " text" : " no text");
                const TBothCanvases drawn = DrawBoth(*symbol);
                ASSERT_FALSE(drawn.Qt.isNull()) << testCase;
                EXPECT_EQ(Difference(drawn.Core, drawn.Qt, TextInk), "") << testCase;

                // The exporter's bitmap is the same picture.
                TBitmap exported;
                std::string message;
                ASSERT_TRUE(RenderBitmap(*symbol, exported, message)) << testCase << ": " << message;
                EXPECT_EQ(Difference(ToQImage(exported), drawn.Core), "") << testCase << " exported";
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
    const Case cases[] = {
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
    for (const Case& c : cases) {
        for (const int32_t angle : {0, 90, 180, 270, -90, 450, 30, 135}) {
            const auto symbol = MakeSymbol(*FindCatalogueRow(Utf8ToString(c.Symbology)), c.Settings, c.DPI);
            const std::string name = c.Symbology + " at " + std::to_string(angle) + " degrees, " +
                                     std::to_string(c.DPI) + " dpi, " + Utf8(c.Settings.back().second);
            const TBothCanvases drawn = DrawBoth(*symbol, angle);
            ASSERT_FALSE(drawn.Qt.isNull()) << name;
            // Right angles: the same pixels but the glyphs'; other angles: edges within a pixel.
            EXPECT_EQ(Difference(drawn.Core, drawn.Qt, TextInk, angle % 90 != 0), "") << name;
        }
    }
}

TEST(RasterCanvas, ShapesPixelsAndTextAreDrawnWhereTheQtCanvasDrawsThem) {
    using TDraw = std::function<void(TCanvas&)>;
    const auto shape = [](TPen Pen, TBrush Brush, std::vector<TPoint> Points) -> TDraw {
        return [=](TCanvas& c) {
            c.Brush = Brush;
            c.Pen = Pen;
            c.Polygon(Points);
        };
    };
    // What the engine draws: a solid brush and a one-pixel pen.
    const auto box = [&](TColor Pen, TColor Brush, std::vector<TPoint> Points) {
        return shape(TPen{Pen, 1, psSolid, pmCopy}, TBrush{Brush, bsSolid}, std::move(Points));
    };
    const auto text = [](int32_t Escapement, TBkMode Mode) -> TDraw {
        return [=](TCanvas& c) {
            TDeviceFont font;
            font.Height = -15;
            font.Escapement = Escapement;
            c.SelectFont(font);
            c.SetBkMode(Mode);
            c.Brush.Color = Aqua;
            c.SetTextColor(Maroon);
            const int32_t advances[] = {12, 9, 0};
            c.TextOut(20, 20, u"Wq", advances);
            c.TextOut(30, 25, u"\U0001D11Ex", {}); // a surrogate pair
        };
    };
    enum TMatch { exact, exactButGlyphs, withinAPixel };
    struct Case {
        const char* Name;
        TDraw Draw;
        TMatch Match;
    };
    const Case cases[] = {
        {"box", box(clRed, clRed, {{3, 4}, {3, 9}, {8, 9}, {8, 4}}), exact},
        {"box drawn the other way round", box(clRed, clRed, {{8, 9}, {8, 4}, {3, 4}, {3, 9}}), exact},
        {"vertical line", box(clRed, clRed, {{3, 4}, {3, 9}, {3, 9}, {3, 4}}), exact},
        {"horizontal line", box(clRed, clRed, {{3, 4}, {3, 4}, {9, 4}, {9, 4}}), exact},
        {"one point paints nothing", box(clRed, clRed, {{3, 4}, {3, 4}, {3, 4}, {3, 4}}), exact},
        {"line there and back", box(clRed, clRed, {{3, 4}, {3, 9}, {3, 4}, {3, 9}}), exact},
        {"line end thrice", box(clRed, clRed, {{3, 4}, {3, 9}, {3, 9}, {3, 9}}), exact},
        {"box across the left edge", box(clRed, clRed, {{-3, 4}, {-3, 9}, {8, 9}, {8, 4}}), exact},
        {"box across the bottom right corner", box(clRed, clRed, {{30, 30}, {30, 45}, {45, 45}, {45, 30}}),
         exact},
        {"box wholly outside", box(clRed, clRed, {{-9, -9}, {-9, -2}, {-2, -2}, {-2, -9}}), exact},
        {"outline of another colour", box(Blue, clRed, {{3, 4}, {3, 9}, {8, 9}, {8, 4}}), exact},
        {"diagonal", box(clRed, clRed, {{3, 4}, {9, 9}, {8, 12}, {2, 6}}), withinAPixel},
        {"three corners", box(clRed, clRed, {{3, 4}, {3, 9}, {8, 9}}), withinAPixel},
        {"no fill",
         shape(TPen{clRed, 1, psSolid, pmCopy}, TBrush{clRed, bsClear}, {{3, 4}, {3, 9}, {8, 9}, {8, 4}}),
         exact},
        {"no outline",
         shape(TPen{clRed, 1, psClear, pmCopy}, TBrush{Blue, bsSolid}, {{3, 4}, {3, 9}, {8, 9}, {8, 4}}),
         exact},
        {"xor pen",
         shape(TPen{clRed, 1, psSolid, pmXor}, TBrush{clRed, bsSolid}, {{3, 4}, {3, 9}, {8, 9}, {8, 4}}),
         exact},
        {"rectangle fill and pixels across the edges",
         [](TCanvas& c) {
             c.Brush = TBrush{Green, bsSolid};
             c.FillRect(Rect(-5, 30, 10, 60));
             c.SetPixel(-1, 3, Blue);
             c.SetPixel(39, 39, Blue);
             c.SetPixel(40, 2, Blue);
         },
         exact},
        {"bars over the same rows, then a box across them",
         [=](TCanvas& c) {
             for (int x = 2; x < 30; x += 3)
                 box(x % 2 ? clBlack : clWhite, x % 2 ? clBlack : clWhite,
                     {{x, 5}, {x, 35}, {x + 2, 35}, {x + 2, 5}})(c);
             box(Green, Green, {{0, 20}, {0, 22}, {39, 22}, {39, 20}})(c);
         },
         exact},
        {"text at 0 degrees", text(0, bkTransparent), exactButGlyphs},
        {"text at 90 degrees", text(900, bkTransparent), exactButGlyphs},
        {"text at 180 degrees", text(1800, bkTransparent), exactButGlyphs},
        {"text at 270 degrees", text(2700, bkTransparent), exactButGlyphs},
        {"text at -90 degrees", text(-900, bkTransparent), exactButGlyphs},
        {"text on a background", text(0, bkOpaque), exactButGlyphs},
        {"text on a background at 90 degrees", text(900, bkOpaque), exactButGlyphs},
        {"text at 45 degrees", text(450, bkOpaque), withinAPixel},
    };
    for (const Case& c : cases) {
        TBitmap core;
        core.SetSize(40, 40);
        c.Draw(core.Canvas());
        QImage qt = Blank(40, 40, 96);
        TQtCanvas canvas;
        canvas.SetImage(&qt);
        c.Draw(canvas);
        EXPECT_EQ(Difference(ToQImage(core), qt, c.Match == exactButGlyphs ? Maroon : clNone,
                             c.Match == withinAPixel),
                  "")
            << c.Name;
    }
}
