/*
 * Publishes UPC-E1's property rows: the base table plus AutoCheckDigit, the quiet-zone spacings
 * and extra font size, but no add-on.
 */
#include "barcode/upcean/pUPCE1.h"

namespace stavora {

const TPropertyTable& TBarcode1D_UPCE1::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_UPC::ClassProperties(),
                                      {PublishAutoCheckDigit(), PublishLeftQuietZoneSpacing(),
                                       PublishRightQuietZoneSpacing(), PublishExtraFontSize()});
    return Table;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_UPCE1);

} // namespace stavora
