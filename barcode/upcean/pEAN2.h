#pragma once
// EAN-2: the two-digit add-on. The parities of its digits carry the value modulo 4.
// Drawn as a symbol of its own; with taCustom its digits spread over the whole symbol.

#include "barcode/upcean/pUPCAddOn.h"

namespace stavora {

class TBarcode1D_EAN2 : public TBarcode1D_UPCAddOn {
public:
    using TBarcode1D_UPCAddOn::TBarcode1D_UPCAddOn;
    std::string ClassName() const override { return "TBarcode1D_EAN2"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    int32_t GetDigitCount() const override { return 3; }
};

} // namespace stavora
