// Symbol rendering: background, elements and human-readable text in the rotated frame,
// and printing at millimetre positions and sizes.
#include "barcode/core/pCore1D.h"

#include "barcode/core/pCanvasState.h"
#include "barcode/core/pSymbolLimits.h"
#include "platform/Printer.h"

#include <algorithm>
#include <vector>

namespace stavora {

namespace {

void NarrowToKind(TElementKind Kind, int32_t& Y, int32_t& H) {
    switch (Kind) {
    case ekShortBar:
        Y += (3 * H) / 5;
        H -= (3 * H) / 5;
        break;
    case ekAscender:
        H = (2 * H) / 3;
        break;
    case ekTracker:
        Y += H / 3;
        H = H / 3;
        break;
    case ekDescender:
        Y += H / 3;
        H -= H / 3;
        break;
    case ekUpperHalf:
        H = H / 2;
        break;
    case ekLowerHalf:
        Y += H / 2;
        H -= H / 2;
        break;
    default:
        break;
    }
}

bool IsTop(TTextPosition Position) {
    return Position == tpTopIn || Position == tpTopOut;
}

// The frame rectangle (inclusive) cleared behind the text.
void TextClearRect(const TBarcodeSettings& Settings, const TBarcodeParameters& P, TPoint& LeftTop,
                   TPoint& RightBottom) {
    const int32_t S = Settings.TextHSpacing * Settings.Module;
    const int32_t V = Settings.TextVSpacing * Settings.Module;
    const bool outside = Settings.TextPosition == tpTopOut || Settings.TextPosition == tpBottomOut;
    int32_t x0 = 0, x1 = P.Total_Width - 1;
    if (!outside && Settings.TextAlignment != taCustom) {
        switch (Settings.TextAlignment) {
        case taLeft:
        case taLeftQuietZone:
            x0 = P.Text_H_Offset;
            x1 = std::min(P.Text_H_Offset + P.Text_Width + S, P.Total_Width) - 1;
            break;
        case taCenter:
        case taCenterQuietZone:
            x0 = std::max(0, P.Text_H_Offset - S);
            x1 = std::min(P.Text_H_Offset + P.Text_Width + S, P.Total_Width) - 1;
            break;
        case taRight:
        case taRightQuietZone:
            x0 = std::max(0, P.Text_H_Offset - S);
            x1 = P.Text_H_Offset + P.Text_Width - 1;
            break;
        case taJustify:
            x0 = P.Symbol_H_Offset + P.LeftQuietZone_Width;
            x1 = x0 + P.Lines_Width - 1;
            break;
        case taJustifyQuietZone:
            x0 = P.Symbol_H_Offset;
            x1 = x0 + P.Symbol_Width - 1;
            break;
        default:
            break;
        }
    }
    int32_t y0, y1;
    if (IsTop(Settings.TextPosition)) {
        y0 = 0;
        y1 = std::min(P.Text_Height + V, P.Total_Height) - 1;
    } else {
        y0 = std::max(0, P.Total_Height - P.Text_Height - V);
        y1 = P.Total_Height - 1;
    }
    LeftTop = {x0, y0};
    RightBottom = {x1, y1};
}

} // namespace

int32_t DrawBarcode(TCanvas* Canvas, const TBarcodeText& BarcodeText, int32_t Left, int32_t Top,
                    TColor BarColor, TColor SpaceColor, TColor TextBackColor, TBarcodeSettings& Settings,
                    int32_t BarHeight, int32_t HDPI, int32_t VDPI, PCustomRotation CustomRotation) {
    TBarcodeParameters P;
    const int32_t result =
        CalculateLayout(Canvas, BarcodeText, Settings, P, Left, Top, BarHeight, HDPI, VDPI, CustomRotation);
    if (result != rcSuccess || !Canvas || P.Data.empty()) return result;

    TCanvasStateGuard state(*Canvas);
    if (!CustomRotation) ClearBackground(*Canvas, P, SpaceColor, 0, true); // a composite clears its own

    // Height-modulated bars make room for the text instead of being covered by it.
    int32_t barTop = 0;
    int32_t barHeight = P.Symbol_Height;
    if (Settings.HeightModulated && !P.Text.empty()) {
        const int32_t textBand = P.Text_Height + Settings.TextVSpacing * Settings.Module;
        barHeight = std::max(0, P.Symbol_Height - textBand - 1);
        if (IsTop(Settings.TextPosition)) barTop = textBand;
    }
    if (barHeight > 0) DrawElements(*Canvas, BarColor, SpaceColor, Settings, P, barTop, barHeight);
    if (!P.Text.empty()) DrawBarcodeText(*Canvas, TextBackColor, Settings, P);
    if (Settings.DoDrawBarcode) Settings.DoDrawBarcode(Canvas, Settings, P);
    return result;
}

void ClearBackground(TCanvas& Canvas, const TBarcodeParameters& P, TColor Color, int32_t Grow,
                     bool SetColor) {
    TCanvasStateGuard state(Canvas);
    SetFillColor(Canvas, SetColor ? Color : Canvas.Brush.Color);
    Canvas.SetBkMode(bkOpaque);
    RotatedPolygon(Canvas, {-Grow, -Grow}, {P.Total_Width + Grow - 1, -Grow},
                   {P.Total_Width + Grow - 1, P.Total_Height + Grow - 1}, {-Grow, P.Total_Height + Grow - 1},
                   P.Origin, P.Offset, P.Alpha, P.Canvas_DensityRate);
}

namespace {

// One row of elements from Left, Top frame units down, Height high; Index counts the
// pattern's codes for AdjustElement.
void DrawRow(TCanvas& Canvas, TColor BarColor, TColor SpaceColor, const TBarcodeSettings& Settings,
             const TBarcodeParameters& P, const TElementWidths& Widths, const String& Elements, int32_t Top,
             int32_t Height, int32_t& Index) {
    int32_t x = P.Symbol_H_Offset + P.LeftQuietZone_Width;
    for (const char16_t code : Elements) {
        ++Index;
        Canvas.SetBkMode(bkOpaque);
        int32_t w = 0;
        TElementKind kind = ekSpace;
        DecodeElement(Widths, code, w, kind);
        int32_t h = Height;
        int32_t y = P.Symbol_V_Offset + Top;
        const bool spaceKind = kind == ekSpace || kind == ekCappedSpace;
        TColor color = spaceKind ? SpaceColor : BarColor;
        NarrowToKind(kind, y, h);
        if (Settings.AdjustElement) Settings.AdjustElement(Index, kind, color, x, y, w, h);

        if (kind == ekCappedSpace || kind == ekNotchedBar) {
            // First the whole height in the plain opposite colour, then the body below one module.
            SetFillColor(Canvas, kind == ekCappedSpace ? BarColor : SpaceColor);
            RotatedRect(Canvas, x, y, w, h, P.Origin, P.Offset, P.Alpha, P.Canvas_DensityRate);
            h -= Settings.Module;
            y += Settings.Module;
        }
        SetFillColor(Canvas, color);
        RotatedRect(Canvas, x, y, w, h, P.Origin, P.Offset, P.Alpha, P.Canvas_DensityRate);
        x += w;
    }
}

} // namespace

void DrawElements(TCanvas& Canvas, TColor BarColor, TColor SpaceColor, const TBarcodeSettings& Settings,
                  const TBarcodeParameters& P, int32_t Top, int32_t Height) {
    const TElementWidths widths = InitElementWidths(Settings.Module, Settings.Ratio);
    const std::vector<TPatternRow> rows = SplitPatternRows(P.Data);
    std::vector<int32_t> tops, heights;
    LayoutPatternRows(rows, Height, Settings.Module, tops, heights);
    int32_t index = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        // AdjustElement counts the elements of all rows, headers left out.
        if (heights[r] <= 0) {
            index += int32_t(rows[r].Elements.size());
            continue;
        }
        DrawRow(Canvas, BarColor, SpaceColor, Settings, P, widths, rows[r].Elements, Top + tops[r],
                heights[r], index);
    }
}

