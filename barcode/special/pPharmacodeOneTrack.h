#pragma once
// One-track Pharmacode: narrow and wide full-height bars (base 2).
// Standard: the pharmaceutical packaging code (one-track Pharmacode).

#include "barcode/special/pPharmacodeCustom.h"

namespace stavora {

class TBarcode1D_PharmacodeOneTrack : public TBarcode1D_PharmacodeCustom {
public:
    explicit TBarcode1D_PharmacodeOneTrack(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_PharmacodeOneTrack);

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
