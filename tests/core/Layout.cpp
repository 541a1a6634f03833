// Layout numbers on a canvas with fixed metrics (6 x 10 pixels a character):
// quiet zones, text boxes for every alignment and position, offsets, the origin.
#include "Fixture.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace stavora;
using namespace stavora::test;

namespace {

// "1234" at module 2: 16 units of bars between quiet zones of 20 (10 modules) and 10 (5 modules);
// the text "1234" is 4 * 6 + 3 * 2 (character spacing 1 module) = 30 wide and 10 high; bars 60 high.
struct LayoutFixture {
    FixtureSymbology Symbology;
    TRecordingCanvas Canvas;
    TBarcodeSettings Settings;
    TBarcodeParameters P;

    // Spacings of 10 and 5 modules at module 2 make the 20- and 10-unit quiet zones. A test may
    // still change Symbology after construction, because the hooks read it at call time.
    LayoutFixture() {
        Symbology.LeftSpacing = 10;
        Symbology.RightSpacing = 5;
        Settings = Symbology.Settings();
        Settings.Module = 2;
        Settings.DisplayText = dtBarcode;
    }
    // Each call overwrites P, so one fixture can be laid out several times. A BarHeight of 0 takes
    // Height x Module, a positive value counts device rows, and a negative value counts frame
    // units.
    int32_t Layout(const String& Data = u"1234", int32_t BarHeight = 0, TCanvas* On = nullptr,
                   int32_t Left = 0, int32_t Top = 0) {
        return CalculateLayout(On ? On : &Canvas, Text(Data), Settings, P, Left, Top, BarHeight, 0, 0,
                               nullptr);
    }
};

} // namespace

TEST(Layout, QuietZonesTextAndBoxForEveryAlignment) {
    struct Case {
        TTextAlignment Alignment;
        int32_t TextLeft;
        int32_t TotalWidth;
    };
    // Centring on the bar columns 20..35 gives 28 - 15 = 13, and right alignment gives 36 - 30 =
    // 6. The quiet-zone variants use the whole 46: (46 - 30) / 2 = 8 and 46 - 30 = 16. Only left
    // alignment runs past the symbol, making the total 20 + 30 = 50.
    const Case cases[] = {
        {taLeft, 20, 50},           {taCenter, 13, 46},          {taRight, 6, 46},
        {taJustify, 20, 46},        {taLeftQuietZone, 0, 46},    {taCenterQuietZone, 8, 46},
        {taRightQuietZone, 16, 46}, {taJustifyQuietZone, 0, 46}, {taCustom, 0, 46},
    };
    for (const Case& c : cases) {
        LayoutFixture f;
        f.Settings.TextAlignment = c.Alignment;
        f.Settings.TextPosition = tpBottomOut;
        ASSERT_EQ(f.Layout(), 0);
        EXPECT_EQ(f.P.Lines_Width, 16);
        EXPECT_EQ(f.P.LeftQuietZone_Width, 20);
        EXPECT_EQ(f.P.RightQuietZone_Width, 10);
        EXPECT_EQ(f.P.Symbol_Width, 46);
        EXPECT_EQ(f.P.Text_Width, 30);
        EXPECT_EQ(f.P.Text_Height, 10);
        EXPECT_EQ(f.P.Text_H_Offset, c.TextLeft) << int(c.Alignment);
        EXPECT_EQ(f.P.Text_V_Offset, 50) << int(c.Alignment);
        EXPECT_EQ(f.P.Total_Width, c.TotalWidth) << int(c.Alignment);
        EXPECT_EQ(f.P.Total_Height, 60);
        EXPECT_EQ(f.P.Text, u"1234");
    }
}

TEST(Layout, TextWiderThanTheSymbolShiftsTheSymbolRight) {
    LayoutFixture f;
    // These zeros are set after construction but still reach the layout through the capturing
    // hooks. They leave a 16-unit symbol, which the 30-unit text centres at (30 - 16) / 2 = 7.
    f.Symbology.LeftSpacing = f.Symbology.RightSpacing = 0;
    f.Settings.TextAlignment = taCenter;
    ASSERT_EQ(f.Layout(), 0);
    EXPECT_EQ(f.P.Symbol_H_Offset, 7);
    EXPECT_EQ(f.P.Text_H_Offset, 0);
    EXPECT_EQ(f.P.Total_Width, 30);
}

