#include "barcode/linear/pHIBC128.h"

#include "barcode/linear/common/pHIBCData.h"

namespace stavora {

TBarcode1D_HIBC128::TBarcode1D_HIBC128(TComponent* AOwner) : TBarcode1D_Code128(AOwner) {
    FDisplayText = dtFullEncoded;
}

const TPropertyTable& TBarcode1D_HIBC128::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishRatio(), PublishTextCSpacing(), PublishTextHSpacing()});
    return Table;
}

bool TBarcode1D_HIBC128::CheckLength(const String& Barcode, bool /*AutoCheckDigit*/) {
    return !Barcode.empty() && Barcode.size() <= MaxLength;
}

bool TBarcode1D_HIBC128::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    const std::optional<char16_t> ch = CharAt(Barcode, Index);
    return ch && IsHIBCChar(*ch);
}

int32_t TBarcode1D_HIBC128::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    // Every HIBC character is plain ASCII that Code 128 encodes.
    return TBarcode1D::FindInvalidChar(BarcodeText, AutoCheckDigit);
}

String TBarcode1D_HIBC128::LengthRule() {
    return u"1 to 110 characters";
}

AnsiString TBarcode1D_HIBC128::TextToData(const TBarcodeText& BarcodeText, String& FullEncoded) {
    FullEncoded = HIBCData(BarcodeText.Barcode);
    return TextBytes(FullEncoded);
}

String TBarcode1D_HIBC128::Encode(const String& Barcode, bool /*AutoCheckDigit*/, String& /*FullEncoded*/) {
    String ignored;
    return TBarcode1D_Code128::Encode(Barcode, true, ignored);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_HIBC128);

} // namespace stavora
