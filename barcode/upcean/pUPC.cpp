#include "barcode/upcean/pUPC.h"

#include "barcode/core/pCheck.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace stavora {

TBarcode1D_UPC::TBarcode1D_UPC(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_UPC::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishRatio(), PublishTextCSpacing(), PublishTextHSpacing()});
    return Table;
}

TPropInfo TBarcode1D_UPC::PublishShowQuietZoneMark() {
    return BooleanProperty<TBarcode1D_UPC>("ShowQuietZoneMark", &TBarcode1D_UPC::ShowQuietZoneMark,
                                           &TBarcode1D_UPC::SetShowQuietZoneMark);
}

TPropInfo TBarcode1D_UPC::PublishLeftQuietZoneSpacing() {
    return IntegerProperty<TBarcode1D_UPC, int32_t>("LeftQuietZoneSpacing",
                                                    &TBarcode1D_UPC::LeftQuietZoneSpacing,
                                                    &TBarcode1D_UPC::SetLeftQuietZoneSpacing);
}

TPropInfo TBarcode1D_UPC::PublishRightQuietZoneSpacing() {
    return IntegerProperty<TBarcode1D_UPC, int32_t>("RightQuietZoneSpacing",
                                                    &TBarcode1D_UPC::RightQuietZoneSpacing,
                                                    &TBarcode1D_UPC::SetRightQuietZoneSpacing);
}

// ---- Assignment ----

void TBarcode1D_UPC::AssignTo(TComponent* Dest) const {
    auto* Target = dynamic_cast<TBarcode1D_UPC*>(Dest);
    if (!Target) {
        TBarcode1D::AssignTo(Dest);
        return;
    }
    Target->ClearForComposite();
    Target->FShowQuietZoneMark = FShowQuietZoneMark;
    Target->FLeftQuietZoneSpacing = FLeftQuietZoneSpacing;
    Target->FRightQuietZoneSpacing = FRightQuietZoneSpacing;
    TBarcode1D::AssignTo(Dest);
    Target->ChangeForComposite();
}

// ---- Properties ----

// These settings resize the quiet zones, so a composite host hears of them.
void TBarcode1D_UPC::SetShowQuietZoneMark(bool Value) {
    SetAndResize(FShowQuietZoneMark, Value);
}
void TBarcode1D_UPC::SetLeftQuietZoneSpacing(int32_t Value) {
    SetAndResize(FLeftQuietZoneSpacing, Value);
}
void TBarcode1D_UPC::SetRightQuietZoneSpacing(int32_t Value) {
    SetAndResize(FRightQuietZoneSpacing, Value);
}

// ---- Composite link ----

void TBarcode1D_UPC::SetOnChangeForComposite(TNotifyEvent AClear, TNotifyEvent AChange) {
    FOnClearForComposite = std::move(AClear);
    FOnChangeForComposite = std::move(AChange);
}

void TBarcode1D_UPC::ClearForComposite() {
    if (!Loading() && FOnClearForComposite) FOnClearForComposite(this);
}

void TBarcode1D_UPC::ChangeForComposite() {
    if (!Loading() && FOnChangeForComposite) FOnChangeForComposite(this);
}

int32_t TBarcode1D_UPC::GetSymbolSize(TCanvas* ACanvas, int32_t AModule, int32_t AAngle, int32_t AHeight,
                                      int32_t AHDPI, int32_t AVDPI, int32_t& AWidth, int32_t& ALeftOffset,
                                      int32_t& ARightOffset, int32_t& ANewHeight) {
    AWidth = ALeftOffset = ARightOffset = ANewHeight = 0;
    // The width in modules divides by the module.
    if (AModule < 1) return rcFailure;
    TBarcodeSettings Settings = GetSettings(true, AAngle);
    Settings.Module = AModule;
    Settings.Ratio = 2.0;
    TBarcodeParameters P;
    const int32_t Code =
        CalculateLayout(ACanvas, FBarcode, Settings, P, 0, 0, AHeight, AHDPI, AVDPI, nullptr);
    FVerified = Code == rcSuccess;
    AWidth = P.Lines_Width / AModule;
    ALeftOffset = P.LeftQuietZone_Width + P.Symbol_H_Offset - P.LeftQuietZone_Spacing;
    ARightOffset =
        P.Total_Width - P.Lines_Width - ALeftOffset - P.LeftQuietZone_Spacing - P.RightQuietZone_Spacing;
    ANewHeight = P.Total_Height;
    return Code;
}

