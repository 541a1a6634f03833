#pragma once
// IATA 2 of 5: the Industrial characters between a short start and stop.
// Standard: IATA practice for airline baggage tags (no ISO standard).

#include "barcode/linear/pCode25Industrial.h"

namespace stavora {

class TBarcode1D_IATA : public TBarcode1D_Code25Industrial {
public:
    explicit TBarcode1D_IATA(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS_NAME(TBarcode1D_IATA);

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
