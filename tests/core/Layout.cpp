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
    FixtureSymbology symbology;
    TRecordingCanvas canvas;
    TBarcodeSettings settings;
    TBarcodeParameters p;

    LayoutFixture() {
        symbology.LeftSpacing = 10;
        symbology.RightSpacing = 5;
        settings = symbology.Settings();
        settings.Module = 2;
        settings.DisplayText = dtBarcode;
    }
    int32_t Layout(const String& text = u"1234", int32_t barHeight = 0, TCanvas* on = nullptr,
                   int32_t left = 0, int32_t top = 0) {
        return CalculateLayout(on ? on : &canvas, Text(text), settings, p, left, top, barHeight, 0, 0,
                               nullptr);
    }
};

} // namespace

TEST(Layout, QuietZonesTextAndBoxForEveryAlignment) {
    struct Case {
        TTextAlignment alignment;
        int32_t textLeft;
        int32_t totalWidth;
    };
    const Case cases[] = {
        {taLeft, 20, 50},           {taCenter, 13, 46},          {taRight, 6, 46},
        {taJustify, 20, 46},        {taLeftQuietZone, 0, 46},    {taCenterQuietZone, 8, 46},
        {taRightQuietZone, 16, 46}, {taJustifyQuietZone, 0, 46}, {taCustom, 0, 46},
    };
    for (const Case& c : cases) {
        LayoutFixture f;
        f.settings.TextAlignment = c.alignment;
        f.settings.TextPosition = tpBottomOut;
        ASSERT_EQ(f.Layout(), 0);
        EXPECT_EQ(f.p.Lines_Width, 16);
        EXPECT_EQ(f.p.LeftQuietZone_Width, 20);
        EXPECT_EQ(f.p.RightQuietZone_Width, 10);
        EXPECT_EQ(f.p.Symbol_Width, 46);
        EXPECT_EQ(f.p.Text_Width, 30);
        EXPECT_EQ(f.p.Text_Height, 10);
        EXPECT_EQ(f.p.Text_H_Offset, c.textLeft) << int(c.alignment);
        EXPECT_EQ(f.p.Text_V_Offset, 50) << int(c.alignment);
        EXPECT_EQ(f.p.Total_Width, c.totalWidth) << int(c.alignment);
        EXPECT_EQ(f.p.Total_Height, 60);
        EXPECT_EQ(f.p.Text, u"1234");
    }
}

TEST(Layout, TextWiderThanTheSymbolShiftsTheSymbolRight) {
    LayoutFixture f;
    f.symbology.LeftSpacing = f.symbology.RightSpacing = 0;
    f.settings.TextAlignment = taCenter;
    ASSERT_EQ(f.Layout(), 0);
    EXPECT_EQ(f.p.Symbol_H_Offset, 7);
    EXPECT_EQ(f.p.Text_H_Offset, 0);
    EXPECT_EQ(f.p.Total_Width, 30);
}

TEST(Layout, TextHigherThanTheBarsMovesTheSymbolDown) {
    LayoutFixture f;
    f.settings.TextPosition = tpBottomIn;
    ASSERT_EQ(f.Layout(u"1234", -6), 0);
    EXPECT_EQ(f.p.Symbol_Height, 6);
    EXPECT_EQ(f.p.Symbol_V_Offset, 4);
    EXPECT_EQ(f.p.Text_V_Offset, 0);
    EXPECT_EQ(f.p.Total_Height, 10);
    f.settings.TextPosition = tpTopOut;
    ASSERT_EQ(f.Layout(u"1234", -6), 0);
    EXPECT_EQ(f.p.Symbol_V_Offset, 0);
    EXPECT_EQ(f.p.Text_V_Offset, 0);
    EXPECT_EQ(f.p.Total_Height, 10);
}