void DrawBarcodeText(TCanvas& Canvas, TColor BackColor, TBarcodeSettings& Settings, TBarcodeParameters& P) {
    TCanvasStateGuard state(Canvas);
    SetFillColor(Canvas, BackColor);
    const TFont& font = Settings.TextFont ? *Settings.TextFont : Canvas.Font();
    const TDeviceFont previous = Canvas.SelectFont(MakeDeviceFont(font, P.Canvas_VDPI, Settings.Angle));

    TPoint leftTop, rightBottom;
    TextClearRect(Settings, P, leftTop, rightBottom);
    Canvas.SetBkMode(bkOpaque);
    bool proceed = true;
    int32_t* noAdvances = nullptr;
    if (Settings.DoDrawText)
        Settings.DoDrawText(&Canvas, dtsClear, Settings, P, proceed, leftTop, rightBottom, noAdvances);
    if (proceed)
        RotatedPolygon(Canvas, leftTop, {rightBottom.x, leftTop.y}, rightBottom, {leftTop.x, rightBottom.y},
                       P.Origin, P.Offset, P.Alpha, P.Canvas_DensityRate);

    Canvas.Brush.Color = BackColor;
    TPoint position{P.Text_H_Offset, P.Text_V_Offset};
    const size_t n = P.Text.size();
    std::vector<int32_t> dx(n, 0);
    switch (Settings.TextAlignment) {
    case taJustify:
    case taCustom:
        JustifyText(Canvas, P.Text, P.Symbol_H_Offset + P.LeftQuietZone_Width, P.Lines_Width, 0, position.x,
                    dx, P.Canvas_HTextRate);
        break;
    case taJustifyQuietZone:
        JustifyText(Canvas, P.Text, P.Symbol_H_Offset, P.Symbol_Width, 0, position.x, dx, P.Canvas_HTextRate);
        break;
    default: {
        Canvas.SetTextCharacterExtra(0);
        const int32_t gap = Round(Settings.TextCSpacing * Settings.Module / P.Canvas_HTextRate);
        for (size_t k = 0; k < n; ++k)
            dx[k] = SaturateToInt32(int64_t(Canvas.TextWidth(P.Text.substr(k, 1))) + (k + 1 < n ? gap : 0));
        break;
    }
    }

    Canvas.SetBkMode(bkTransparent);
    Canvas.SetTextColor(ColorToRGB(font.Color()));
    proceed = true;
    int32_t* advances = dx.data();
    if (Settings.DoDrawText)
        Settings.DoDrawText(&Canvas, dtsPrint, Settings, P, proceed, position, rightBottom, advances);
    if (proceed)
        RotatedTextOut(Canvas, P.Text, position, P.Origin, P.Offset, P.Alpha, P.Canvas_DensityRate, dx);
    Canvas.SelectFont(previous);
}

