#include "barcode/linear/pLeitcode.h"

#include "barcode/core/pCheck.h"
#include "barcode/core/pCommon1D.h"

namespace stavora {

namespace {
constexpr uint8_t kDigitsWithCheck = 13;
constexpr uint8_t kDigits = 14;
} // namespace

TBarcode1D_Leitcode::TBarcode1D_Leitcode(TComponent* AOwner) : TBarcode1D_Code25InterleavedCustom(AOwner) {}

const TPropertyTable& TBarcode1D_Leitcode::ClassProperties() {
    static const TPropertyTable table(
        &TBarcode1D_Code25::ClassProperties(),
        {
            BooleanProperty("SplitText", &TBarcode1D_Leitcode::SplitText, &TBarcode1D_Leitcode::SetSplitText),
            PublishAutoCheckDigit(),
            PublishTextHSpacing(),
        });
    return table;
}

void TBarcode1D_Leitcode::AssignTo(TComponent* Dest) const {
    if (auto* dest = dynamic_cast<TBarcode1D_Leitcode*>(Dest)) dest->FSplitText = FSplitText;
    TBarcode1D_Code25InterleavedCustom::AssignTo(Dest);
}

void TBarcode1D_Leitcode::Assign(TComponent* Source) {
    if (dynamic_cast<TBarcode1D_Leitcode*>(Source))
        TBarcode1D::Assign(Source);
    else
        AssignError(Source);
}

void TBarcode1D_Leitcode::SetSplitText(bool Value) {
    if (Value == FSplitText) return;
    if (FDisplayText == dtNone) {
        FSplitText = Value; // nothing shown, nothing to redraw
        return;
    }
    Erase();
    FSplitText = Value;
    Changed(false);
}

void TBarcode1D_Leitcode::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                     TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                     TPoint& RightBottom, int32_t*& PDx) {
    if (Step == dtsPrepare) {
        static constexpr TFixedLengthText format{kDigitsWithCheck, kDigits, {5, 3, 3, 2, 1, 0}, u"... ", 16};
        Parameters.Text = FormatFixedLengthText(Parameters.Text, Settings.DisplayText,
                                                Settings.AutoCheckDigit, FSplitText, format);
    }
    TBarcode1D_Code25InterleavedCustom::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop,
                                                   RightBottom, PDx);
}

bool TBarcode1D_Leitcode::CheckLength(const String& Barcode, bool AutoCheckDigit) {
    return Barcode.size() <= (AutoCheckDigit ? kDigitsWithCheck : kDigits);
}

String TBarcode1D_Leitcode::AddCheckDigit(const String& Barcode) {
    return Barcode + CheckDigit49(Barcode);
}

String TBarcode1D_Leitcode::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    const String padded = PadLeft(AutoCheckDigit ? kDigitsWithCheck : kDigits, Barcode, u'0');
    return TBarcode1D_Code25InterleavedCustom::Encode(padded, AutoCheckDigit, FullEncoded);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Leitcode);

} // namespace stavora
