/*
 * Encodes a GTIN as GS1 DataBar Stacked. The Omnidirectional elements are split into a top and a
 * bottom row. A one-module separator row is worked out from both rows and placed between them.
 */
#include "barcode/gs1databar/pDataBarStacked.h"

#include "barcode/gs1databar/common/pDataBarOmniEncoder.h"
#include "barcode/gs1databar/common/pDataBarWidths.h"

namespace stavora {

TBarcode1D_DataBarStacked::TBarcode1D_DataBarStacked(TComponent* AOwner) : TBarcode1D_DataBarGTIN(AOwner) {
    FHeight = 13;
}

String TBarcode1D_DataBarStacked::EncodeGTIN(uint64_t Value, bool Linked) {
    std::string top, bottom;
    DataBarStackedRows(EncodeDataBarOmni(Value + (Linked ? 10000000000000ULL : 0)), top, bottom);
    // The row heights 5 + 1 + 7 add up to 13, the default FHeight set in the constructor.
    return DataBarPatternRow(top, 5, false) +
           DataBarPatternRow(DataBarStackedSeparator(top, bottom), 1, true) +
           DataBarPatternRow(bottom, 7, false);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_DataBarStacked);

} // namespace stavora
