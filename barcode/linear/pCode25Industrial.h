#pragma once
// Industrial (standard) 2 of 5: every digit is five bars, the spaces all narrow.
// Standard: industry practice (no ISO standard).

#include "barcode/linear/pCode25.h"

namespace stavora {

class TBarcode1D_Code25Industrial : public TBarcode1D_Code25 {
public:
    explicit TBarcode1D_Code25Industrial(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Code25Industrial);

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
