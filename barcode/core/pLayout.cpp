// Symbol layout: validate, encode, measure quiet zones and text, and place every box of
// the symbol in its frame.
#include "barcode/core/pCore1D.h"

#include "barcode/core/pSymbolLimits.h"
#include "platform/Printer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace stavora {

namespace {

// Notes Message as the reason for refusing the symbol: true when there is one.
bool Refused(const std::string& Message) {
    // An empty message means the limits accept the value, so nothing is noted and the caller goes
    // on.
    if (Message.empty()) return false;
    NoteSymbolRefusal(Message);
    return true;
}

} // namespace

// Runs the component's checks in a fixed order (length, then the overall character limit, then
// each character) and returns the first code that is not rcSuccess; FindInvalidChar's own return
// value becomes the result.
int32_t ValidateBarcode(const TBarcodeText& BarcodeText, const TBarcodeSettings& Settings) {
    // Without a CheckLength operation, any length passes this step.
    if (Settings.CheckLength && !Settings.CheckLength(BarcodeText.Barcode, Settings.AutoCheckDigit))
        return rcInvalidLength;
    // Checking characters may cost as much as encoding: a text beyond every limit stops here.
    if (Refused(CharactersRefusal(BarcodeText.Barcode.size()))) return rcFailure;
    if (Settings.FindInvalidChar) return Settings.FindInvalidChar(BarcodeText, Settings.AutoCheckDigit);
    return rcSuccess;
}

// Turns the text into an element pattern and returns the pattern's width in horizontal units, or 0
// with Pattern empty; Result holds rcSuccess, the parser's code or rcFailure.
int32_t EncodePattern(const TBarcodeText& BarcodeText, int32_t Module, double Ratio, bool AutoCheckDigit,
                      const TParseBarcodeOp& ParseBarcode, const TEncodeOp& Encode, String& FullEncoded,
                      String& Pattern, int32_t& Result) {
    // Cleared first so that every early return leaves an empty pattern.
    Pattern.clear();
    Result = rcSuccess;
    // The widest element is twice the wide one; no symbol holds one beyond the side limit.
    const double widest = 2.0 * Module * std::max(Ratio, 1.0);
    // A Ratio below 1 is taken as 1 here, because W3 is at least twice the module. For example,
    // Module 10 and Ratio 3 give 60, which is compared with MaxSymbolSide; std::min keeps a huge
    // double from overflowing the int64 cast.
    if (widest > double(MaxSymbolSide) &&
        Refused(LengthRefusal("element width", int64_t(std::min(widest, 1e18))))) {
        Result = rcFailure;
        return 0;
    }
    // ParseBarcode may write an error code into Result, and Encode runs only when it leaves
    // rcSuccess.
    const String encodable = ParseBarcode(BarcodeText, FullEncoded, Result);
    if (Result == rcSuccess) Pattern = Encode(encodable, AutoCheckDigit, FullEncoded);
    // An empty pattern returns 0 with Result unchanged, so a parse failure keeps its own code.
    if (Pattern.empty()) return 0;
    // For a pattern with row headers, this width is the widest row's.
    const int32_t width = PatternWidth(Pattern, Module, Ratio);
    // Both the element count and the width must be within the limits; a refused pattern is cleared
    // so callers never draw it.
    if (Refused(ElementsRefusal(Pattern.size())) || Refused(LengthRefusal("pattern width", width))) {
        Result = rcFailure;
        Pattern.clear();
        return 0;
    }
    return width;
}

