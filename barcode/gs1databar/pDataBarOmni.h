#pragma once
// GS1 DataBar Omnidirectional: a GTIN in four characters and two finder patterns on one row
// 33 modules high, read in any direction.
// Standard: ISO/IEC 24724:2011, GS1 DataBar bar code symbology.

#include "barcode/gs1databar/common/pDataBarGTIN.h"

namespace stavora {

class TBarcode1D_DataBarOmni : public TBarcode1D_DataBarGTIN {
public:
    explicit TBarcode1D_DataBarOmni(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS_NAME(TBarcode1D_DataBarOmni);

protected:
    String EncodeGTIN(uint64_t Value, bool Linked) override;
    String FormName() const override { return u"GS1 DataBar Omnidirectional"; }
};

} // namespace stavora