TEST(Layout, WithoutACanvasNoTextIsMeasured) {
    LayoutFixture f;
    ASSERT_EQ(CalculateLayout(nullptr, Text(u"1234"), f.settings, f.p, 0, 0, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(f.p.Text, u"1234");
    EXPECT_EQ(f.p.Text_Width, 0);
    EXPECT_EQ(f.p.Text_Height, 0);
    EXPECT_EQ(f.p.Total_Width, f.p.Symbol_Width);
    EXPECT_EQ(f.p.Canvas_HDPI, 1);
    EXPECT_EQ(f.p.Canvas_VDPI, 1);
}

TEST(Layout, BarHeightInDeviceRowsAndFrameUnits) {
    LayoutFixture f;
    f.settings.DisplayText = dtNone;
    f.canvas.SetResolution(600, 300);
    ASSERT_EQ(f.Layout(u"1234", 50), 0);
    EXPECT_EQ(f.p.Symbol_Height, 100); // 50 device rows at half the horizontal resolution
    ASSERT_EQ(f.Layout(u"1234", -50), 0);
    EXPECT_EQ(f.p.Symbol_Height, 50);
    ASSERT_EQ(f.Layout(u"1234", 0), 0);
    EXPECT_EQ(f.p.Symbol_Height, 60); // Height (30) x Module (2)
}

TEST(Layout, ResultCodesStopTheLayout) {
    LayoutFixture f;
    EXPECT_EQ(f.Layout(u""), rcInvalidLength);
    EXPECT_EQ(f.Layout(u"12A4"), 3);
    f.settings.Ratio = -1;
    EXPECT_EQ(f.Layout(), rcFailure);
    f.settings.Ratio = 2;
    f.settings.Module = 0; // only negative values fail: a symbol of width 0
    EXPECT_EQ(f.Layout(), 0);
    EXPECT_EQ(f.p.Lines_Width, 0);
}

TEST(Layout, ADeviceWithoutAResolutionFallsBackInsteadOfDividingByZero) {
    LayoutFixture f;
    f.canvas.SetResolution(0, 0);
    ASSERT_EQ(f.Layout(u"1234", 50), 0);
    EXPECT_GT(f.p.Canvas_HDPI, 0);
    EXPECT_EQ(f.p.Canvas_DensityRate, 1.0);
    f.canvas.SetResolution(300, 0);
    ASSERT_EQ(f.Layout(u"1234", 50), 0);
    EXPECT_EQ(f.p.Canvas_VDPI, 300);
}

TEST(Layout, OriginForEachAngleClass) {
    struct Case {
        int32_t angle;
        TPoint origin;
    };
    // Total box 46 x 60 at (100, 200).
    const Case cases[] = {
        {0, {100, 200}}, {90, {100, 200 + 46 - 1}}, {180, {100 + 45, 200 + 59}}, {270, {100 + 59, 200}}};
    for (const Case& c : cases) {
        LayoutFixture f;
        f.settings.DisplayText = dtNone;
        f.settings.Angle = c.angle;
        ASSERT_EQ(f.Layout(u"1234", 0, nullptr, 100, 200), 0);
        EXPECT_EQ(f.p.Origin, c.origin) << c.angle;
    }
}

TEST(Layout, PrepareHookChangesTheTextThatIsMeasured) {
    LayoutFixture f;
    f.symbology.OnText = [](TCanvas*, TDrawTextStep step, TBarcodeSettings&, TBarcodeParameters& p, bool&,
                            TPoint&, TPoint&) {
        if (step == dtsPrepare) p.Text = u"12";
    };
    f.settings = f.symbology.Settings();
    f.settings.Module = 2;
    f.settings.DisplayText = dtBarcode;
    ASSERT_EQ(f.Layout(), 0);
    EXPECT_EQ(f.p.Text_Width, 14);

    f.symbology.OnText = [](TCanvas*, TDrawTextStep step, TBarcodeSettings&, TBarcodeParameters& p, bool&,
                            TPoint&, TPoint&) {
        if (step == dtsPrepare) p.Text.clear();
    };
    ASSERT_EQ(f.Layout(), 0);
    EXPECT_EQ(f.p.Text_Width, 0);
    EXPECT_EQ(f.p.Text_Height, 0);
}

TEST(Layout, MeasureBarcodeGivesTheRotatedBoundingBox) {
    LayoutFixture f;
    f.settings.DisplayText = dtNone;
    f.settings.Angle = 90;
    int32_t tw = 0, th = 0, sw = 0, sh = 0;
    ASSERT_EQ(MeasureBarcode(tw, th, sw, sh, &f.canvas, Text(u"1234"), f.settings, 0, 0, 0), 0);
    EXPECT_EQ(sw, 46);
    EXPECT_EQ(sh, 60);
    EXPECT_EQ(tw, 61);
    EXPECT_EQ(th, 47);
}

// ---- Rendering on the recording canvas ----

namespace {

std::vector<TPoint> LastPolygonBefore(const TRecordingCanvas& canvas, TCanvasCallKind kind) {
    std::vector<TPoint> last;
    for (const TCanvasCall& call : canvas.Calls) {
        if (call.Kind == kind) break;
        if (call.Kind == ccPolygon) last = call.Points;
    }
    return last;
}

std::vector<TPoint> Box(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

} // namespace

TEST(Rendering, TextClearBoxForInAndOutPositions) {
    struct Case {
        TTextPosition position;
        TTextAlignment alignment;
        std::vector<TPoint> box;
    };
    // Text 30 wide at 13 (centred), spacing S = 2, total 46 x 60, text 10 high at the bottom.
    const Case cases[] = {
        {tpBottomIn, taCenter, Box(11, 50, 44, 59)},  {tpBottomOut, taCenter, Box(0, 50, 45, 59)},
        {tpTopIn, taLeft, Box(20, 0, 49, 9)},         {tpBottomIn, taRight, Box(4, 50, 35, 59)},
        {tpBottomIn, taJustify, Box(20, 50, 35, 59)}, {tpBottomIn, taJustifyQuietZone, Box(0, 50, 45, 59)},
        {tpBottomIn, taCustom, Box(0, 50, 45, 59)},
    };
    for (const Case& c : cases) {
        LayoutFixture f;
        f.settings.TextPosition = c.position;
        f.settings.TextAlignment = c.alignment;
        ASSERT_EQ(DrawBarcode(&f.canvas, Text(u"1234"), 0, 0, clBlack, clWhite, clRed, f.settings, 0, 0, 0,
                              nullptr),
                  0);
        EXPECT_EQ(LastPolygonBefore(f.canvas, ccTextOut), c.box)
            << int(c.position) << "/" << int(c.alignment);
    }
}

TEST(Rendering, TextIsClearedInTheBackColourAndDrawnOnce) {
    LayoutFixture f;
    ASSERT_EQ(
        DrawBarcode(&f.canvas, Text(u"1234"), 0, 0, clBlack, clWhite, clRed, f.settings, 0, 0, 0, nullptr),
        0);
    const auto texts = f.canvas.CallsOf(ccTextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Text, u"1234");
    EXPECT_EQ(texts[0]->Points[0], (TPoint{13, 50}));
    EXPECT_EQ(texts[0]->Dx, (std::vector<int32_t>{8, 8, 8, 6}));
    EXPECT_EQ(texts[0]->BkMode, bkTransparent);
    const auto polygons = f.canvas.CallsOf(ccPolygon);
    EXPECT_EQ(polygons.back()->Brush.Color, clRed);
    EXPECT_EQ(f.symbology.DrawBarcodeCalls, 1);
}

TEST(Rendering, HookCanKeepTheBarsUnderTheTextOrSuppressTheText) {
    for (TDrawTextStep suppressed : {dtsClear, dtsPrint}) {
        LayoutFixture f;
        f.symbology.OnText = [suppressed](TCanvas*, TDrawTextStep step, TBarcodeSettings&,
                                          TBarcodeParameters&, bool& proceed, TPoint&, TPoint&) {
            if (step == suppressed) proceed = false;
        };
        f.settings = f.symbology.Settings();
        f.settings.Module = 2;
        f.settings.DisplayText = dtBarcode;
        ASSERT_EQ(DrawBarcode(&f.canvas, Text(u"1234"), 0, 0, clBlack, clWhite, clRed, f.settings, 0, 0, 0,
                              nullptr),
                  0);
        const auto texts = f.canvas.CallsOf(ccTextOut);
        const auto polygons = f.canvas.CallsOf(ccPolygon);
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
    f.settings.HeightModulated = true;
    f.settings.TextPosition = tpTopOut;
    f.settings.TextVSpacing = 1;
    f.symbology.LeftSpacing = f.symbology.RightSpacing = 0;
    f.settings.TextAlignment = taJustify;
    ASSERT_EQ(
        DrawBarcode(&f.canvas, Text(u"1234"), 0, 0, clBlack, clWhite, clWhite, f.settings, 0, 0, 0, nullptr),
        0);
    // Text band T = 10 + 1 x 2 = 12; bars 60 - 12 - 1 = 47 high from row 12.
    const auto polygons = f.canvas.CallsOf(ccPolygon);
    ASSERT_GE(polygons.size(), 2u);
    EXPECT_EQ(polygons[1]->Points, (std::vector<TPoint>{{0, 12}, {0, 58}, {1, 58}, {1, 12}}));
    // The top band is cleared over the full width.
    EXPECT_EQ(LastPolygonBefore(f.canvas, ccTextOut), Box(0, 0, 15, 11));
}

TEST(Rendering, DrawingRestoresPenBrushAndBackgroundMode) {
    LayoutFixture f;
    f.canvas.Pen = TPen{0x123456, 3, psSolid, pmCopy};
    f.canvas.Brush = TBrush{0x654321, bsClear};
    f.canvas.SetBkMode(bkTransparent);
    ASSERT_EQ(
        DrawBarcode(&f.canvas, Text(u"1234"), 0, 0, clBlack, clWhite, clRed, f.settings, 0, 0, 0, nullptr),
        0);
    EXPECT_EQ(f.canvas.Pen, (TPen{0x123456, 3, psSolid, pmCopy}));
    EXPECT_EQ(f.canvas.Brush, (TBrush{0x654321, bsClear}));
    EXPECT_EQ(f.canvas.GetBkMode(), bkTransparent);
}

TEST(Justify, SpreadsTextOverTheWidth) {
    TRecordingCanvas canvas;
    int32_t start = 0;
    std::vector<int32_t> dx(4);
    // 4 characters (24 wide) over 40: slack 15 over 3 gaps = 5 each.
    JustifyText(canvas, u"1234", 10, 40, 0, start, dx, 1.0);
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
    SaveMapMode(canvas, state);
    EXPECT_EQ(canvas.GetMapMode(), MM_TEXT);
    canvas.SetWindowExt({1, 1});
    RestoreMapMode(canvas, state);
    EXPECT_EQ(canvas.GetMapMode(), MM_ANISOTROPIC);
    EXPECT_EQ(canvas.GetWindowExt(), (TSize{100, 200}));
    EXPECT_EQ(canvas.GetViewportExt(), (TSize{300, 400}));
}