void MeasureQuietZones(const TGetQuietZonesOp& GetQuietZones, TCanvas* Canvas, TFont* Font,
                       const String& FullEncoded, int32_t& LeftWidth, int32_t& RightWidth,
                       int32_t& LeftSpacing, int32_t& RightSpacing, int32_t& LeftTextHeight,
                       int32_t& RightTextHeight, TDisplayText DisplayText, TTextAlignment TextAlignment,
                       int32_t Angle, int32_t ExtraFontSize, double DensityRate, int32_t VDPI) {
    // The text heights are not reset here; they keep whatever the caller passed until
    // GetQuietZones writes them.
    LeftWidth = RightWidth = LeftSpacing = RightSpacing = 0;
    if (!GetQuietZones) return;

    // Only custom alignment with displayed text and a canvas is measured in the quiet-zone font.
    // Every other case calls the component with density 1.0 and the canvas font left as it is.
    if (!Canvas || DisplayText == dtNone || TextAlignment != taCustom) {
        GetQuietZones(Canvas, Font, FullEncoded, DisplayText, TextAlignment, LeftWidth, RightWidth,
                      LeftSpacing, RightSpacing, LeftTextHeight, RightTextHeight, 1.0, VDPI, Angle);
        return;
    }

    // Texts in the quiet zones may use their own, smaller size.
    TFont quietFont(Font ? *Font : Canvas->Font());
    // ExtraFontSize replaces the size only when its magnitude is no larger than the font's. For
    // example, size 10 with extra 8 gives 8, but extra 12 keeps 10.
    if (ExtraFontSize != 0 && std::llabs(ExtraFontSize) <= std::llabs(quietFont.Size()))
        quietFont.SetSize(ExtraFontSize);
    // The device font is selected so the component's measurements on Canvas use the quiet-zone
    // font.
    const TDeviceFont previous = Canvas->SelectFont(MakeDeviceFont(quietFont, VDPI, Angle));
    GetQuietZones(Canvas, &quietFont, FullEncoded, DisplayText, TextAlignment, LeftWidth, RightWidth,
                  LeftSpacing, RightSpacing, LeftTextHeight, RightTextHeight, DensityRate, VDPI, Angle);
    // The previous font is put back so later text measurement is not affected.
    Canvas->SelectFont(previous);
}

namespace {

// The resolution of one axis: the caller's, else the device's, else 1 without a device.
int32_t ResolveDPI(int32_t Requested, TCanvas* Canvas, bool Horizontal) {
    // Any value of 1 or more from the caller wins, even when a canvas is present.
    if (Requested >= 1) return Requested;
    if (!Canvas) return 1;
    return Horizontal ? Canvas->HorizontalDPI() : Canvas->VerticalDPI();
}

String DisplayedText(const TBarcodeText& BarcodeText, const TBarcodeSettings& Settings,
                     const String& FullEncoded) {
    auto dataToText = [&](const AnsiString& Data) {
        return Settings.DataToText ? Settings.DataToText(Data) : AnsiToString(Data);
    };
    // beBytes text holds one byte per character, so it is turned back into bytes and decoded
    // through DataToText, or through ANSI when there is none.
    switch (Settings.DisplayText) {
    case dtBarcode:
        return BarcodeText.Encoding == beUnicode ? BarcodeText.Barcode
                                                 : dataToText(StringToBytes(BarcodeText.Barcode));
    case dtFullEncoded:
        return BarcodeText.Encoding == beUnicode ? FullEncoded : dataToText(StringToBytes(FullEncoded));
    default:
        return String();
    }
}

// Returns the text's left edge relative to the symbol's frame. It can be negative when the text is
// wider than the span it is centred or right-aligned in.
int32_t TextHOffset(TTextAlignment Alignment, const TBarcodeParameters& P) {
    switch (Alignment) {
    case taCenter:
        // Centres over the bars alone. For example, left quiet zone 10, bars 90 and text 50 give
        // 10 + 20 = 30.
        return P.LeftQuietZone_Width + (P.Lines_Width - P.Text_Width) / 2;
    case taRight:
        return P.Symbol_Width - P.RightQuietZone_Width - P.Text_Width;
    case taLeftQuietZone:
    case taJustifyQuietZone:
    case taCustom:
        return 0;
    case taCenterQuietZone:
        return (P.Symbol_Width - P.Text_Width) / 2;
    case taRightQuietZone:
        return P.Symbol_Width - P.Text_Width;
    default:
        return P.LeftQuietZone_Width; // taLeft, taJustify
    }
}

// A ratio of text extents that a device reports for a rotated font; one that is no ratio
// (an extent of 0 against one that is not) leaves the extents as they are.
double PlausibleRate(double Rate) {
    // Covers a zero or infinite ratio from an extent of 0.
    return Rate >= 1e-3 && Rate <= 1e3 ? Rate : 1.0;
}

bool MeasureSymbolText(TCanvas& Canvas, TBarcodeSettings& Settings, TBarcodeParameters& P) {
    // The rates correct extents reported for a rotated font; they are checked before MeasureText
    // relies on them.
    GetTextRates(&Canvas, P.Text, Settings.TextFont, Settings.Angle, P.Canvas_HTextRate, P.Canvas_VTextRate,
                 P.Canvas_VDPI);
    P.Canvas_HTextRate = PlausibleRate(P.Canvas_HTextRate);
    P.Canvas_VTextRate = PlausibleRate(P.Canvas_VTextRate);
    const TFont& font = Settings.TextFont ? *Settings.TextFont : Canvas.Font();
    // Checks the font's pixel height (points × VDPI / 72) before the font is created on the
    // device.
    if (Refused(FontRefusal(int64_t(font.Size()) * P.Canvas_VDPI / 72))) return false;
    const TDeviceFont previous = Canvas.SelectFont(MakeDeviceFont(font, P.Canvas_VDPI, Settings.Angle));
    MeasureText(P.Text_Width, P.Text_Height, Canvas, P.Text, P.Canvas_HTextRate, P.Canvas_VTextRate,
                Settings.TextCSpacing * Settings.Module, P.Canvas_DensityRate);
    Canvas.SelectFont(previous);
    if (Refused(LengthRefusal("text width", P.Text_Width)) ||
        Refused(LengthRefusal("text height", P.Text_Height)))
        return false;
    P.Text_H_Offset = TextHOffset(Settings.TextAlignment, P);
    const bool top = Settings.TextPosition == tpTopIn || Settings.TextPosition == tpTopOut;
    // Top positions put the text at offset 0. Bottom positions align the text's bottom with the
    // symbol's, which is negative when the text is taller than the bars.
    P.Text_V_Offset = top ? 0 : P.Symbol_Height - P.Text_Height;
    return true;
}

// The spacings the settings ask for, in frame units, each within the side limit.
bool SpacingsFit(const TBarcodeSettings& Settings) {
    // Each spacing is multiplied in 64 bits so that a large Module cannot overflow before the
    // check.
    for (const int32_t spacing : {Settings.TextCSpacing, Settings.TextHSpacing, Settings.TextVSpacing}) {
        if (Refused(LengthRefusal("text spacing", int64_t(spacing) * Settings.Module))) return false;
    }
    return true;
}

// The laid-out box, in frame units and in device rows, rotated any way, within the limits.
bool FrameFits(const TBarcodeParameters& P) {
    // Dividing by the density rate turns horizontal units into device rows. The larger side is
    // checked because a rotation may lay either side along the rows; for example, a height of 1000
    // at density 2 gives 500.
    const double rows = std::max(P.Total_Width, P.Total_Height) / P.Canvas_DensityRate;
    if (rows <= double(MaxSymbolSide)) return !Refused(FrameRefusal(P.Total_Width, P.Total_Height));
    NoteSymbolRefusal(FrameRefusal(P.Total_Width, int64_t(std::min(rows, 1e18))));
    return false;
}

} // namespace

