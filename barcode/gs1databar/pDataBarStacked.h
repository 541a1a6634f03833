#pragma once
// GS1 DataBar Stacked: the Omnidirectional symbol's halves on two rows, 5 and 7 modules high,
// with a separator row between them.
// Standard: ISO/IEC 24724:2011, GS1 DataBar bar code symbology.

#include "barcode/gs1databar/common/pDataBarGTIN.h"

namespace stavora {

class TBarcode1D_DataBarStacked : public TBarcode1D_DataBarGTIN {
public:
    explicit TBarcode1D_DataBarStacked(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS_NAME(TBarcode1D_DataBarStacked);

protected:
    String EncodeGTIN(uint64_t Value, bool Linked) override;
    String FormName() const override { return u"GS1 DataBar Stacked"; }
};

} // namespace stavora
