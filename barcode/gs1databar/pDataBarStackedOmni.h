#pragma once
// GS1 DataBar Stacked Omnidirectional: the Omnidirectional symbol's halves on two rows 33
// modules high, with three separator rows between them, read in any direction.
// Standard: ISO/IEC 24724:2011, GS1 DataBar bar code symbology.

#include "barcode/gs1databar/common/pDataBarGTIN.h"

namespace stavora {

class TBarcode1D_DataBarStackedOmni : public TBarcode1D_DataBarGTIN {
public:
    explicit TBarcode1D_DataBarStackedOmni(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS_NAME(TBarcode1D_DataBarStackedOmni);

protected:
    String EncodeGTIN(uint64_t Value, bool Linked) override;
    String FormName() const override { return u"GS1 DataBar Stacked Omnidirectional"; }
};

} // namespace stavora
