/*
 * Encodes a GTIN as GS1 DataBar Truncated: the same elements as Omnidirectional, with the linked
 * offset added the same way, drawn as one row 13 modules high.
 */
#include "barcode/gs1databar/pDataBarTruncated.h"

#include "barcode/gs1databar/common/pDataBarOmniEncoder.h"
#include "barcode/gs1databar/common/pDataBarWidths.h"

namespace stavora {

TBarcode1D_DataBarTruncated::TBarcode1D_DataBarTruncated(TComponent* AOwner)
    : TBarcode1D_DataBarGTIN(AOwner) {
    FHeight = 13;
}

String TBarcode1D_DataBarTruncated::EncodeGTIN(uint64_t Value, bool Linked) {
    const TDataBarOmniElements elements = EncodeDataBarOmni(Value + (Linked ? 10000000000000ULL : 0));
    return DataBarPatternRow(DataBarModules(elements.Widths.data(), elements.Widths.size(), false), 13,
                             false);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_DataBarTruncated);

} // namespace stavora
