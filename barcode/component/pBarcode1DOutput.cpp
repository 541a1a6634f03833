// The output operations of TBarcode1D: into its picture control, onto any canvas, onto the
// printer in millimetres and onto the clipboard, with the matching measurements.
#include "barcode/component/pBarcode1D.h"

#include "barcode/core/pSymbolLimits.h"
#include "platform/Bitmap.h"
#include "platform/Clipboard.h"
#include "platform/Printer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace stavora {

namespace {
// The bar height in modules asked for by a negative print height: -30.5 gives 31.
int32_t ModulesFromNegativeHeight(double BarcodeHeight) {
    // floor before negating rounds a fractional height up to whole modules, so -0.5 gives 1 and
    // -30.0 gives exactly 30.
    const double modules = -std::floor(BarcodeHeight);
    // Clamping before the cast keeps the conversion defined for huge magnitudes: -1e12 gives
    // INT32_MAX instead of an out-of-range cast.
    return modules >= double(INT32_MAX) ? INT32_MAX : int32_t(modules);
}

// Applies the print-height rule to Settings and returns the height in millimetres to pass on.
double ApplyPrintHeight(TBarcodeSettings& Settings, double BarcodeHeight) {
    // Only a negative height touches Settings; a positive or zero height leaves the module height
    // as the property set it.
    if (BarcodeHeight < 0) Settings.Height = ModulesFromNegativeHeight(BarcodeHeight);
    // A negative height hands on 0 mm so the module count decides the bar height: -30.5 sets
    // Height 31 and returns 0, while 12.0 returns 12 with Settings unchanged.
    return std::max(BarcodeHeight, 0.0);
}

// Copies just the five text fields, so every other setting, including the form's angle, stays as
// given.
void ApplyTextDefine(TBarcodeSettings& Settings, const TBarcodeTextDefine& Define) {
    Settings.DisplayText = Define.DisplayText;
    Settings.TextPosition = Define.TextPosition;
    Settings.TextAlignment = Define.TextAlignment;
    Settings.TextFont = Define.TextFont;
    Settings.ExtraFontSize = Define.ExtraFontSize;
}

// The settings of an explicit form: the given check-digit choice, text options and ratio
// over the component's own (Settings, with the form's angle).
TBarcodeSettings ExplicitSettings(TBarcodeSettings Settings, bool AutoCheckDigit,
                                  const TBarcodeTextDefine& Define, double Ratio) {
    // The sign of Ratio marks the encoding (see SignedText), so only its magnitude is a ratio:
    // -2.5 and 2.5 both give 2.5 here.
    Settings.Ratio = std::fabs(Ratio);
    Settings.AutoCheckDigit = AutoCheckDigit;
    ApplyTextDefine(Settings, Define);
    return Settings;
}

// The pixel forms' overrides: a positive Module or Height replaces the property.
TBarcodeSettings WithPixelSize(TBarcodeSettings Settings, int32_t Module, int32_t Height) {
    // Zero or negative values keep the property; a negative Height is not a module count here but
    // a pixel bar height, which PixelBarHeight picks up.
    if (Module > 0) Settings.Module = Module;
    if (Height > 0) Settings.Height = Height;
    return Settings;
}

// The bar height in device pixels a negative Height asks for, else 0.
int32_t PixelBarHeight(int32_t Height) {
    // Negating in 64 bits keeps INT32_MIN from overflowing before the saturation. Height -40 gives
    // 40; Height 50 gives 0, since WithPixelSize already put 50 into Settings.Height.
    return Height < 0 ? SaturateToInt32(-int64_t(Height)) : 0;
}

// A negative ratio in the explicit forms marks a barcode of bytes.
TBarcodeText SignedText(const String& Barcode, double Ratio) {
    // Only a negative ratio selects beBytes, so the AnsiString forms negate Ratio before calling
    // their String siblings.
    return TBarcodeText{Ratio < 0 ? beBytes : beUnicode, Barcode};
}

} // namespace

// ---- The picture control ----

TCanvas* TBarcode1D::GetImageCanvas() {
    // Our picture control draws on its bitmap both at design time and at run time.
    return FImage ? &FImage->Canvas() : nullptr;
}

