#include "barcode/linear/pEAN14.h"

namespace stavora {

const TPropertyTable& TBarcode1D_EAN14::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_GS1Key::ClassProperties(), {});
    return Table;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_EAN14);

} // namespace stavora
