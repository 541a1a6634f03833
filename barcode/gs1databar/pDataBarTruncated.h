#pragma once
// GS1 DataBar Truncated: the Omnidirectional symbol 13 modules high, for small items scanned
// by hand.

#include "barcode/gs1databar/common/pDataBarGTIN.h"

namespace stavora {

class TBarcode1D_DataBarTruncated : public TBarcode1D_DataBarGTIN {
public:
    explicit TBarcode1D_DataBarTruncated(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_DataBarTruncated"; }

protected:
    String EncodeGTIN(uint64_t Value, bool Linked) override;
    String FormName() const override { return u"GS1 DataBar Truncated"; }
};

} // namespace stavora