int32_t CalculateLayout(TCanvas* Canvas, const TBarcodeText& BarcodeText, TBarcodeSettings& Settings,
                        TBarcodeParameters& Parameters, int32_t Left, int32_t Top, int32_t BarHeight,
                        int32_t HDPI, int32_t VDPI, PCustomRotation CustomRotation) {
    // Negative sizes are refused before validation or any callback runs.
    if (Settings.Module < 0 || Settings.Ratio < 0) return rcFailure;
    int32_t result = ValidateBarcode(BarcodeText, Settings);
    if (result != rcSuccess) return result;

    TBarcodeParameters& P = Parameters;
    // Every field is reset, so no value from an earlier layout survives a failed or partial one.
    P = TBarcodeParameters{};
    if (Refused(PositionRefusal(Left, Top)) || !SpacingsFit(Settings)) return rcFailure;
    P.Total_Left = Left;
    P.Total_Top = Top;

    if (CustomRotation) {
        HDPI = CustomRotation->CanvasHDPI;
        VDPI = CustomRotation->CanvasVDPI;
    }
    // An explicit custom rotation supplies both resolutions, replacing the arguments.
    P.Canvas_HDPI = ResolveDPI(HDPI, Canvas, true);
    P.Canvas_VDPI = ResolveDPI(VDPI, Canvas, false);
    // A device that reports no resolution on one axis is taken as square; on both, as a screen.
    if (P.Canvas_HDPI <= 0 && P.Canvas_VDPI > 0) P.Canvas_HDPI = P.Canvas_VDPI;
    if (P.Canvas_VDPI <= 0 && P.Canvas_HDPI > 0) P.Canvas_VDPI = P.Canvas_HDPI;
    if (P.Canvas_HDPI <= 0 || P.Canvas_VDPI <= 0) P.Canvas_HDPI = P.Canvas_VDPI = 96;
    P.Canvas_DensityRate = double(P.Canvas_HDPI) / P.Canvas_VDPI;

    // A negative BarHeight is already in horizontal units, 0 means Height modules, and a positive
    // value is in device rows. For example, 100 rows at HDPI 600 and VDPI 300 become 200 units.
    int64_t barHeight;
    if (BarHeight < 0)
        barHeight = -int64_t(BarHeight); // already in horizontal units
    else if (BarHeight == 0)
        barHeight = int64_t(Settings.Height) * Settings.Module;
    else
        barHeight = Round(BarHeight * P.Canvas_DensityRate); // device rows to horizontal units
    if (Refused(LengthRefusal("bar height", barHeight))) return rcFailure;

    P.Lines_Width = EncodePattern(BarcodeText, Settings.Module, Settings.Ratio, Settings.AutoCheckDigit,
                                  Settings.ParseBarcode, Settings.Encode, P.FullEncoded, P.Data, result);
    if (result != rcSuccess) return result;
    // A symbol of rows is never lower than its rows' own heights.
    if (!P.Data.empty() && P.Data[0] == u'[') {
        const int64_t natural = int64_t(PatternRowsHeight(SplitPatternRows(P.Data))) * Settings.Module;
        if (barHeight < natural) {
            if (Refused(LengthRefusal("bar height", natural))) return rcFailure;
            barHeight = natural;
        }
    }

    P.Text = DisplayedText(BarcodeText, Settings, P.FullEncoded);
    P.Symbol_Width = P.Total_Width = P.Lines_Width;
    P.Symbol_Height = P.Total_Height = int32_t(barHeight);
    // Settings.Angle is in degrees, while Alpha is in radians for CalcOrigin and RotatedSize.
    P.Alpha = Settings.Angle * std::numbers::pi / 180;

    MeasureQuietZones(Settings.GetQuietZones, Canvas, Settings.TextFont, P.FullEncoded, P.LeftQuietZone_Width,
                      P.RightQuietZone_Width, P.LeftQuietZone_Spacing, P.RightQuietZone_Spacing,
                      P.LeftQuietText_Height, P.RightQuietText_Height, Settings.DisplayText,
                      Settings.TextAlignment, Settings.Angle, Settings.ExtraFontSize, P.Canvas_DensityRate,
                      P.Canvas_VDPI);
    // The component reports spacings in modules; they are scaled in 64 bits, and the whole width
    // is checked before anything is narrowed back to int32.
    const int64_t leftSpacing = int64_t(P.LeftQuietZone_Spacing) * Settings.Module;
    const int64_t rightSpacing = int64_t(P.RightQuietZone_Spacing) * Settings.Module;
    const int64_t extent = std::llabs(P.LeftQuietZone_Width) + std::llabs(P.RightQuietZone_Width) +
                           std::llabs(leftSpacing) + std::llabs(rightSpacing) + P.Lines_Width;
    if (Refused(LengthRefusal("symbol width", extent))) return rcFailure;
    P.LeftQuietZone_Spacing = int32_t(leftSpacing);
    P.RightQuietZone_Spacing = int32_t(rightSpacing);
    // From here on, each quiet-zone width includes its spacing. For example, a width of 7 with 2
    // modules of spacing at Module 1 becomes 9.
    P.LeftQuietZone_Width += P.LeftQuietZone_Spacing;
    P.RightQuietZone_Width += P.RightQuietZone_Spacing;
    P.Symbol_Width = P.Total_Width = P.LeftQuietZone_Width + P.Lines_Width + P.RightQuietZone_Width;

    // Without a canvas the text is neither prepared nor measured, so every offset stays 0 and the
    // frame is just the symbol.
    if (Canvas) {
        if (Settings.DisplayText != dtNone) {
            bool proceed = true;
            TPoint leftTop, rightBottom;
            int32_t* noAdvances = nullptr;
            // At dtsPrepare the component may change Settings and P before the text is measured;
            // proceed and the rectangle it returns are not used here.
            if (Settings.DoDrawText)
                Settings.DoDrawText(Canvas, dtsPrepare, Settings, P, proceed, leftTop, rightBottom,
                                    noAdvances);
            if (!P.Text.empty() && !MeasureSymbolText(*Canvas, Settings, P)) return rcFailure;
        }

        // A negative text offset moves the symbol instead. For example, bars 50 high under text 60
        // high give a text offset of -10, so the symbol moves down 10, the text sits at 0 and the
        // total height is 60.
        P.Symbol_V_Offset = std::max(0, -P.Text_V_Offset);
        P.Text_V_Offset += P.Symbol_V_Offset;
        P.Total_Height = std::max(P.Symbol_Height + P.Symbol_V_Offset, P.Text_Height + P.Text_V_Offset);

        P.Symbol_H_Offset = std::max(0, -P.Text_H_Offset);
        P.Text_H_Offset += P.Symbol_H_Offset;
        const TTextAlignment a = Settings.TextAlignment;
        // Justified and custom text is laid out within the symbol's own width, so it never widens
        // the frame.
        if (a != taJustify && a != taJustifyQuietZone && a != taCustom)
            P.Total_Width = std::max(P.Symbol_Width + P.Symbol_H_Offset, P.Text_Width + P.Text_H_Offset);
    }
    if (!FrameFits(P)) return rcFailure;

    // A custom rotation turns this symbol about the caller's larger frame and adds its offset,
    // instead of turning about its own box.
    if (CustomRotation) {
        P.Origin =
            CalcOrigin(P.Alpha, {P.Total_Left, P.Total_Top}, CustomRotation->Size, P.Canvas_DensityRate);
        P.Offset = CustomRotation->Offset;
    } else {
        P.Origin = CalcOrigin(P.Alpha, {P.Total_Left, P.Total_Top}, {P.Total_Width, P.Total_Height},
                              P.Canvas_DensityRate);
        P.Offset = {0, 0};
    }
    return rcSuccess;
}

