#pragma once
// BC412: digits and capital letters. Every character takes twelve modules with four narrow
// bars in them, and a check character from the sum of the values closes the text.
// Standard: SEMI T1-95, back surface bar code marking of silicon wafers.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_BC412 : public TBarcode1D {
public:
    explicit TBarcode1D_BC412(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_BC412);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
