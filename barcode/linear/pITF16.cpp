#include "barcode/linear/pITF16.h"

namespace stavora {

TBarcode1D_ITF16::TBarcode1D_ITF16(TComponent* AOwner) : TFixedLengthITF(AOwner) {
    FAutoCheckDigit = true;
}

const TPropertyTable& TBarcode1D_ITF16::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D_ITF6::ClassProperties(),
        {
            BooleanProperty("SplitText", &TBarcode1D_ITF16::SplitText, &TBarcode1D_ITF16::SetSplitText),
            PublishAutoCheckDigit(),
        });
    return Table;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_ITF16);

} // namespace stavora