// Lays the symbol out at the origin and reports its unrotated frame as the symbol size, with the
// height in device rows, and the rotated bounding box as the total.
int32_t MeasureBarcode(int32_t& TotalWidth, int32_t& TotalHeight, int32_t& SymbolWidth, int32_t& SymbolHeight,
                       TCanvas* Canvas, const TBarcodeText& BarcodeText, TBarcodeSettings& Settings,
                       int32_t BarHeight, int32_t HDPI, int32_t VDPI) {
    TBarcodeParameters P;
    const int32_t result =
        CalculateLayout(Canvas, BarcodeText, Settings, P, 0, 0, BarHeight, HDPI, VDPI, nullptr);
    if (result != rcSuccess) return result;
    SymbolWidth = P.Total_Width;
    // Total_Height is in horizontal units; dividing by the density rate gives device rows.
    SymbolHeight = Round(P.Total_Height / P.Canvas_DensityRate);
    TotalWidth = P.Total_Width;
    TotalHeight = P.Total_Height;
    RotatedSize(TotalWidth, TotalHeight, P.Alpha, P.Canvas_DensityRate);
    return rcSuccess;
}

// Encodes at Module 1, so the pattern width counts modules. The millimetres left after the
// quiet-zone texts are then shared among those modules. For example, 50 mm over 100 modules gives
// 0.5 mm per module, converted to pixels at HDPI. On failure it returns 1 with Result set.
int32_t ModuleFromWidth(const TBarcodeText& BarcodeText, TBarcodeSettings& Settings, double Width,
                        int32_t& Result, int32_t HDPI, int32_t VDPI) {
    Result = ValidateBarcode(BarcodeText, Settings);
    if (Result != rcSuccess) return 1;

    String fullEncoded, pattern;
    const int32_t patternWidth =
        EncodePattern(BarcodeText, 1, Settings.Ratio, Settings.AutoCheckDigit, Settings.ParseBarcode,
                      Settings.Encode, fullEncoded, pattern, Result);
    if (Result != rcSuccess) return 1;

    int32_t leftWidth = 0, rightWidth = 0, leftSpacing = 0, rightSpacing = 0;
    int32_t leftHeight = 0, rightHeight = 0;
    if (HDPI <= 0) HDPI = GetPrinterDPI(true);
    if (VDPI <= 0) VDPI = GetPrinterDPI(false);
    // The quiet zones are measured on the printer's canvas, since the result is a printer module.
    MeasureQuietZones(Settings.GetQuietZones, &Printer().Canvas(), Settings.TextFont, fullEncoded, leftWidth,
                      rightWidth, leftSpacing, rightSpacing, leftHeight, rightHeight, Settings.DisplayText,
                      Settings.TextAlignment, Settings.Angle, Settings.ExtraFontSize, double(HDPI) / VDPI,
                      VDPI);

    // Nothing to spread the width over (an empty pattern): no module can be derived.
    const int64_t modules = int64_t(patternWidth) + leftSpacing + rightSpacing;
    if (modules <= 0) {
        Result = rcFailure;
        return 1;
    }
    // Both quiet-zone widths are treated as fixed text widths in pixels, and their sum saturates
    // rather than overflowing.
    const double textWidth = PixelsToMillimetersX(SaturateToInt32(int64_t(leftWidth) + rightWidth), HDPI);
    return MillimetersToPixelsX((Width - textWidth) / double(modules), HDPI);
}