namespace {

// A stretch target: a positive value as it stands, else the image extent less the margin
// and less |Value|. Without an image, or when nothing would be left, 0: the natural size.
int32_t StretchTarget(int32_t Value, const TImage* Image, bool AlongImageWidth, int32_t Margin) {
    // A positive value is an absolute pixel size, e.g. 300 stays 300 whatever the image size.
    if (Value > 0) return Value;
    if (!Image) return 0;
    // Value is zero or negative here, so adding it subtracts |Value|; 64 bits keep a large margin
    // from overflowing. Image width 400, margin 10, Value -20 gives 370.
    const int64_t extent = int64_t(AlongImageWidth ? Image->Width() : Image->Height()) - Margin + Value;
    // Margins larger than the image give a negative extent, which becomes 0 and so keeps the
    // natural size.
    return SaturateToInt32(std::max<int64_t>(extent, 0));
}

// The rectangle of Width x Height at the margins, within the 32-bit plane.
TRect AreaAt(int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    // Right and bottom are summed in 64 bits so a margin near INT32_MAX saturates instead of
    // wrapping: Left 10, Width 200 gives right 210.
    return Rect(Left, Top, SaturateToInt32(int64_t(Left) + Width), SaturateToInt32(int64_t(Top) + Height));
}

// "" when a bitmap of Width x Height may be made; else the refusal, noted for EndOutput.
bool BitmapAllowed(int64_t Width, int64_t Height) {
    // The parameters are 64-bit so callers can pass sizes without narrowing them first.
    const std::string refusal = BitmapRefusal(Width, Height);
    if (refusal.empty()) return true;
    // The refusal is kept until EndOutput takes it with TakeSymbolRefusal and stores it in
    // FSizeRefusal.
    NoteSymbolRefusal(refusal);
    return false;
}

} // namespace

// On success, TotalWidth and TotalHeight hold the laid-out size, while Width and Height may be
// replaced by stretch targets; on failure no output parameter is written apart from BarHeight.
int32_t TBarcode1D::CalculateSize(TCanvas* Canvas, int32_t& Width, int32_t& Height, int32_t& TotalWidth,
                                  int32_t& TotalHeight, int32_t& BarHeight, TFont* Font) {
    const bool vertical = IsVertical();
    // Along the bars the target runs over the image width when horizontal, its height when vertical.
    const auto targetWidth = [&] {
        // When vertical, the symbol's width runs down the image, so its target is measured against
        // the image height and top margin, and the height target against the image width and left
        // margin.
        return vertical ? StretchTarget(FBarcodeWidth, FImage, false, FTopMargin)
                        : StretchTarget(FBarcodeWidth, FImage, true, FLeftMargin);
    };
    const auto targetHeight = [&] {
        return vertical ? StretchTarget(FBarcodeHeight, FImage, true, FLeftMargin)
                        : StretchTarget(FBarcodeHeight, FImage, false, FTopMargin);
    };
    // With stretching but not text-height stretching, the target height is handed to the layout as
    // a fixed bar height; otherwise the layout chooses it and 0 is passed.
    BarHeight = 0;
    if (FStretch && !FStretchTextHeight) BarHeight = targetHeight();

    TBarcodeSettings settings = GetSettings();
    // A Font argument replaces the component's text font for this layout only.
    if (Font) settings.TextFont = Font;
    TBarcodeParameters P;
    const int32_t code = CalculateLayout(Canvas, FBarcode, settings, P, 0, 0, BarHeight, 0, 0, nullptr);
    // The cached verdict lets MeasureInImage answer without a canvas when the last layout
    // succeeded.
    FVerified = code == rcSuccess;
    if (code != rcSuccess) return code;

    // Start from the natural size; the stretch rules below only overwrite it with positive
    // targets.
    TotalWidth = Width = P.Total_Width;
    TotalHeight = Height = P.Total_Height;
    if (FStretch) {
        // A target of 0 (no image, or margins eat the extent) keeps the natural width.
        if (const int32_t W = targetWidth(); W > 0) Width = W;
        // Without FStretchTextHeight the bar height was already fixed in the layout, so Height
        // stays the laid-out total.
        if (FStretchTextHeight)
            if (const int32_t H = targetHeight(); H > 0) Height = H;
    }
    return code;
}

void TBarcode1D::BeginOutput() {
    // A refusal left over from an earlier operation is dropped so it cannot be reported against
    // this one.
    FSizeRefusal.clear();
    (void)TakeSymbolRefusal();
}