TEST(Layout, TextHigherThanTheBarsMovesTheSymbolDown) {
    LayoutFixture f;
    f.Settings.TextPosition = tpBottomIn;
    // A bar height of -6 means 6 frame units. With the 10-high text at the bottom, the bars move
    // down 10 - 6 = 4 so both bottoms align, and the total takes the text's height of 10.
    ASSERT_EQ(f.Layout(u"1234", -6), 0);
    EXPECT_EQ(f.P.Symbol_Height, 6);
    EXPECT_EQ(f.P.Symbol_V_Offset, 4);
    EXPECT_EQ(f.P.Text_V_Offset, 0);
    EXPECT_EQ(f.P.Total_Height, 10);
    // The same fixture is laid out again; with the text on top, the text and the bars both start
    // at row 0.
    f.Settings.TextPosition = tpTopOut;
    ASSERT_EQ(f.Layout(u"1234", -6), 0);
    EXPECT_EQ(f.P.Symbol_V_Offset, 0);
    EXPECT_EQ(f.P.Text_V_Offset, 0);
    EXPECT_EQ(f.P.Total_Height, 10);
}

TEST(Layout, WithoutACanvasNoTextIsMeasured) {
    LayoutFixture f;
    // Passing no canvas skips text measurement, yet P.Text is still filled and both resolutions
    // read as 1.
    ASSERT_EQ(CalculateLayout(nullptr, Text(u"1234"), f.Settings, f.P, 0, 0, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(f.P.Text, u"1234");
    EXPECT_EQ(f.P.Text_Width, 0);
    EXPECT_EQ(f.P.Text_Height, 0);
    EXPECT_EQ(f.P.Total_Width, f.P.Symbol_Width);
    EXPECT_EQ(f.P.Canvas_HDPI, 1);
    EXPECT_EQ(f.P.Canvas_VDPI, 1);
}

TEST(Layout, BarHeightInDeviceRowsAndFrameUnits) {
    LayoutFixture f;
    f.Settings.DisplayText = dtNone;
    // Horizontal 600 and vertical 300 make one device row worth two frame units: 50 x 600 / 300 =
    // 100.
    f.Canvas.SetResolution(600, 300);
    ASSERT_EQ(f.Layout(u"1234", 50), 0);
    EXPECT_EQ(f.P.Symbol_Height, 100); // 50 device rows at half the horizontal resolution
    ASSERT_EQ(f.Layout(u"1234", -50), 0);
    EXPECT_EQ(f.P.Symbol_Height, 50);
    ASSERT_EQ(f.Layout(u"1234", 0), 0);
    EXPECT_EQ(f.P.Symbol_Height, 60); // Height (30) x Module (2)
}

TEST(Layout, ResultCodesStopTheLayout) {
    LayoutFixture f;
    // CheckLength rejects the empty text, and FindInvalidChar's 1-based position 3 becomes the
    // result code. A negative ratio fails outright. Ratio is then reset so that only the zero
    // module is under test.
    EXPECT_EQ(f.Layout(u""), rcInvalidLength);
    EXPECT_EQ(f.Layout(u"12A4"), 3);
    f.Settings.Ratio = -1;
    EXPECT_EQ(f.Layout(), rcFailure);
    f.Settings.Ratio = 2;
    f.Settings.Module = 0; // only negative values fail: a symbol of width 0
    EXPECT_EQ(f.Layout(), 0);
    EXPECT_EQ(f.P.Lines_Width, 0);
}

TEST(Layout, ADeviceWithoutAResolutionFallsBackInsteadOfDividingByZero) {
    LayoutFixture f;
    f.Canvas.SetResolution(0, 0);
    ASSERT_EQ(f.Layout(u"1234", 50), 0);
    // With no resolution at all, the density rate stays 1.0. When only the vertical resolution is
    // missing, it takes the horizontal 300.
    EXPECT_GT(f.P.Canvas_HDPI, 0);
    EXPECT_EQ(f.P.Canvas_DensityRate, 1.0);
    f.Canvas.SetResolution(300, 0);
    ASSERT_EQ(f.Layout(u"1234", 50), 0);
    EXPECT_EQ(f.P.Canvas_VDPI, 300);
}

TEST(Layout, OriginForEachAngleClass) {
    struct Case {
        int32_t Angle;
        TPoint Origin;
    };
    // Total box 46 x 60 at (100, 200).
    const Case cases[] = {
        {0, {100, 200}}, {90, {100, 200 + 46 - 1}}, {180, {100 + 45, 200 + 59}}, {270, {100 + 59, 200}}};
    // For 90 degrees the origin is the bottom-left pixel of the rotated 60 x 46 box: 200 + 46 - 1
    // = 245. For 180 degrees it is the bottom-right of the 46 x 60 box. For 270 degrees it is the
    // top-right: 100 + 60 - 1 = 159.
    for (const Case& c : cases) {
        LayoutFixture f;
        f.Settings.DisplayText = dtNone;
        f.Settings.Angle = c.Angle;
        ASSERT_EQ(f.Layout(u"1234", 0, nullptr, 100, 200), 0);
        EXPECT_EQ(f.P.Origin, c.Origin) << c.Angle;
    }
}

TEST(Layout, PrepareHookChangesTheTextThatIsMeasured) {
    LayoutFixture f;
    f.Symbology.OnText = [](TCanvas*, TDrawTextStep Step, TBarcodeSettings&, TBarcodeParameters& p, bool&,
                            TPoint&, TPoint&) {
        // The text "12" measures 2 x 6 + 1 x 2 = 14.
        if (Step == dtsPrepare) p.Text = u"12";
    };
    // Settings() returns defaults, so Module and DisplayText must be set again after rebuilding.
    f.Settings = f.Symbology.Settings();
    f.Settings.Module = 2;
    f.Settings.DisplayText = dtBarcode;
    ASSERT_EQ(f.Layout(), 0);
    EXPECT_EQ(f.P.Text_Width, 14);

    // This second hook needs no rebuild, because DoDrawText reads OnText on each call. An empty
    // text measures 0 x 0.
    f.Symbology.OnText = [](TCanvas*, TDrawTextStep Step, TBarcodeSettings&, TBarcodeParameters& p, bool&,
                            TPoint&, TPoint&) {
        if (Step == dtsPrepare) p.Text.clear();
    };
    ASSERT_EQ(f.Layout(), 0);
    EXPECT_EQ(f.P.Text_Width, 0);
    EXPECT_EQ(f.P.Text_Height, 0);
}

TEST(Layout, MeasureBarcodeGivesTheRotatedBoundingBox) {
    LayoutFixture f;
    f.Settings.DisplayText = dtNone;
    f.Settings.Angle = 90;
    int32_t tw = 0, th = 0, sw = 0, sh = 0;
    ASSERT_EQ(MeasureBarcode(tw, th, sw, sh, &f.Canvas, Text(u"1234"), f.Settings, 0, 0, 0), 0);
    // sw and sh stay the unrotated 46 x 60, while tw and th are 61 and 47, one more than the
    // swapped sides.
    EXPECT_EQ(sw, 46);
    EXPECT_EQ(sh, 60);
    EXPECT_EQ(tw, 61);
    EXPECT_EQ(th, 47);
}

// ---- Rendering on the recording canvas ----

namespace {

// Returns the points of the last polygon recorded before the first call of Kind. The result is
// empty when no polygon precedes that call, and it is the last polygon overall when Kind never
// occurs. The tests use it to find the box cleared under the text.
std::vector<TPoint> LastPolygonBefore(const TRecordingCanvas& Canvas, TCanvasCallKind Kind) {
    std::vector<TPoint> last;
    for (const TCanvasCall& call : Canvas.Calls) {
        if (call.Kind == Kind) break;
        if (call.Kind == ccPolygon) last = call.Points;
    }
    return last;
}

// Lists the corners from the top-left, going right and then down, with inclusive pixel
// coordinates.
std::vector<TPoint> Box(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
    return {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}};
}

} // namespace

TEST(Rendering, TextClearBoxForInAndOutPositions) {
    struct Case {
        TTextPosition Position;
        TTextAlignment Alignment;
        std::vector<TPoint> Box;
    };
    // Text 30 wide at 13 (centred), spacing S = 2, total 46 x 60, text 10 high at the bottom.
    const Case cases[] = {
        {tpBottomIn, taCenter, Box(11, 50, 44, 59)},  {tpBottomOut, taCenter, Box(0, 50, 45, 59)},
        {tpTopIn, taLeft, Box(20, 0, 49, 9)},         {tpBottomIn, taRight, Box(4, 50, 35, 59)},
        {tpBottomIn, taJustify, Box(20, 50, 35, 59)}, {tpBottomIn, taJustifyQuietZone, Box(0, 50, 45, 59)},
        {tpBottomIn, taCustom, Box(0, 50, 45, 59)},
    };
    // A centred box adds S on both sides: 13 - 2 = 11 to 13 + 29 + 2 = 44. Right alignment adds it
    // only on the left: 6 - 2 = 4 to 35. Left alignment stops at 49, the last column of the
    // 50-wide total. Justify covers the bar columns 20..35. Out positions, justify over the quiet
    // zones, and custom alignment clear the full 0..45.
    for (const Case& c : cases) {
        LayoutFixture f;
        f.Settings.TextPosition = c.Position;
        f.Settings.TextAlignment = c.Alignment;
        ASSERT_EQ(DrawBarcode(&f.Canvas, Text(u"1234"), 0, 0, clBlack, clWhite, clRed, f.Settings, 0, 0, 0,
                              nullptr),
                  0);
        EXPECT_EQ(LastPolygonBefore(f.Canvas, ccTextOut), c.Box)
            << int(c.Position) << "/" << int(c.Alignment);
    }
}

TEST(Rendering, TextIsClearedInTheBackColourAndDrawnOnce) {
    LayoutFixture f;
    ASSERT_EQ(
        DrawBarcode(&f.Canvas, Text(u"1234"), 0, 0, clBlack, clWhite, clRed, f.Settings, 0, 0, 0, nullptr),
        0);
    const auto texts = f.Canvas.CallsOf(ccTextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Text, u"1234");
    EXPECT_EQ(texts[0]->Points[0], (TPoint{13, 50}));
    // Each advance is the 6-pixel character plus the 2-unit spacing; the last character has no gap
    // after it.
    EXPECT_EQ(texts[0]->Dx, (std::vector<int32_t>{8, 8, 8, 6}));
    EXPECT_EQ(texts[0]->BkMode, bkTransparent);
    const auto polygons = f.Canvas.CallsOf(ccPolygon);
    // The last polygon is filled with the third colour argument, clRed, not with the bar or space
    // colour.
    EXPECT_EQ(polygons.back()->Brush.Color, clRed);
    // The symbology's DoDrawBarcode hook runs once per DrawBarcode call.
    EXPECT_EQ(f.Symbology.DrawBarcodeCalls, 1);
}

TEST(Rendering, HookCanKeepTheBarsUnderTheTextOrSuppressTheText) {
    // Setting Proceed to false at dtsClear drops only the clear box. At dtsPrint the box is still
    // drawn, but no text is printed.
    for (TDrawTextStep suppressed : {dtsClear, dtsPrint}) {
        LayoutFixture f;
        f.Symbology.OnText = [suppressed](TCanvas*, TDrawTextStep Step, TBarcodeSettings&,
                                          TBarcodeParameters&, bool& Proceed, TPoint&, TPoint&) {
            if (Step == suppressed) Proceed = false;
        };
        f.Settings = f.Symbology.Settings();
        f.Settings.Module = 2;
        f.Settings.DisplayText = dtBarcode;
        ASSERT_EQ(DrawBarcode(&f.Canvas, Text(u"1234"), 0, 0, clBlack, clWhite, clRed, f.Settings, 0, 0, 0,
                              nullptr),
                  0);
        const auto texts = f.Canvas.CallsOf(ccTextOut);
        const auto polygons = f.Canvas.CallsOf(ccPolygon);
        // Background + 8 elements, plus the clear box unless suppressed.
        EXPECT_EQ(polygons.size(), suppressed == dtsClear ? 9u : 10u);
        ASSERT_EQ(texts.size(), suppressed == dtsPrint ? 0u : 1u);
        if (!texts.empty()) {
            EXPECT_EQ(texts[0]->Text, u"1234");
        }
    }
}

TEST(Rendering, HeightModulatedBarsMakeRoomForTheText) {
    LayoutFixture f;
    f.Settings.HeightModulated = true;
    f.Settings.TextPosition = tpTopOut;
    f.Settings.TextVSpacing = 1;
    f.Symbology.LeftSpacing = f.Symbology.RightSpacing = 0;
    f.Settings.TextAlignment = taJustify;
    ASSERT_EQ(
        DrawBarcode(&f.Canvas, Text(u"1234"), 0, 0, clBlack, clWhite, clWhite, f.Settings, 0, 0, 0, nullptr),
        0);
    // Text band T = 10 + 1 x 2 = 12; bars 60 - 12 - 1 = 47 high from row 12.
    const auto polygons = f.Canvas.CallsOf(ccPolygon);
    ASSERT_GE(polygons.size(), 2u);
    // Polygon 0 is the background. The first bar spans columns 0..1 at module 2 and rows 12..58,
    // because 12 + 47 - 1 = 58.
    EXPECT_EQ(polygons[1]->Points, (std::vector<TPoint>{{0, 12}, {0, 58}, {1, 58}, {1, 12}}));
    // The top band is cleared over the full width.
    EXPECT_EQ(LastPolygonBefore(f.Canvas, ccTextOut), Box(0, 0, 15, 11));
}

TEST(Rendering, DrawingRestoresPenBrushAndBackgroundMode) {
    LayoutFixture f;
    f.Canvas.Pen = TPen{0x123456, 3, psSolid, pmCopy};
    f.Canvas.Brush = TBrush{0x654321, bsClear};
    f.Canvas.SetBkMode(bkTransparent);
    ASSERT_EQ(
        DrawBarcode(&f.Canvas, Text(u"1234"), 0, 0, clBlack, clWhite, clRed, f.Settings, 0, 0, 0, nullptr),
        0);
    // The pen, brush and background mode set before drawing come back unchanged, so callers need
    // not save them.
    EXPECT_EQ(f.Canvas.Pen, (TPen{0x123456, 3, psSolid, pmCopy}));
    EXPECT_EQ(f.Canvas.Brush, (TBrush{0x654321, bsClear}));
    EXPECT_EQ(f.Canvas.GetBkMode(), bkTransparent);
}

TEST(Justify, SpreadsTextOverTheWidth) {
    TRecordingCanvas canvas;
    int32_t start = 0;
    std::vector<int32_t> dx(4);
    // 4 characters (24 wide) over 40: slack 15 over 3 gaps = 5 each.
    JustifyText(canvas, u"1234", 10, 40, 0, start, dx, 1.0);
    // In mode 0 the run starts at the left edge. Each dx entry is an advance, 6 + 5 = 11, and the
    // last entry is 0.
    EXPECT_EQ(start, 10);
    EXPECT_EQ(dx, (std::vector<int32_t>{11, 11, 11, 0}));
    // Slack 16: gap Round(5.33) = 5 and the remainder 1 goes to the first gap.
    JustifyText(canvas, u"1234", 10, 41, 0, start, dx, 1.0);
    EXPECT_EQ(dx, (std::vector<int32_t>{12, 11, 11, 0}));
    // One character is centred.
    std::vector<int32_t> one(1);
    JustifyText(canvas, u"1", 10, 40, 0, start, one, 1.0);
    EXPECT_EQ(start, 10 + (40 - 6 - 1) / 2);
    // Modes 1 to 3 keep whole gaps and centre, right-align or left-align the run.
    JustifyText(canvas, u"1234", 10, 41, 1, start, dx, 1.0);
    // Whole gaps of 5 use 15 of the slack, and mode 1 halves the 2 left over, so the run starts at
    // 11.
    EXPECT_EQ(start, 10 + (41 - 24 - 15) / 2);
    JustifyText(canvas, u"1234", 10, 41, 2, start, dx, 1.0);
    EXPECT_EQ(start, 10 + 41 - 24 - 15 - 1);
    JustifyText(canvas, u"1234", 10, 41, 3, start, dx, 1.0);
    EXPECT_EQ(start, 10);
}

TEST(MapMode, SavedForcedToTextAndRestored) {
    TRecordingCanvas canvas;
    canvas.SetMapMode(MM_ANISOTROPIC);
    canvas.SetWindowExt({100, 200});
    canvas.SetViewportExt({300, 400});
    TMapModeState state;
    // Saving records the map mode and both extents and switches to MM_TEXT. Restoring puts all
    // three back, even after the extents were changed in between.
    SaveMapMode(canvas, state);
    EXPECT_EQ(canvas.GetMapMode(), MM_TEXT);
    canvas.SetWindowExt({1, 1});
    RestoreMapMode(canvas, state);
    EXPECT_EQ(canvas.GetMapMode(), MM_ANISOTROPIC);
    EXPECT_EQ(canvas.GetWindowExt(), (TSize{100, 200}));
    EXPECT_EQ(canvas.GetViewportExt(), (TSize{300, 400}));
}
