#include "barcode/upcean/pUPC.h"

#include "barcode/core/pCheck.h"
#include "barcode/upcean/common/pAddOnSymbol.h"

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

TPropInfo TBarcode1D_UPC::PublishAddOn() {
    return StringProperty<TBarcode1D_UPC, String>("AddOn", &TBarcode1D_UPC::AddOn, &TBarcode1D_UPC::SetAddOn);
}

TPropInfo TBarcode1D_UPC::PublishAddOnGap() {
    return IntegerProperty<TBarcode1D_UPC, int32_t>("AddOnGap", &TBarcode1D_UPC::AddOnGap,
                                                    &TBarcode1D_UPC::SetAddOnGap);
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
    if (Target->FAddOn != FAddOn) Target->FVerified = false;
    Target->FAddOn = FAddOn;
    Target->FAddOnGap = FAddOnGap;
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

// The add-on decides whether the text encodes; its gap only resizes the symbol.
void TBarcode1D_UPC::SetAddOn(const String& Value) {
    // Refused here, as no position in the text could show what is wrong with it.
    if (!Value.empty() && AddOnFault(u"+" + Value, 0) != 0) throw EBarcode1DError("Invalid property value");
    SetAndRevalidate(FAddOn, Value, true);
}
void TBarcode1D_UPC::SetAddOnGap(int32_t Value) {
    if (Value < MinAddOnGap || Value > MaxAddOnGap) throw EBarcode1DError("Invalid property value");
    SetAndResize(FAddOnGap, Value);
}

String TBarcode1D_UPC::WithAddOn(const String& Barcode) const {
    if (!TakesAddOn() || FAddOn.empty() || Barcode.find(u'+') != String::npos) return Barcode;
    return Barcode + u'+' + FAddOn;
}

size_t TBarcode1D_UPC::AddOnStart(const String& Text) const {
    return TakesAddOn() ? Text.find(u'+') : String::npos;
}

int32_t TBarcode1D_UPC::AddOnFault(const String& Text, size_t Plus) {
    const size_t First = Plus + 1;
    const size_t Count = Text.size() - First;
    for (size_t k = 0; k < Count; ++k)
        if (Text[First + k] < u'0' || Text[First + k] > u'9') return int32_t(First + k + 1);
    if (Count == 2 || Count == 5) return 0;
    // Too short as a whole; otherwise the first digit too many for two or for five.
    if (Count < 2) return int32_t(Plus + 1);
    return int32_t(First + (Count < 5 ? 2 : 5) + 1);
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

bool TBarcode1D_UPC::CheckLength(const String& Text, bool AutoCheckDigit) {
    // An add-on's length is checked with its digits, so that a fault has a position.
    const String Barcode = Text.substr(0, AddOnStart(Text));
    const size_t Count = size_t(GetDigitCount());
    if (!HasCheckDigit()) return Barcode.size() < Count;
    // Zero-filling is a convenience of the computed check digit: a typed one comes with the
    // whole number, or a different number would be drawn.
    return AutoCheckDigit ? Barcode.size() <= Count : Barcode.size() == Count;
}

int32_t TBarcode1D_UPC::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    const String Text = WithAddOn(BarcodeText.Barcode);
    const size_t Plus = AddOnStart(Text);
    const TBarcodeText Main{BarcodeText.Encoding, Text.substr(0, Plus)};
    if (const int32_t Index = TBarcode1D::FindInvalidChar(Main, AutoCheckDigit); Index != 0) return Index;
    const char16_t Expected = ExpectedCheckDigit(Main.Barcode);
    if (Expected != 0 && Main.Barcode.back() != Expected) return GetDigitCount();
    return Plus == String::npos ? 0 : AddOnFault(Text, Plus);
}

bool TBarcode1D_UPC::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    return IsDigitAt(Barcode, Index);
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
    const String Text = WithAddOn(FBarcode.Barcode);
    const size_t Plus = AddOnStart(Text);
    if (Plus != String::npos && Index > int32_t(Plus)) {
        const char16_t C = size_t(Index) <= Text.size() ? Text[size_t(Index) - 1] : u'0';
        const bool LengthFault = size_t(Index) == Plus + 1 || (C >= u'0' && C <= u'9');
        return LengthFault ? String(u"an add-on has 2 or 5 digits") : String();
    }
    const char16_t Expected = ExpectedCheckDigit(Text.substr(0, Plus));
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
    const String Text = WithAddOn(Barcode);
    const size_t Plus = AddOnStart(Text);
    const String Pattern = EncodeMain(Text.substr(0, Plus), AutoCheckDigit, FullEncoded);
    if (Plus == String::npos) return Pattern;
    const String AddOnDigits = Text.substr(Plus + 1);
    FullEncoded += u'+' + AddOnDigits;
    if (Pattern.empty()) return Pattern;
    return Pattern + AddOnGapPattern(FAddOnGap) + AddOnSymbolPattern(AddOnDigits);
}