int32_t TBarcode1D::EndOutput(int32_t Code) {
    // An operation that calls another keeps the refusal the inner one reported.
    if (std::string refusal = TakeSymbolRefusal(); Code != rcSuccess && !refusal.empty())
        FSizeRefusal = std::move(refusal);
    // Code passes through unchanged so callers can wrap the operation's result in EndOutput.
    return Code;
}

int32_t TBarcode1D::MeasureInImage(TCanvas* Canvas, TRect& Area, int32_t& TotalWidth, int32_t& TotalHeight,
                                   int32_t& BarHeight) {
    // Without a canvas no layout runs and Area is left untouched; a cached success avoids
    // validating again.
    if (!Canvas) return FVerified ? rcSuccess : ValidateBarcode(FBarcode, GetSettings());
    int32_t W = 0, H = 0;
    const int32_t code = CalculateSize(Canvas, W, H, TotalWidth, TotalHeight, BarHeight, nullptr);
    if (code == rcSuccess)
        Area = IsVertical() ? AreaAt(FLeftMargin, FTopMargin, H, W) : AreaAt(FLeftMargin, FTopMargin, W, H);
    return code;
}

bool TBarcode1D::DrawToImage() {
    BeginOutput();
    TCanvas* canvas = GetImageCanvas();
    TRect area;
    int32_t tw = 0, th = 0, bh = 0;
    int32_t code = MeasureInImage(canvas, area, tw, th, bh);
    if (canvas && code == rcSuccess) {
        // The drawn area is recorded so Draw can clear it before the next drawing when FLocked is
        // set.
        FLockedRect = area;
        TBarcodeSettings settings = GetSettings();
        if (!FStretch) {
            // Unstretched, the symbol is drawn at its natural size at the margins with the bar
            // height the measurement chose.
            code = DrawBarcode(canvas, FBarcode, FLeftMargin, FTopMargin, FBarColor, FSpaceColor, FSpaceColor,
                               settings, bh, 0, 0, nullptr);
        } else {
            // An empty pattern still lays out; the bitmap keeps a pixel to have a canvas.
            const bool vertical = IsVertical();
            // The bitmap holds the symbol at its natural size in image orientation, so for a
            // vertical symbol its width is th and its height tw.
            const int32_t bw = std::max(vertical ? th : tw, 1), bHgt = std::max(vertical ? tw : th, 1);
            if (!BitmapAllowed(bw, bHgt)) {
                // A refused size fails the drawing; the noted refusal reaches FSizeRefusal through
                // EndOutput.
                code = rcFailure;
            } else {
                TBitmap bitmap;
                bitmap.SetSize(bw, bHgt);
                code = DrawBarcode(&bitmap.Canvas(), FBarcode, 0, 0, FBarColor, FSpaceColor, FSpaceColor,
                                   settings, bh, 0, 0, nullptr);
                // The target area is filled first, with UseSpaceColor false as in Clear, then the
                // natural-size bitmap is scaled into it.
                FillRectangle(*canvas, FLockedRect, false);
                canvas->StretchDraw(FLockedRect, bitmap);
            }
        }
    }
    // The picture is invalidated even after a failure, so what is on screen matches the bitmap.
    if (canvas && FImage) FImage->Invalidate();
    HandleResult(EndOutput(code));
    // Without a picture nothing was drawn, even for a valid barcode.
    return canvas && code == rcSuccess;
}

bool TBarcode1D::Draw() {
    // Clearing the recorded area first removes the previous symbol, which may be larger than the
    // new one.
    if (FLocked) ClearLockedRect();
    return DrawToImage();
}

bool TBarcode1D::Clear(bool UseSpaceColor) {
    // While loading, nothing is measured or reported.
    if (Loading()) return false;
    BeginOutput();
    TCanvas* canvas = GetImageCanvas();
    TRect area;
    int32_t tw = 0, th = 0, bh = 0;
    const int32_t code = MeasureInImage(canvas, area, tw, th, bh);
    // Only the stretched form fills the measured area; otherwise the call measures and reports but
    // paints nothing.
    if (canvas && code == rcSuccess && FStretch) {
        FillRectangle(*canvas, area, UseSpaceColor);
        if (FImage) FImage->Invalidate();
    }
    HandleResult(EndOutput(code));
    return canvas && code == rcSuccess;
}