int32_t TBarcode1D_UPC::DrawToComposite(TCanvas* ACanvas, int32_t AModule, int32_t ALeft, int32_t ATop,
                                        int32_t AAngle, TColor ABarColor, TColor ASpaceColor,
                                        PCustomRotation ACustomRotation, bool /*AIsPrint*/, int32_t AHeight) {
    TBarcodeSettings Settings = GetSettings(true, AAngle);
    Settings.Module = AModule;
    Settings.Ratio = 2.0;
    const int32_t Code = DrawBarcode(ACanvas, FBarcode, ALeft, ATop, ABarColor, ASpaceColor, ASpaceColor,
                                     Settings, AHeight, 0, 0, ACustomRotation);
    FVerified = Code == rcSuccess;
    return Code;
}

// ---- Validation and encoding ----

bool TBarcode1D_UPC::CheckLength(const String& Barcode, bool AutoCheckDigit) {
    const size_t Count = size_t(GetDigitCount());
    if (!HasCheckDigit()) return Barcode.size() < Count;
    // Zero-filling is a convenience of the computed check digit: a typed one comes with the
    // whole number, or a different number would be drawn.
    return AutoCheckDigit ? Barcode.size() <= Count : Barcode.size() == Count;
}

int32_t TBarcode1D_UPC::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    if (const int32_t Index = TBarcode1D::FindInvalidChar(BarcodeText, AutoCheckDigit); Index != 0) return Index;
    const String& Barcode = BarcodeText.Barcode;
    const char16_t Expected = ExpectedCheckDigit(Barcode);
    if (Expected != 0 && Barcode.back() != Expected) return GetDigitCount();
    return 0;
}

bool TBarcode1D_UPC::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    if (Index < 1 || size_t(Index) > Barcode.size()) return false;
    const char16_t C = Barcode[size_t(Index) - 1];
    return C >= u'0' && C <= u'9';
}

String TBarcode1D_UPC::AddCheckDigit(const String& Barcode) {
    String Digits = PadLeft(uint8_t(GetDigitCount() - 1), Barcode, u'0');
    return Digits + CheckDigitGS1(Digits);
}

char16_t TBarcode1D_UPC::ExpectedCheckDigit(const String& Barcode) {
    const size_t Count = size_t(GetDigitCount());
    if (!HasCheckDigit() || Barcode.size() != Count) return 0;
    for (char16_t C : Barcode)
        if (C < u'0' || C > u'9') return 0;
    const String Full = AddCheckDigit(Barcode.substr(0, Count - 1));
    return Full.empty() ? char16_t(0) : Full.back();
}

String TBarcode1D_UPC::InvalidCharReason(int32_t Index) {
    const char16_t Expected = ExpectedCheckDigit(FBarcode.Barcode);
    if (Expected == 0 || Index != GetDigitCount()) return String();
    return u"check digit " + String(1, Expected) + u" expected";
}

String TBarcode1D_UPC::LengthRule() {
    const String Count = Str(std::to_string(GetDigitCount()).c_str());
    if (!HasCheckDigit()) return u"up to " + Str(std::to_string(GetDigitCount() - 1).c_str()) + u" digits";
    if (!FAutoCheckDigit) return Count + u" digits";
    return Str(std::to_string(GetDigitCount() - 1).c_str()) + u" or " + Count + u" digits";
}

String TBarcode1D_UPC::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    // A full-length text has passed its check digit, so the computed one gives the same text;
    // shorter texts are zero-filled and get theirs added.
    (void)AutoCheckDigit;
    const size_t Count = size_t(GetDigitCount());
    FullEncoded = AddCheckDigit(Barcode.size() >= Count ? Barcode.substr(0, Count - 1) : Barcode);
    return String();
}

String TBarcode1D_UPC::DigitPattern(const TUPCDigitSet& Set, char16_t Digit) {
    if (Digit < u'0' || Digit > u'9') return String();
    return String(Set[size_t(Digit - u'0')]);
}

int32_t TBarcode1D_UPC::PartWidth(const String& Pattern, size_t First, size_t Last, int32_t Module,
                                  double Ratio) {
    if (First < 1 || Last < First || Last > Pattern.size()) return 0;
    return PatternWidth(Pattern.substr(First - 1, Last - First + 1), Module, Ratio);
}

String TBarcode1D_UPC::Digits(const String& Text, size_t First, size_t Last) {
    if (First < 1 || Last < First || First > Text.size()) return String();
    return Text.substr(First - 1, Last - First + 1);
}

