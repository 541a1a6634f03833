#pragma once
// EAN-5: the five-digit add-on. The parities of its digits carry a checksum that is not shown.
// Drawn as a symbol of its own; with taCustom its digits spread over the whole symbol.
// Standard: ISO/IEC 15420:2009, the five-digit add-on symbol.

#include "barcode/upcean/pUPCAddOn.h"

namespace stavora {

class TBarcode1D_EAN5 : public TBarcode1D_UPCAddOn {
public:
    using TBarcode1D_UPCAddOn::TBarcode1D_UPCAddOn;
    STAVORA_BARCODE_CLASS(TBarcode1D_EAN5);

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    int32_t GetDigitCount() const override { return 6; }
};

} // namespace stavora