bool TBarcode1D::Size(int32_t& Width, int32_t& Height, int32_t& SymbolWidth, int32_t& SymbolHeight) {
    BeginOutput();
    int32_t tw = 0, th = 0, bh = 0;
    // SymbolWidth and SymbolHeight get the stretched size; the natural totals and bar height are
    // discarded.
    const int32_t code = CalculateSize(GetImageCanvas(), SymbolWidth, SymbolHeight, tw, th, bh, nullptr);
    HandleResult(EndOutput(code));
    // On failure none of the four outputs is written.
    if (code != rcSuccess) return false;
    // Width and Height are turned into image orientation, as in MeasureInImage.
    if (IsVertical()) {
        Width = SymbolHeight;
        Height = SymbolWidth;
    } else {
        Width = SymbolWidth;
        Height = SymbolHeight;
    }
    return true;
}

// ---- Onto any canvas ----

int32_t TBarcode1D::DrawTo(TCanvas* Canvas, int32_t Left, int32_t Top, int32_t Module, int32_t Height,
                           int32_t Angle, int32_t HDPI, int32_t VDPI) {
    BeginOutput();
    // An Angle of -1 leaves the angle to the component; any other value is passed with true. A
    // positive Module or Height overrides the properties.
    TBarcodeSettings settings = WithPixelSize(GetSettings(Angle != -1, Angle), Module, Height);
    // A null Canvas means the picture control's canvas, which may itself be null.
    if (!Canvas) Canvas = GetImageCanvas();
    const int32_t code = DrawBarcode(Canvas, FBarcode, Left, Top, FBarColor, FSpaceColor, FSpaceColor,
                                     settings, PixelBarHeight(Height), HDPI, VDPI, nullptr);
    HandleResult(EndOutput(code));
    return code;
}

int32_t TBarcode1D::DrawTo(TCanvas* Canvas, int32_t Left, int32_t Top, const String& Barcode,
                           bool AutoCheckDigit, TColor BarColor, TColor SpaceColor,
                           const TBarcodeTextDefine& BarcodeTextDefine, double Ratio, int32_t Module,
                           int32_t Height, int32_t Angle, int32_t HDPI, int32_t VDPI) {
    // Unlike the own-property form, the explicit forms report nothing through HandleResult and do
    // not replace a null Canvas; the code is only returned.
    BeginOutput();
    TBarcodeSettings settings = WithPixelSize(
        ExplicitSettings(GetSettings(true, Angle), AutoCheckDigit, BarcodeTextDefine, Ratio), Module, Height);
    // Ratio's sign picks the encoding of Barcode, while ExplicitSettings stored its magnitude.
    return EndOutput(DrawBarcode(Canvas, SignedText(Barcode, Ratio), Left, Top, BarColor, SpaceColor,
                                 SpaceColor, settings, PixelBarHeight(Height), HDPI, VDPI, nullptr));
}

int32_t TBarcode1D::DrawTo(TCanvas* Canvas, int32_t Left, int32_t Top, const AnsiString& Data,
                           bool AutoCheckDigit, TColor BarColor, TColor SpaceColor,
                           const TBarcodeTextDefine& BarcodeTextDefine, double Ratio, int32_t Module,
                           int32_t Height, int32_t Angle, int32_t HDPI, int32_t VDPI) {
    // The bytes go through as a String and the negated ratio makes SignedText pick beBytes.
    return DrawTo(Canvas, Left, Top, BytesToString(Data), AutoCheckDigit, BarColor, SpaceColor,
                  BarcodeTextDefine, -Ratio, Module, Height, Angle, HDPI, VDPI);
}

// ---- Measurements ----

TBarcodeTextDefine TBarcode1D::OwnTextDefine() const {
    // The font pointer belongs to FTextFont, so the returned define is only valid while the
    // component holds that font.
    return TBarcodeTextDefine{FDisplayText, FTextPosition, FTextAlignment, FTextFont.get(), FExtraFontSize};
}

int32_t TBarcode1D::MeasureSymbol(int32_t& TotalWidth, int32_t& TotalHeight, int32_t& SymbolWidth,
                                  int32_t& SymbolHeight, TCanvas* Canvas, const TBarcodeText& Text,
                                  bool AutoCheckDigit, const TBarcodeTextDefine& BarcodeTextDefine,
                                  double Ratio, int32_t Module, int32_t Height, int32_t Angle, int32_t HDPI,
                                  int32_t VDPI) {
    // Shared by the DrawToSize forms: Text already carries its encoding, and Module and Height
    // follow the same pixel rules as DrawTo.
    BeginOutput();
    TBarcodeSettings settings = WithPixelSize(
        ExplicitSettings(GetSettings(true, Angle), AutoCheckDigit, BarcodeTextDefine, Ratio), Module, Height);
    return EndOutput(MeasureBarcode(TotalWidth, TotalHeight, SymbolWidth, SymbolHeight, Canvas, Text,
                                    settings, PixelBarHeight(Height), HDPI, VDPI));
}

