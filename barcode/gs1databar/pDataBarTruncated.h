#pragma once
// GS1 DataBar Truncated: the Omnidirectional symbol 13 modules high, for small items scanned
// by hand.
// Standard: ISO/IEC 24724:2011, GS1 DataBar bar code symbology.

#include "barcode/gs1databar/common/pDataBarGTIN.h"

namespace stavora {

class TBarcode1D_DataBarTruncated : public TBarcode1D_DataBarGTIN {
public:
    explicit TBarcode1D_DataBarTruncated(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS_NAME(TBarcode1D_DataBarTruncated);

protected:
    String EncodeGTIN(uint64_t Value, bool Linked) override;
    String FormName() const override { return u"GS1 DataBar Truncated"; }
};

} // namespace stavora
