#include "barcode/linear/pITF14.h"

namespace stavora {

TBarcode1D_ITF14::TBarcode1D_ITF14(TComponent* AOwner) : TFixedLengthITF(AOwner) {
    FAutoCheckDigit = true;
}

const TPropertyTable& TBarcode1D_ITF14::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D_ITF6::ClassProperties(),
        {
            BooleanProperty("SplitText", &TBarcode1D_ITF14::SplitText, &TBarcode1D_ITF14::SetSplitText),
            PublishAutoCheckDigit(),
        });
    return Table;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_ITF14);

} // namespace stavora
