/*
 * Encodes a GTIN as a one-row GS1 DataBar Omnidirectional symbol, 33 modules high. Linked adds
 * 10000000000000 to the value before EncodeDataBarOmni turns it into element widths.
 */
#include "barcode/gs1databar/pDataBarOmni.h"

#include "barcode/gs1databar/common/pDataBarOmniEncoder.h"
#include "barcode/gs1databar/common/pDataBarWidths.h"

namespace stavora {

TBarcode1D_DataBarOmni::TBarcode1D_DataBarOmni(TComponent* AOwner) : TBarcode1D_DataBarGTIN(AOwner) {
    FHeight = 33;
}

String TBarcode1D_DataBarOmni::EncodeGTIN(uint64_t Value, bool Linked) {
    // The same linked offset and encoder are used by the Stacked and Truncated forms, so all three
    // carry the same elements.
    const TDataBarOmniElements elements = EncodeDataBarOmni(Value + (Linked ? 10000000000000ULL : 0));
    return DataBarPatternRow(DataBarModules(elements.Widths.data(), elements.Widths.size(), false), 33,
                             false);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_DataBarOmni);

} // namespace stavora
