#pragma once
// Full-ASCII Code 93: every character code 0..127 as one or two Code 93 characters,
// the pairs starting with one of the four shift characters.
// Standard: ANSI/AIM BC5-1995, Uniform Symbology Code 93 (full ASCII).

#include "barcode/linear/pCode93.h"

namespace stavora {

class TBarcode1D_Code93Ext : public TBarcode1D_Code93 {
public:
    explicit TBarcode1D_Code93Ext(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Code93Ext);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
