#include "barcode/linear/pITF6.h"

#include "barcode/core/pCommon1D.h"

#include <algorithm>

namespace stavora {

namespace {

constexpr size_t kDigits = 6;

bool TextAbove(TTextPosition Position) {
    return Position == tpTopIn || Position == tpTopOut;
}

} // namespace

TBarcode1D_ITF6::TBarcode1D_ITF6(TComponent* AOwner) : TBarcode1D_Code25InterleavedCustom(AOwner) {
    FAutoCheckDigit = false;
}

const TPropertyTable& TBarcode1D_ITF6::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D_Code25::ClassProperties(),
        {
            EnumProperty("BearerBars", {"bbFourSides", "bbTopBottom"}, &TBarcode1D_ITF6::BearerBars,
                         &TBarcode1D_ITF6::SetBearerBars),
            IntegerProperty("BearerWidth", &TBarcode1D_ITF6::BearerWidth, &TBarcode1D_ITF6::SetBearerWidth),
            IntegerProperty("LeftSpacing", &TBarcode1D_ITF6::LeftSpacing, &TBarcode1D_ITF6::SetLeftSpacing),
            IntegerProperty("RightSpacing", &TBarcode1D_ITF6::RightSpacing,
                            &TBarcode1D_ITF6::SetRightSpacing),
        });
    return Table;
}

void TBarcode1D_ITF6::AssignTo(TComponent* Dest) const {
    if (auto* dest = dynamic_cast<TBarcode1D_ITF6*>(Dest)) {
        dest->FBearerBars = FBearerBars;
        dest->FBearerWidth = FBearerWidth;
        dest->FLeftSpacing = FLeftSpacing;
        dest->FRightSpacing = FRightSpacing;
    }
    TBarcode1D_Code25InterleavedCustom::AssignTo(Dest);
}

void TBarcode1D_ITF6::SetBearerBars(TBearerBars Value) {
    SetAndRedraw(FBearerBars, Value);
}

void TBarcode1D_ITF6::SetBearerWidth(int32_t Value) {
    if (Value <= 0 || Value == FBearerWidth) return;
    Erase();
    FBearerWidth = Value;
    Changed(false);
}

void TBarcode1D_ITF6::SetLeftSpacing(int32_t Value) {
    if (Value < 0 || Value == FLeftSpacing) return;
    Erase();
    FLeftSpacing = Value;
    Changed(false);
}

void TBarcode1D_ITF6::SetRightSpacing(int32_t Value) {
    if (Value < 0 || Value == FRightSpacing) return;
    Erase();
    FRightSpacing = Value;
    Changed(false);
}

// An "In" text would sit inside the bearer frame: show it in its band outside instead.
void TBarcode1D_ITF6::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                 TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                 TPoint& RightBottom, int32_t*& PDx) {
    if (Settings.TextPosition == tpTopIn)
        Settings.TextPosition = tpTopOut;
    else if (Settings.TextPosition == tpBottomIn)
        Settings.TextPosition = tpBottomOut;
    TBarcode1D_Code25InterleavedCustom::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop,
                                                   RightBottom, PDx);
}

void TBarcode1D_ITF6::DoDrawBarcode(TCanvas* Canvas, const TBarcodeSettings& Settings,
                                    const TBarcodeParameters& Parameters) {
    if (!Canvas) return;
    const TBarcodeParameters& p = Parameters;
    const bool hasText = Settings.DisplayText != dtNone && !p.Text.empty();
    // The frame closes where the cleared text band begins.
    const int32_t textGap = Settings.TextVSpacing * Settings.Module;

    const int32_t x1 = p.Symbol_H_Offset;
    const int32_t x2 = p.Symbol_H_Offset + p.Symbol_Width - 1;
    int32_t y1 = p.Symbol_V_Offset;
    int32_t y2 = p.Total_Height - 1;
    if (TextAbove(Settings.TextPosition)) {
        if (hasText) y1 = std::min(p.Text_V_Offset + p.Text_Height + textGap, p.Total_Height - 1);
    } else {
        if (hasText) y2 = std::max(p.Text_V_Offset - textGap - 1, 0);
    }
    if (y1 > y2) return; // no bar area left to frame

    const TPen savedPen = Canvas->Pen;
    const TBrush savedBrush = Canvas->Brush;
    Canvas->Pen.Color = FBarColor;
    Canvas->Pen.Style = psSolid;
    Canvas->Pen.Mode = pmCopy;
    Canvas->Pen.Width = 1;
    Canvas->Brush.Color = FBarColor;
    Canvas->Brush.Style = bsSolid;

    const int32_t b = FBearerWidth * Settings.Module;
    const auto fill = [&](int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
        RotatedRect(*Canvas, Left, Top, Right - Left + 1, Bottom - Top + 1, p.Origin, p.Offset, p.Alpha,
                    p.Canvas_DensityRate);
    };
    fill(x1, y1, x2, std::min(y1 + b - 1, y2));
    fill(x1, std::max(y2 - b + 1, y1), x2, y2);
    if (FBearerBars == bbFourSides) {
        fill(x1, y1, x1 + b - 1, y2);
        fill(x2 - b + 1, y1, x2, y2);
    }

    Canvas->Pen = savedPen;
    Canvas->Brush = savedBrush;
    TBarcode1D_Code25InterleavedCustom::DoDrawBarcode(Canvas, Settings, Parameters);
}

bool TBarcode1D_ITF6::CheckLength(const String& Barcode, bool) {
    return Barcode.size() <= kDigits;
}

void TBarcode1D_ITF6::GetQuietZones(TCanvas* Canvas, TFont* Font, const String& FullEncoded,
                                    TDisplayText DisplayText, TTextAlignment TextAlignment,
                                    int32_t& LeftWidth, int32_t& RightWidth, int32_t& LeftSpacing,
                                    int32_t& RightSpacing, int32_t& LeftTextHeight, int32_t& RightTextHeight,
                                    double DensityRate, int32_t VDPI, int32_t Angle) {
    TBarcode1D_Code25InterleavedCustom::GetQuietZones(
        Canvas, Font, FullEncoded, DisplayText, TextAlignment, LeftWidth, RightWidth, LeftSpacing,
        RightSpacing, LeftTextHeight, RightTextHeight, DensityRate, VDPI, Angle);
    // Vertical bearers stand outside the blank spacings.
    const int32_t bearer = FBearerBars == bbFourSides ? FBearerWidth : 0;
    LeftSpacing = FLeftSpacing + bearer;
    RightSpacing = FRightSpacing + bearer;
}

String TBarcode1D_ITF6::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    const String padded = Barcode.size() < kDigits ? PadLeft(kDigits, Barcode, u'0') : Barcode;
    return TBarcode1D_Code25InterleavedCustom::Encode(padded, AutoCheckDigit, FullEncoded);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_ITF6);

} // namespace stavora