String TBarcode1D_UPC::TwoHalvesPattern(const String& Text, size_t First, std::string_view LeftSets) {
    const size_t Half = LeftSets.size();
    String Pattern(UPCNormalGuard);
    for (size_t i = 0; i < Half; ++i)
        Pattern += DigitPattern(LeftSets[i] == 'A' ? UPCSetA : UPCSetB, Text[First + i]);
    Pattern += UPCCentreGuard;
    for (size_t i = First + Half; i < First + 2 * Half; ++i)
        Pattern += DigitPattern(UPCSetC, Text[i]);
    Pattern += UPCNormalGuard;
    return Pattern;
}

// ---- Custom text layout ----

bool TBarcode1D_UPC::GetCustomAlignment(const String& Text, TDisplayText DisplayText,
                                        TTextAlignment TextAlignment, const String& /*Pattern*/,
                                        double /*Ratio*/, int32_t /*Module*/,
                                        TCustomAlignmentDefine& /*Define*/) {
    return !Text.empty() && TextAlignment == taCustom && DisplayText != dtNone;
}

void TBarcode1D_UPC::GetQuietZones(TCanvas* Canvas, TFont* Font, const String& FullEncoded,
                                   TDisplayText DisplayText, TTextAlignment TextAlignment, int32_t& LeftWidth,
                                   int32_t& RightWidth, int32_t& LeftSpacing, int32_t& RightSpacing,
                                   int32_t& LeftTextHeight, int32_t& RightTextHeight, double DensityRate,
                                   int32_t VDPI, int32_t Angle) {
    TBarcode1D::GetQuietZones(Canvas, Font, FullEncoded, DisplayText, TextAlignment, LeftWidth, RightWidth,
                              LeftSpacing, RightSpacing, LeftTextHeight, RightTextHeight, DensityRate, VDPI,
                              Angle);
    if (!Canvas || DisplayText == dtNone || TextAlignment != taCustom) return;
    TCustomAlignmentDefine Define;
    if (!GetCustomAlignment(FullEncoded, DisplayText, TextAlignment, String(), 0, 0, Define)) return;

    // The engine has selected the quiet-zone font (the extra font size) already.
    auto Measure = [&](const String& Text, int32_t& Width, int32_t& Height) {
        double HRate = 1, VRate = 1;
        GetTextRates(Canvas, Text, Font, Angle, HRate, VRate, VDPI);
        int32_t W = 0, H = 0;
        MeasureText(W, H, *Canvas, Text, HRate, VRate, 0, DensityRate);
        Width = W + 1;
        Height = H;
    };
    if (Define.CustomAlignmentType == catDoubleZone && !Define.NumberSystem.empty()) {
        Measure(Define.NumberSystem, LeftWidth, LeftTextHeight);
        LeftSpacing = FLeftQuietZoneSpacing;
    }
    if (!Define.TailText.empty()) {
        Measure(Define.TailText, RightWidth, RightTextHeight);
        RightSpacing = FRightQuietZoneSpacing;
    }
}

void TBarcode1D_UPC::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                TPoint& RightBottom, int32_t*& PDx) {
    TBarcode1D::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
    if (!Continue || Settings.TextAlignment != taCustom) return;
    TCustomAlignmentDefine Define;
    GetCustomAlignment(Parameters.FullEncoded, Settings.DisplayText, Settings.TextAlignment, Parameters.Data,
                       Settings.Ratio, Settings.Module, Define);
    switch (Step) {
    case dtsPrepare:
        // The retail layout always shows the digits the bars carry.
        Parameters.Text = Parameters.FullEncoded;
        if (Define.CustomAlignmentType == catDoubleZone) Settings.TextPosition = tpBottomOut;
        break;
    case dtsClear:
        if (Canvas && Define.CustomAlignmentType == catDoubleZone)
            ClearDigitAreas(*Canvas, Define, Settings, Parameters, LeftTop, RightBottom);
        break;
    case dtsPrint:
        if (Canvas) DrawCustomText(*Canvas, Define, Settings, Parameters);
        Continue = false;
        break;
    }
}

