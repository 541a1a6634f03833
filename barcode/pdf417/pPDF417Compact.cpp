/*
 * Registers Compact PDF417, whose encoding is PDF417's with Truncated rows.
 */
#include "barcode/pdf417/pPDF417Compact.h"

namespace stavora {

STAVORA_REGISTER_BARCODE(TBarcode1D_PDF417Compact);

} // namespace stavora
