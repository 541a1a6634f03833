#pragma once
// Flattermarken: one bar per digit at one of nine one-module positions; a 0 leaves its
// nine cells empty. No frame and no check character.
// Standard: printing-industry practice for signature collation marks (no ISO standard).

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_Flattermarken : public TBarcode1D {
public:
    explicit TBarcode1D_Flattermarken(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Flattermarken);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