int32_t TBarcode1D::DrawToSize(int32_t& TotalWidth, int32_t& TotalHeight, int32_t& SymbolWidth,
                               int32_t& SymbolHeight, TCanvas* Canvas, int32_t Module, int32_t Height,
                               int32_t Angle, int32_t HDPI, int32_t VDPI) {
    // Unlike DrawTo, the angle is resolved here because MeasureSymbol always passes it to
    // GetSettings with true.
    if (Angle == -1) Angle = GetOrientationAngle();
    // Any Module below 1 is replaced by FModule, so WithPixelSize always gets a positive one from
    // this form.
    if (Module < 1) Module = FModule;
    if (!Canvas) Canvas = GetImageCanvas();
    const int32_t code =
        MeasureSymbol(TotalWidth, TotalHeight, SymbolWidth, SymbolHeight, Canvas, FBarcode, FAutoCheckDigit,
                      OwnTextDefine(), FRatio, Module, Height, Angle, HDPI, VDPI);
    // Only this own-property form reports through HandleResult; the explicit forms return the code
    // alone.
    HandleResult(code);
    return code;
}

int32_t TBarcode1D::DrawToSize(int32_t& TotalWidth, int32_t& TotalHeight, int32_t& SymbolWidth,
                               int32_t& SymbolHeight, TCanvas* Canvas, const String& Barcode,
                               bool AutoCheckDigit, const TBarcodeTextDefine& BarcodeTextDefine, double Ratio,
                               int32_t Module, int32_t Height, int32_t Angle, int32_t HDPI, int32_t VDPI) {
    // The sign is read by SignedText before fabs removes it, so MeasureSymbol sees a plain ratio.
    return MeasureSymbol(TotalWidth, TotalHeight, SymbolWidth, SymbolHeight, Canvas,
                         SignedText(Barcode, Ratio), AutoCheckDigit, BarcodeTextDefine, std::fabs(Ratio),
                         Module, Height, Angle, HDPI, VDPI);
}

int32_t TBarcode1D::DrawToSize(int32_t& TotalWidth, int32_t& TotalHeight, int32_t& SymbolWidth,
                               int32_t& SymbolHeight, TCanvas* Canvas, const AnsiString& Data,
                               bool AutoCheckDigit, const TBarcodeTextDefine& BarcodeTextDefine, double Ratio,
                               int32_t Module, int32_t Height, int32_t Angle, int32_t HDPI, int32_t VDPI) {
    // Negating the ratio marks the String made from the bytes as beBytes.
    return DrawToSize(TotalWidth, TotalHeight, SymbolWidth, SymbolHeight, Canvas, BytesToString(Data),
                      AutoCheckDigit, BarcodeTextDefine, -Ratio, Module, Height, Angle, HDPI, VDPI);
}

int32_t TBarcode1D::MeasurePrintedSymbol(double& TotalWidth, double& TotalHeight, double& SymbolWidth,
                                         double& SymbolHeight, const TBarcodeText& Text, bool AutoCheckDigit,
                                         const TBarcodeTextDefine& BarcodeTextDefine, double Ratio,
                                         double Module, double BarcodeWidth, double BarcodeHeight,
                                         int32_t Angle, int32_t HDPI, int32_t VDPI) {
    // The printed forms take Module and BarcodeWidth in millimetres, so WithPixelSize does not
    // apply; only the height rule changes Settings.
    BeginOutput();
    TBarcodeSettings settings =
        ExplicitSettings(GetSettings(true, Angle), AutoCheckDigit, BarcodeTextDefine, Ratio);
    const double heightMillimetres = ApplyPrintHeight(settings, BarcodeHeight);
    // MeasurePrintedBarcode's module size in pixels is received here and not returned to the
    // caller.
    int32_t modulePixels = 0;
    return EndOutput(MeasurePrintedBarcode(TotalWidth, TotalHeight, SymbolWidth, SymbolHeight, Text, Module,
                                           settings, modulePixels, BarcodeWidth, heightMillimetres, HDPI,
                                           VDPI));
}

