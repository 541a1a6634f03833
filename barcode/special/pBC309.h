#pragma once
// BC309: digits only. Every digit takes nine modules with three narrow bars in them, and a
// check digit from the digit sum closes the text.
// Standard: none published; the layout in use.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_BC309 : public TBarcode1D {
public:
    explicit TBarcode1D_BC309(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_BC309);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
