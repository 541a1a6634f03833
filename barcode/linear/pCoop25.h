#pragma once
// COOP 2 of 5: a 2-of-5 variant with its own digit patterns and check digit rule.
// Standard: industry practice (no ISO standard).

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_Coop25 : public TBarcode1D {
public:
    explicit TBarcode1D_Coop25(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Coop25);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
