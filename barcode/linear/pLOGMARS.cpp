#include "barcode/linear/pLOGMARS.h"

namespace stavora {

TBarcode1D_LOGMARS::TBarcode1D_LOGMARS(TComponent* AOwner) : TBarcode1D_Code39(AOwner) {
    FRatio = 3.0;
}

const TPropertyTable& TBarcode1D_LOGMARS::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_Code39::ClassProperties(), {});
    return Table;
}

bool TBarcode1D_LOGMARS::CheckLength(const String& Barcode, bool /*AutoCheckDigit*/) {
    return !Barcode.empty() && Barcode.size() <= MaxLength;
}

String TBarcode1D_LOGMARS::LengthRule() {
    return u"1 to 30 characters";
}

STAVORA_REGISTER_BARCODE(TBarcode1D_LOGMARS);

} // namespace stavora