int32_t TBarcode1D::PrintSize(double& TotalWidth, double& TotalHeight, double& SymbolWidth,
                              double& SymbolHeight, double Module, double BarcodeWidth, double BarcodeHeight,
                              int32_t Angle, int32_t HDPI, int32_t VDPI) {
    // -1 becomes the component's own orientation angle, as in DrawToSize.
    if (Angle == -1) Angle = GetOrientationAngle();
    const int32_t code =
        MeasurePrintedSymbol(TotalWidth, TotalHeight, SymbolWidth, SymbolHeight, FBarcode, FAutoCheckDigit,
                             OwnTextDefine(), FRatio, Module, BarcodeWidth, BarcodeHeight, Angle, HDPI, VDPI);
    HandleResult(code);
    return code;
}

int32_t TBarcode1D::PrintSize(double& TotalWidth, double& TotalHeight, double& SymbolWidth,
                              double& SymbolHeight, const String& Barcode, bool AutoCheckDigit,
                              const TBarcodeTextDefine& BarcodeTextDefine, double Ratio, double Module,
                              double BarcodeWidth, double BarcodeHeight, int32_t Angle, int32_t HDPI,
                              int32_t VDPI) {
    // Ratio's sign selects the encoding before its magnitude is passed on.
    return MeasurePrintedSymbol(TotalWidth, TotalHeight, SymbolWidth, SymbolHeight,
                                SignedText(Barcode, Ratio), AutoCheckDigit, BarcodeTextDefine,
                                std::fabs(Ratio), Module, BarcodeWidth, BarcodeHeight, Angle, HDPI, VDPI);
}

int32_t TBarcode1D::PrintSize(double& TotalWidth, double& TotalHeight, double& SymbolWidth,
                              double& SymbolHeight, const AnsiString& Data, bool AutoCheckDigit,
                              const TBarcodeTextDefine& BarcodeTextDefine, double Ratio, double Module,
                              double BarcodeWidth, double BarcodeHeight, int32_t Angle, int32_t HDPI,
                              int32_t VDPI) {
    // Forwards to the String form with the ratio negated, so the text is treated as bytes.
    return PrintSize(TotalWidth, TotalHeight, SymbolWidth, SymbolHeight, BytesToString(Data), AutoCheckDigit,
                     BarcodeTextDefine, -Ratio, Module, BarcodeWidth, BarcodeHeight, Angle, HDPI, VDPI);
}

// ---- Onto the printer ----

int32_t TBarcode1D::Print(double Left, double Top, double Module, double BarcodeWidth, double BarcodeHeight,
                          int32_t Angle) {
    BeginOutput();
    // An Angle of -1 leaves the angle to the component's settings.
    TBarcodeSettings settings = GetSettings(Angle != -1, Angle);
    // A negative BarcodeHeight is a module count: -30.5 prints bars 31 modules high and passes 0
    // mm.
    const double heightMillimetres = ApplyPrintHeight(settings, BarcodeHeight);
    const int32_t code = PrintBarcode(FBarcode, Module, Left, Top, FBarColor, FSpaceColor, FSpaceColor,
                                      settings, BarcodeWidth, heightMillimetres);
    HandleResult(EndOutput(code));
    return code;
}

int32_t TBarcode1D::Print(double Left, double Top, const String& Barcode, bool AutoCheckDigit,
                          TColor BarColor, TColor SpaceColor, const TBarcodeTextDefine& BarcodeTextDefine,
                          double Ratio, double Module, double BarcodeWidth, double BarcodeHeight,
                          int32_t Angle) {
    BeginOutput();
    TBarcodeSettings settings =
        ExplicitSettings(GetSettings(true, Angle), AutoCheckDigit, BarcodeTextDefine, Ratio);
    const double heightMillimetres = ApplyPrintHeight(settings, BarcodeHeight);
    return EndOutput(PrintBarcode(SignedText(Barcode, Ratio), Module, Left, Top, BarColor, SpaceColor,
                                  SpaceColor, settings, BarcodeWidth, heightMillimetres));
}

