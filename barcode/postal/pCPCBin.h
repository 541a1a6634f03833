#pragma once
// Canada Post binary code: a six-character postal code packed into a 28-bit number, drawn
// as one-module bit cells (bar = 1, blank = 0) each followed by a wide gap, a closing bar,
// and an opening bar when the number has an odd count of 1 bits.
// Standard: Canada Post binary code.

#include "barcode/component/pBarcode1D.h"

#include <cstdint>

namespace stavora {

class TBarcode1D_CPCBin : public TBarcode1D {
public:
    explicit TBarcode1D_CPCBin(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_CPCBin);

    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

    // The 28-bit number of a valid postal code; -1 when the first six characters do not form one.
    static int32_t PostalCodeValue(const String& Barcode);
};

} // namespace stavora
