#pragma once
// Code 93: the 43 data characters, the two check characters C and K, and four element
// widths (one to four modules) in a continuous symbol closed by a termination bar.
// Standard: ANSI/AIM BC5-1995, Uniform Symbology Code 93.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_Code93 : public TBarcode1D {
public:
    explicit TBarcode1D_Code93(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Code93);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