int32_t TBarcode1D::Print(double Left, double Top, const AnsiString& Data, bool AutoCheckDigit,
                          TColor BarColor, TColor SpaceColor, const TBarcodeTextDefine& BarcodeTextDefine,
                          double Ratio, double Module, double BarcodeWidth, double BarcodeHeight,
                          int32_t Angle) {
    // The negated ratio carries the bytes marking through the String form.
    return Print(Left, Top, BytesToString(Data), AutoCheckDigit, BarColor, SpaceColor, BarcodeTextDefine,
                 -Ratio, Module, BarcodeWidth, BarcodeHeight, Angle);
}

// ---- Onto the clipboard ----

namespace {

// Measures, sizes the bitmap to the rotated bounding box, draws and hands it to the clipboard.
template <class MeasureFn, class DrawFn> int32_t CopyBitmap(MeasureFn Measure, DrawFn DrawOn) {
    TBitmap bitmap;
    // A canvas to measure text on before the size is known.
    bitmap.SetSize(1, 1);
    int32_t tw = 0, th = 0, sw = 0, sh = 0;
    // The measuring canvas only needs to exist for text metrics; the 1x1 bitmap is resized once
    // the totals are known.
    int32_t code = Measure(tw, th, sw, sh, &bitmap.Canvas());
    if (code != rcSuccess) return code;
    // Both sides are raised to 1 before the check, so an empty pattern still yields a drawable
    // bitmap; a refused size is noted and fails before any allocation.
    if (!BitmapAllowed(std::max(tw, 1), std::max(th, 1))) return rcFailure;
    bitmap.SetSize(std::max(tw, 1), std::max(th, 1));
    // The drawing is placed at 0, 0 because the bitmap is exactly the measured total size.
    code = DrawOn(&bitmap.Canvas());
    if (code != rcSuccess) return code;
    // A copy that did not reach the clipboard is not a success.
    return TClipboard::SetBitmap(bitmap) ? rcSuccess : rcFailure;
}

} // namespace

int32_t TBarcode1D::CopyToClipboard(int32_t Module, int32_t Height, int32_t Angle) {
    // The inner DrawToSize and DrawTo open and close their own output; a bitmap refusal noted by
    // CopyBitmap is taken by this outer EndOutput.
    BeginOutput();
    return EndOutput(CopyBitmap(
        [&](int32_t& TW, int32_t& TH, int32_t& SW, int32_t& SH, TCanvas* Canvas) {
            // Measuring with the same Module, Height and Angle as the drawing keeps the bitmap the
            // size of what is drawn; DPI 0 is passed to both.
            return DrawToSize(TW, TH, SW, SH, Canvas, Module, Height, Angle, 0, 0);
        },
        [&](TCanvas* Canvas) { return DrawTo(Canvas, 0, 0, Module, Height, Angle, 0, 0); }));
}

int32_t TBarcode1D::CopyToClipboard(const String& Barcode, bool AutoCheckDigit, TColor BarColor,
                                    TColor SpaceColor, const TBarcodeTextDefine& BarcodeTextDefine,
                                    double Ratio, int32_t Module, int32_t Height, int32_t Angle) {
    BeginOutput();
    return EndOutput(CopyBitmap(
        [&](int32_t& TW, int32_t& TH, int32_t& SW, int32_t& SH, TCanvas* Canvas) {
            // Ratio is passed with its sign, so the measuring and drawing forms each derive the
            // same encoding from it.
            return DrawToSize(TW, TH, SW, SH, Canvas, Barcode, AutoCheckDigit, BarcodeTextDefine, Ratio,
                              Module, Height, Angle, 0, 0);
        },
        [&](TCanvas* Canvas) {
            return DrawTo(Canvas, 0, 0, Barcode, AutoCheckDigit, BarColor, SpaceColor, BarcodeTextDefine,
                          Ratio, Module, Height, Angle, 0, 0);
        }));
}

int32_t TBarcode1D::CopyToClipboard(const AnsiString& Data, bool AutoCheckDigit, TColor BarColor,
                                    TColor SpaceColor, const TBarcodeTextDefine& BarcodeTextDefine,
                                    double Ratio, int32_t Module, int32_t Height, int32_t Angle) {
    // The bytes go through as a String with the ratio negated, so both inner calls treat them as
    // beBytes.
    return CopyToClipboard(BytesToString(Data), AutoCheckDigit, BarColor, SpaceColor, BarcodeTextDefine,
                           -Ratio, Module, Height, Angle);
}

} // namespace stavora
