#include "barcode/linear/pIdentcode.h"

#include "barcode/core/pCheck.h"

namespace stavora {

TBarcode1D_Identcode::TBarcode1D_Identcode(TComponent* AOwner) : TFixedLengthITF(AOwner) {}

const TPropertyTable& TBarcode1D_Identcode::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_Code25::ClassProperties(),
                                      {
                                          BooleanProperty("SplitText", &TBarcode1D_Identcode::SplitText,
                                                          &TBarcode1D_Identcode::SetSplitText),
                                          PublishAutoCheckDigit(),
                                          PublishTextHSpacing(),
                                      });
    return Table;
}

String TBarcode1D_Identcode::AddCheckDigit(const String& Barcode) {
    return Barcode + CheckDigit49(Barcode);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Identcode);

} // namespace stavora