// Cuts the digit areas out of the bars through the whole text height and leaves the engine
// only the band from the middle of the text down, so that the guards (and whatever lies in
// the start and stop widths) reach half-way into the text.
void TBarcode1D_UPC::ClearDigitAreas(TCanvas& Canvas, const TCustomAlignmentDefine& Define,
                                     const TBarcodeSettings& Settings, const TBarcodeParameters& P,
                                     TPoint& LeftTop, TPoint& RightBottom) {
    const int32_t Top = std::max(0, P.Text_V_Offset - Settings.TextVSpacing * Settings.Module);
    const int32_t Bottom = std::min(P.Text_V_Offset + P.Text_Height, P.Total_Height) - 1;
    const int32_t LeftArea = P.Symbol_H_Offset + P.LeftQuietZone_Width + Define.StartWidth;
    RotatedRect(Canvas, LeftArea + 1, Top, Define.LeftWidth - 2, Bottom - Top + 1, P.Origin, P.Offset,
                P.Alpha, P.Canvas_DensityRate);
    if (Define.RightWidth != 0) {
        const int32_t RightArea = LeftArea + Define.LeftWidth + Define.CenterWidth;
        RotatedRect(Canvas, RightArea + 1, Top, Define.RightWidth - 2, Bottom - Top + 1, P.Origin, P.Offset,
                    P.Alpha, P.Canvas_DensityRate);
    }
    LeftTop.y = P.Text_V_Offset + P.Text_Height / 2;
    RightBottom.y = Bottom;
}

namespace {

// Spreads one digit group over its span in the selected text font.
void DrawDigitGroup(TCanvas& Canvas, const String& Text, int32_t X, int32_t Width, uint8_t Mode,
                    const TBarcodeSettings& Settings, const TBarcodeParameters& P) {
    double HRate = 1, VRate = 1;
    GetTextRates(&Canvas, Text, Settings.TextFont, Settings.Angle, HRate, VRate, P.Canvas_VDPI);
    std::vector<int32_t> Dx(Text.size(), 0);
    int32_t StartX = X;
    JustifyText(Canvas, Text, X, Width, Mode, StartX, Dx, HRate);
    RotatedTextOut(Canvas, Text, Point(StartX, P.Text_V_Offset), P.Origin, P.Offset, P.Alpha,
                   P.Canvas_DensityRate, Dx);
}

// Quiet-zone texts use the text font at the extra size, unless that is larger.
void DrawQuietZoneText(TCanvas& Canvas, const String& Text, TPoint Pos, const TBarcodeSettings& Settings,
                       const TBarcodeParameters& P) {
    TFont Font = Settings.TextFont ? *Settings.TextFont : Canvas.Font();
    if (Settings.ExtraFontSize != 0 && std::llabs(Settings.ExtraFontSize) <= std::llabs(Font.Size()))
        Font.SetSize(Settings.ExtraFontSize);
    const TDeviceFont Previous = Canvas.SelectFont(MakeDeviceFont(Font, P.Canvas_VDPI, Settings.Angle));
    RotatedTextOut(Canvas, Text, Pos, P.Origin, P.Offset, P.Alpha, P.Canvas_DensityRate, {});
    Canvas.SelectFont(Previous);
}

} // namespace

void TBarcode1D_UPC::DrawCustomText(TCanvas& Canvas, const TCustomAlignmentDefine& Define,
                                    const TBarcodeSettings& Settings, const TBarcodeParameters& P) {
    Canvas.SetTextCharacterExtra(0);
    const int32_t BarsLeft = P.Symbol_H_Offset + P.LeftQuietZone_Width;
    const int32_t TextBottom = P.Text_V_Offset + P.Text_Height;
    if (Define.CustomAlignmentType == catSingleZone) {
        if (!Define.LeftText.empty())
            DrawDigitGroup(Canvas, Define.LeftText, BarsLeft + Define.StartWidth + 1,
                           P.Symbol_Width - P.RightQuietZone_Width - Define.StartWidth, 2, Settings, P);
    } else {
        if (!Define.NumberSystem.empty())
            DrawQuietZoneText(Canvas, Define.NumberSystem,
                              Point(P.Symbol_H_Offset, TextBottom - P.LeftQuietText_Height), Settings, P);
        const int32_t Margin = Settings.TextHSpacing * Settings.Module;
        const int32_t LeftArea = BarsLeft + Define.StartWidth;
        if (!Define.LeftText.empty())
            DrawDigitGroup(Canvas, Define.LeftText, LeftArea + Margin, Define.LeftWidth - 2 * Margin, 1,
                           Settings, P);
        if (!Define.RightText.empty())
            DrawDigitGroup(Canvas, Define.RightText,
                           LeftArea + Define.LeftWidth + Define.CenterWidth + Margin,
                           Define.RightWidth - 2 * Margin, 1, Settings, P);
    }
    if (!Define.TailText.empty())
        DrawQuietZoneText(
            Canvas, Define.TailText,
            Point(BarsLeft + P.Lines_Width + P.RightQuietZone_Spacing, TextBottom - P.RightQuietText_Height),
            Settings, P);
}

} // namespace stavora
