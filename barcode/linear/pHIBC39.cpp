#include "barcode/linear/pHIBC39.h"

#include "barcode/linear/common/pHIBCData.h"

namespace stavora {

TBarcode1D_HIBC39::TBarcode1D_HIBC39(TComponent* AOwner) : TBarcode1D_Code39(AOwner) {
    FRatio = 3.0;
    FDisplayText = dtFullEncoded;
}

const TPropertyTable& TBarcode1D_HIBC39::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {
            BooleanProperty("ShowGuards", &TBarcode1D_Code39::ShowGuards, &TBarcode1D_Code39::SetShowGuards),
            BooleanProperty("InterGap", &TBarcode1D_Code39::InterGap, &TBarcode1D_Code39::SetInterGap),
            PublishBarcode(),
            PublishRatio(),
            PublishTextCSpacing(),
            PublishTextHSpacing(),
        });
    return Table;
}

bool TBarcode1D_HIBC39::CheckLength(const String& Barcode, bool /*AutoCheckDigit*/) {
    return !Barcode.empty() && Barcode.size() <= MaxLength;
}

String TBarcode1D_HIBC39::LengthRule() {
    return u"1 to 67 characters";
}

String TBarcode1D_HIBC39::Encode(const String& Barcode, bool /*AutoCheckDigit*/, String& FullEncoded) {
    FullEncoded = HIBCData(Barcode);
    return EncodeCharacters(FullEncoded);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_HIBC39);

} // namespace stavora
