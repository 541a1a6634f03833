#pragma once
// Datalogic 2 of 5: the Matrix characters between the interleaved start and stop.
// Standard: industry practice (no ISO standard); characters of Matrix 2 of 5.

#include "barcode/linear/pCode25Matrix.h"

namespace stavora {

class TBarcode1D_Code25Datalogic : public TBarcode1D_Code25Matrix {
public:
    explicit TBarcode1D_Code25Datalogic(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS_NAME(TBarcode1D_Code25Datalogic);

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