// The choices are tried in order. For example, a BarcodeHeight of 30 mm with Height 90 gives a
// module of one third of a millimetre.
int32_t PrintedModulePixels(const TBarcodeText& BarcodeText, TBarcodeSettings& Settings, double Module,
                            double BarcodeWidth, double BarcodeHeight, int32_t HDPI, int32_t VDPI,
                            int32_t& Result) {
    Result = rcSuccess;
    if (BarcodeWidth > 0) return ModuleFromWidth(BarcodeText, Settings, BarcodeWidth, Result, HDPI, VDPI);
    if (Module > 0) return MillimetersToPixelsX(Module, HDPI);
    // The bar height is Height modules, so the module follows from it; Height 0 gives none.
    if (BarcodeHeight > 0 && Settings.Height > 0)
        return MillimetersToPixelsX(BarcodeHeight / Settings.Height, HDPI);
    Result = rcFailure;
    return 0;
}

namespace {

// Restores the printer canvas's mapping mode when it leaves scope.
class TMapModeGuard {
public:
    // A null canvas makes the guard do nothing, so the mapping mode is saved and restored only
    // when asked.
    explicit TMapModeGuard(TCanvas* Canvas) : FCanvas(Canvas) {
        if (FCanvas) SaveMapMode(*FCanvas, FState);
    }
    ~TMapModeGuard() {
        if (FCanvas) RestoreMapMode(*FCanvas, FState);
    }
    TMapModeGuard(const TMapModeGuard&) = delete;
    TMapModeGuard& operator=(const TMapModeGuard&) = delete;

private:
    TCanvas* FCanvas;
    TMapModeState FState;
};

} // namespace

