#include "barcode/linear/pLeitcode.h"

#include "barcode/core/pCheck.h"

namespace stavora {

TBarcode1D_Leitcode::TBarcode1D_Leitcode(TComponent* AOwner) : TFixedLengthITF(AOwner) {}

const TPropertyTable& TBarcode1D_Leitcode::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D_Code25::ClassProperties(),
        {
            BooleanProperty("SplitText", &TBarcode1D_Leitcode::SplitText, &TBarcode1D_Leitcode::SetSplitText),
            PublishAutoCheckDigit(),
            PublishTextHSpacing(),
        });
    return Table;
}

String TBarcode1D_Leitcode::AddCheckDigit(const String& Barcode) {
    return Barcode + CheckDigit49(Barcode);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Leitcode);

} // namespace stavora
