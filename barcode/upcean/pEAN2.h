#pragma once
// EAN-2: the two-digit add-on. The parities of its digits carry the value modulo 4.
// Drawn as a symbol of its own; with taCustom its digits spread over the whole symbol.
// Standard: ISO/IEC 15420:2009, the two-digit add-on symbol.

#include "barcode/upcean/pUPCAddOn.h"

namespace stavora {

class TBarcode1D_EAN2 : public TBarcode1D_UPCAddOn {
public:
    using TBarcode1D_UPCAddOn::TBarcode1D_UPCAddOn;
    STAVORA_BARCODE_CLASS(TBarcode1D_EAN2);

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    int32_t GetDigitCount() const override { return 3; }
};

} // namespace stavora
