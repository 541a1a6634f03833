#pragma once
// Compact PDF417: PDF417 without the right row indicator, each row ending in one bar instead
// of the stop pattern, for where space is short and the symbol is not damaged.
// Standard: ISO/IEC 15438:2015, PDF417 bar code symbology.

#include "barcode/pdf417/pPDF417.h"

namespace stavora {

class TBarcode1D_PDF417Compact : public TBarcode1D_PDF417 {
public:
    explicit TBarcode1D_PDF417Compact(TComponent* AOwner = nullptr) : TBarcode1D_PDF417(AOwner) {}
    STAVORA_BARCODE_CLASS_NAME(TBarcode1D_PDF417Compact);

protected:
    bool Truncated() const override { return true; }
    String FormName() const override { return u"Compact PDF417"; }
};

} // namespace stavora
