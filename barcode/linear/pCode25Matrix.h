#pragma once
// Matrix 2 of 5: each digit is three bars and two spaces, wide or narrow by its flags.
// Standard: industry practice (no ISO standard).

#include "barcode/linear/pCode25.h"

namespace stavora {

class TBarcode1D_Code25Matrix : public TBarcode1D_Code25 {
public:
    explicit TBarcode1D_Code25Matrix(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Code25Matrix);

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