// Settings.Module is overwritten with the printer module, so the caller's settings keep the
// printed value afterwards.
int32_t MeasurePrintedBarcode(double& TotalWidth, double& TotalHeight, double& SymbolWidth,
                              double& SymbolHeight, const TBarcodeText& BarcodeText, double Module,
                              TBarcodeSettings& Settings, int32_t& ModulePixels, double BarcodeWidth,
                              double BarcodeHeight, int32_t HDPI, int32_t VDPI) {
    TCanvas& canvas = Printer().Canvas();
    // The mapping mode is saved only when text is displayed, since only the text measurement
    // selects fonts on this canvas.
    TMapModeGuard mapMode(Settings.DisplayText != dtNone ? &canvas : nullptr);
    // A resolution of 0 means the printer's own; any other value, negative ones included, is
    // passed on as given.
    if (HDPI == 0) HDPI = GetPrinterDPI(true);
    if (VDPI == 0) VDPI = GetPrinterDPI(false);

    int32_t result = rcSuccess;
    const int32_t module =
        PrintedModulePixels(BarcodeText, Settings, Module, BarcodeWidth, BarcodeHeight, HDPI, VDPI, result);
    if (result != rcSuccess) return result;
    ModulePixels = module;
    Settings.Module = module;

    TBarcodeParameters P;
    // The height is converted with HDPI into horizontal units and negated, so CalculateLayout uses
    // it as given. A BarcodeHeight of 0 becomes 0 and falls back to Height modules.
    result = CalculateLayout(&canvas, BarcodeText, Settings, P, 0, 0,
                             SaturateToInt32(-int64_t(MillimetersToPixelsX(BarcodeHeight, HDPI))), HDPI, VDPI,
                             nullptr);
    if (result != rcSuccess) return result;
    SymbolWidth = PixelsToMillimetersX(P.Total_Width, HDPI);
    // The height is turned into device rows first, so it is converted to millimetres with VDPI.
    SymbolHeight = PixelsToMillimetersY(Round(P.Total_Height / P.Canvas_DensityRate), VDPI);
    int32_t w = P.Total_Width, h = P.Total_Height;
    RotatedSize(w, h, P.Alpha, P.Canvas_DensityRate);
    TotalWidth = PixelsToMillimetersX(w, HDPI);
    TotalHeight = PixelsToMillimetersY(h, VDPI);
    return rcSuccess;
}

} // namespace stavora
