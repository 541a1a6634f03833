/*
 * Registers SSCC-18 with its GS1 key base's property table, adding no properties.
 */
#include "barcode/linear/pSSCC18.h"

namespace stavora {

const TPropertyTable& TBarcode1D_SSCC18::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_GS1Key::ClassProperties(), {});
    return Table;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_SSCC18);

} // namespace stavora