String TBarcode1D_UPC::EncodeMain(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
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

bool TBarcode1D_UPC::TailInGap(const TCustomAlignmentDefine& Define) {
    return !Define.AddOnText.empty() && !Define.TailText.empty() && Define.TailText[0] >= u'0' &&
           Define.TailText[0] <= u'9';
}

bool TBarcode1D_UPC::GetCustomAlignment(const String& Text, TDisplayText DisplayText,
                                        TTextAlignment TextAlignment, const String& Pattern, double Ratio,
                                        int32_t Module, TCustomAlignmentDefine& Define) {
    const size_t Plus = AddOnStart(Text);
    size_t MainLength = Pattern.size();
    if (Plus != String::npos) {
        Define.AddOnText = Text.substr(Plus + 1);
        const size_t AddOnLength = AddOnPatternLength(Define.AddOnText.size());
        const size_t GapLength = AddOnGapPattern(FAddOnGap).size();
        if (Pattern.size() >= AddOnLength + GapLength) {
            MainLength = Pattern.size() - AddOnLength - GapLength;
            Define.AddOnLeft = PatternWidth(Pattern.substr(0, MainLength + GapLength), Module, Ratio);
            Define.AddOnWidth = PatternWidth(Pattern.substr(MainLength + GapLength), Module, Ratio);
        }
    }
    if (!Pattern.empty()) Define.MainWidth = PatternWidth(Pattern.substr(0, MainLength), Module, Ratio);
    Define.Headline = Headline(Text.substr(0, Plus));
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
    // A check digit after the symbol stands in the add-on gap when there is an add-on.
    if (!Define.TailText.empty() && !(TailInGap(Define))) {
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
        if (Canvas && Define.CustomAlignmentType == catDoubleZone) {
            ClearTopBands(*Canvas, Define, Settings, Parameters);
            ClearDigitAreas(*Canvas, Define, Settings, Parameters, LeftTop, RightBottom);
        }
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

// The bands above the add-on's bars and, for a headline, above the main symbol's bars, where
// their texts are printed: a text line and a module below it.
void TBarcode1D_UPC::ClearTopBands(TCanvas& Canvas, const TCustomAlignmentDefine& Define,
                                   const TBarcodeSettings& Settings, const TBarcodeParameters& P) {
    const int32_t BarsLeft = P.Symbol_H_Offset + P.LeftQuietZone_Width;
    const int32_t Band = P.Text_Height + Settings.Module;
    if (!Define.AddOnText.empty() && Define.AddOnWidth > 0)
        RotatedRect(Canvas, BarsLeft + Define.AddOnLeft, P.Symbol_V_Offset, Define.AddOnWidth, Band, P.Origin,
                    P.Offset, P.Alpha, P.Canvas_DensityRate);
    if (!Define.Headline.empty() && Define.MainWidth > 0)
        RotatedRect(Canvas, BarsLeft, P.Symbol_V_Offset, Define.MainWidth, Band, P.Origin, P.Offset, P.Alpha,
                    P.Canvas_DensityRate);
}

namespace {

// Spreads one digit group over its span in the selected text font, its top at Y.
void DrawDigitGroup(TCanvas& Canvas, const String& Text, int32_t X, int32_t Width, uint8_t Mode, int32_t Y,
                    const TBarcodeSettings& Settings, const TBarcodeParameters& P) {
    double HRate = 1, VRate = 1;
    GetTextRates(&Canvas, Text, Settings.TextFont, Settings.Angle, HRate, VRate, P.Canvas_VDPI);
    std::vector<int32_t> Dx(Text.size(), 0);
    int32_t StartX = X;
    JustifyText(Canvas, Text, X, Width, Mode, StartX, Dx, HRate);
    RotatedTextOut(Canvas, Text, Point(StartX, Y), P.Origin, P.Offset, P.Alpha, P.Canvas_DensityRate, Dx);
}

// One line centred over Width from X, its top at Y; a line wider than that is pressed into it.
void DrawCentredLine(TCanvas& Canvas, const String& Text, int32_t X, int32_t Width, int32_t Y,
                     const TBarcodeSettings& Settings, const TBarcodeParameters& P) {
    double HRate = 1, VRate = 1;
    GetTextRates(&Canvas, Text, Settings.TextFont, Settings.Angle, HRate, VRate, P.Canvas_VDPI);
    const int32_t TextWidth = Round(Canvas.TextWidth(Text) * HRate);
    if (TextWidth <= Width) {
        RotatedTextOut(Canvas, Text, Point(X + (Width - TextWidth) / 2, Y), P.Origin, P.Offset, P.Alpha,
                       P.Canvas_DensityRate, {});
        return;
    }
    DrawDigitGroup(Canvas, Text, X, Width, 0, Y, Settings, P);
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
                           P.Symbol_Width - P.RightQuietZone_Width - Define.StartWidth, 2, P.Text_V_Offset,
                           Settings, P);
    } else {
        if (!Define.NumberSystem.empty())
            DrawQuietZoneText(Canvas, Define.NumberSystem,
                              Point(P.Symbol_H_Offset, TextBottom - P.LeftQuietText_Height), Settings, P);
        const int32_t Margin = Settings.TextHSpacing * Settings.Module;
        const int32_t LeftArea = BarsLeft + Define.StartWidth;
        if (!Define.LeftText.empty())
            DrawDigitGroup(Canvas, Define.LeftText, LeftArea + Margin, Define.LeftWidth - 2 * Margin, 1,
                           P.Text_V_Offset, Settings, P);
        if (!Define.RightText.empty())
            DrawDigitGroup(Canvas, Define.RightText,
                           LeftArea + Define.LeftWidth + Define.CenterWidth + Margin,
                           Define.RightWidth - 2 * Margin, 1, P.Text_V_Offset, Settings, P);
    }
    if (TailInGap(Define)) {
        // The check digit of UPC-A or UPC-E follows the main symbol, in the add-on gap.
        DrawQuietZoneText(
            Canvas, Define.TailText,
            Point(BarsLeft + Define.MainWidth + Settings.Module, TextBottom - P.LeftQuietText_Height),
            Settings, P);
    } else if (!Define.TailText.empty()) {
        DrawQuietZoneText(
            Canvas, Define.TailText,
            Point(BarsLeft + P.Lines_Width + P.RightQuietZone_Spacing, TextBottom - P.RightQuietText_Height),
            Settings, P);
    }
    if (!Define.AddOnText.empty() && Define.AddOnWidth > 0)
        DrawDigitGroup(Canvas, Define.AddOnText, BarsLeft + Define.AddOnLeft, Define.AddOnWidth, 1,
                       P.Symbol_V_Offset, Settings, P);
    if (!Define.Headline.empty() && Define.MainWidth > 0)
        DrawCentredLine(Canvas, Define.Headline, BarsLeft, Define.MainWidth, P.Symbol_V_Offset, Settings, P);
}

} // namespace stavora
