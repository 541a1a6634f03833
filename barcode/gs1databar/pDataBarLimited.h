#pragma once
// GS1 DataBar Limited: a GTIN beginning with 0 or 1 in two characters and a check character on
// one row 10 modules high, 79 modules wide.
// Standard: ISO/IEC 24724:2011, GS1 DataBar bar code symbology.

#include "barcode/gs1databar/common/pDataBarGTIN.h"

namespace stavora {

class TBarcode1D_DataBarLimited : public TBarcode1D_DataBarGTIN {
public:
    explicit TBarcode1D_DataBarLimited(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS_NAME(TBarcode1D_DataBarLimited);

protected:
    String EncodeGTIN(uint64_t Value, bool Linked) override;
    bool TakesIndicator(char16_t Digit) const override { return Digit == u'0' || Digit == u'1'; }
    String FormName() const override { return u"GS1 DataBar Limited"; }
};

} // namespace stavora
