#include "barcode/linear/pITF16.h"

#include "barcode/core/pCommon1D.h"

namespace stavora {

namespace {
constexpr uint8_t kDigitsWithCheck = 15;
constexpr uint8_t kDigits = 16;
} // namespace

TBarcode1D_ITF16::TBarcode1D_ITF16(TComponent* AOwner) : TBarcode1D_ITF6(AOwner) {
    FAutoCheckDigit = true;
}

const TPropertyTable& TBarcode1D_ITF16::ClassProperties() {
    static const TPropertyTable table(
        &TBarcode1D_ITF6::ClassProperties(),
        {
            BooleanProperty("SplitText", &TBarcode1D_ITF16::SplitText, &TBarcode1D_ITF16::SetSplitText),
            PublishAutoCheckDigit(),
        });
    return table;
}

void TBarcode1D_ITF16::AssignTo(TComponent* Dest) const {
    if (auto* dest = dynamic_cast<TBarcode1D_ITF16*>(Dest)) dest->FSplitText = FSplitText;
    TBarcode1D_ITF6::AssignTo(Dest);
}

void TBarcode1D_ITF16::Assign(TComponent* Source) {
    if (dynamic_cast<TBarcode1D_ITF16*>(Source))
        TBarcode1D::Assign(Source);
    else
        AssignError(Source);
}

void TBarcode1D_ITF16::SetSplitText(bool Value) {
    if (Value == FSplitText) return;
    if (FDisplayText == dtNone) {
        FSplitText = Value; // nothing shown, nothing to redraw
        return;
    }
    Erase();
    FSplitText = Value;
    Changed(false);
}

void TBarcode1D_ITF16::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                  TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                  TPoint& RightBottom, int32_t*& PDx) {
    if (Step == dtsPrepare) {
        static constexpr TFixedLengthText format{kDigitsWithCheck, kDigits, {1, 2, 2, 5, 5, 1}, u"     ", 20};
        Parameters.Text = FormatFixedLengthText(Parameters.Text, Settings.DisplayText,
                                                Settings.AutoCheckDigit, FSplitText, format);
    }
    TBarcode1D_ITF6::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
}

bool TBarcode1D_ITF16::CheckLength(const String& Barcode, bool AutoCheckDigit) {
    return Barcode.size() <= (AutoCheckDigit ? kDigitsWithCheck : kDigits);
}

String TBarcode1D_ITF16::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    const String padded = PadLeft(AutoCheckDigit ? kDigitsWithCheck : kDigits, Barcode, u'0');
    return TBarcode1D_ITF6::Encode(padded, AutoCheckDigit, FullEncoded);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_ITF16);

} // namespace stavora