void JustifyText(TCanvas& Canvas, const String& Text, int32_t X, int32_t Width, uint8_t Mode, int32_t& StartX,
                 std::span<int32_t> Dx, double HTextRate) {
    std::fill(Dx.begin(), Dx.end(), 0);
    Canvas.SetTextCharacterExtra(0);
    // Widths from a device and a rate may be anything: the sums are formed in 64 bits.
    const int64_t w = Canvas.TextWidth(Text);
    const int64_t room = Round(Width / HTextRate);
    const int64_t n = int64_t(Text.size());
    if (n < 2) {
        StartX = SaturateToInt32(X + (room - w - 1) / 2);
        return;
    }
    const int64_t slack = room - w - 1;
    const int64_t gap = Mode == 0 ? Round(double(slack) / (n - 1)) : slack / (n - 1);
    const int64_t last = std::min<int64_t>(n - 1, int64_t(Dx.size()));
    for (int64_t k = 0; k < last; ++k)
        Dx[size_t(k)] = SaturateToInt32(Canvas.TextWidth(Text.substr(size_t(k), 1)) + gap);
    switch (Mode) {
    case 0: {
        // The rounding remainder goes one unit at a time to the first gaps.
        const int64_t r = slack - gap * (n - 1);
        const int32_t step = r < 0 ? -1 : 1;
        for (int64_t k = 0; k < std::min(r < 0 ? -r : r, last); ++k)
            Dx[size_t(k)] = SaturateToInt32(int64_t(Dx[size_t(k)]) + step);
        StartX = X;
        break;
    }
    case 1:
        StartX = SaturateToInt32(X + (room - w - gap * (n - 1)) / 2);
        break;
    case 2:
        StartX = SaturateToInt32(X + room - w - gap * (n - 1) - 1);
        break;
    default:
        StartX = X;
        break;
    }
}

void SaveMapMode(TCanvas& Canvas, TMapModeState& State) {
    State.Mode = Canvas.GetMapMode();
    if (State.Mode == MM_ISOTROPIC || State.Mode == MM_ANISOTROPIC) {
        State.WindowExt = Canvas.GetWindowExt();
        State.ViewportExt = Canvas.GetViewportExt();
    }
    if (State.Mode != MM_TEXT) Canvas.SetMapMode(MM_TEXT);
}

void RestoreMapMode(TCanvas& Canvas, const TMapModeState& State) {
    if (State.Mode == MM_TEXT) return;
    Canvas.SetMapMode(State.Mode);
    if (State.Mode == MM_ISOTROPIC || State.Mode == MM_ANISOTROPIC) {
        Canvas.SetWindowExt(State.WindowExt);
        Canvas.SetViewportExt(State.ViewportExt);
    }
}

int32_t PrintBarcode(const TBarcodeText& BarcodeText, double Module, double Left, double Top, TColor BarColor,
                     TColor SpaceColor, TColor TextBackColor, TBarcodeSettings& Settings, double BarcodeWidth,
                     double BarcodeHeight) {
    TCanvas& canvas = Printer().Canvas();
    TMapModeState mapMode;
    SaveMapMode(canvas, mapMode);
    const int32_t hdpi = GetPrinterDPI(true);
    const int32_t vdpi = GetPrinterDPI(false);

    int32_t result = rcSuccess;
    const int32_t module =
        PrintedModulePixels(BarcodeText, Settings, Module, BarcodeWidth, BarcodeHeight, hdpi, vdpi, result);

    if (result == rcSuccess) {
        Settings.Module = module;
        // A positive height enters the frame unscaled: it is given in horizontal units.
        result = DrawBarcode(&canvas, BarcodeText, MillimetersToPixelsX(Left, hdpi),
                             MillimetersToPixelsY(Top, vdpi), BarColor, SpaceColor, TextBackColor, Settings,
                             SaturateToInt32(-int64_t(MillimetersToPixelsX(BarcodeHeight, hdpi))), hdpi, vdpi,
                             nullptr);
    }
    RestoreMapMode(canvas, mapMode);
    return result;
}

} // namespace stavora
