#include "barcode/linear/pITF14.h"

#include "barcode/core/pCommon1D.h"

namespace stavora {

namespace {
constexpr uint8_t kDigitsWithCheck = 13;
constexpr uint8_t kDigits = 14;
} // namespace

TBarcode1D_ITF14::TBarcode1D_ITF14(TComponent* AOwner) : TBarcode1D_ITF6(AOwner) {
    FAutoCheckDigit = true;
}

const TPropertyTable& TBarcode1D_ITF14::ClassProperties() {
    static const TPropertyTable table(
        &TBarcode1D_ITF6::ClassProperties(),
        {
            BooleanProperty("SplitText", &TBarcode1D_ITF14::SplitText, &TBarcode1D_ITF14::SetSplitText),
            PublishAutoCheckDigit(),
        });
    return table;
}

void TBarcode1D_ITF14::AssignTo(TComponent* Dest) const {
    if (auto* dest = dynamic_cast<TBarcode1D_ITF14*>(Dest)) dest->FSplitText = FSplitText;
    TBarcode1D_ITF6::AssignTo(Dest);
}

void TBarcode1D_ITF14::Assign(TComponent* Source) {
    if (dynamic_cast<TBarcode1D_ITF14*>(Source))
        TBarcode1D::Assign(Source);
    else
        AssignError(Source);
}

void TBarcode1D_ITF14::SetSplitText(bool Value) {
    if (Value == FSplitText) return;
    if (FDisplayText == dtNone) {
        FSplitText = Value; // nothing shown, nothing to redraw
        return;
    }
    Erase();
    FSplitText = Value;
    Changed(false);
}

void TBarcode1D_ITF14::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                  TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                  TPoint& RightBottom, int32_t*& PDx) {
    if (Step == dtsPrepare) {
        static constexpr TFixedLengthText format{kDigitsWithCheck, kDigits, {1, 2, 5, 5, 1, 0}, u"    ", 16};
        Parameters.Text = FormatFixedLengthText(Parameters.Text, Settings.DisplayText,
                                                Settings.AutoCheckDigit, FSplitText, format);
    }
    TBarcode1D_ITF6::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
}

bool TBarcode1D_ITF14::CheckLength(const String& Barcode, bool AutoCheckDigit) {
    return Barcode.size() <= (AutoCheckDigit ? kDigitsWithCheck : kDigits);
}

String TBarcode1D_ITF14::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    const String padded = PadLeft(AutoCheckDigit ? kDigitsWithCheck : kDigits, Barcode, u'0');
    return TBarcode1D_ITF6::Encode(padded, AutoCheckDigit, FullEncoded);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_ITF14);

} // namespace stavora
