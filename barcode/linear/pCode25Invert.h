#pragma once
// Inverted Industrial 2 of 5: the Industrial pattern with bars and spaces exchanged,
// framed by a narrow bar on each side.
// Standard: industry practice (no ISO standard).

#include "barcode/linear/pCode25Industrial.h"

namespace stavora {

class TBarcode1D_Code25Invert : public TBarcode1D_Code25Industrial {
public:
    explicit TBarcode1D_Code25Invert(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS_NAME(TBarcode1D_Code25Invert);

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
