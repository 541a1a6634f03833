#pragma once
// Two-track Pharmacode: the number in bijective base 3, each digit a full, upper-half
// or lower-half bar of one width; per-bar colours as in the one-track code.
// Standard: the pharmaceutical packaging code (two-track Pharmacode).

#include "barcode/special/pPharmacodeCustom.h"

namespace stavora {

class TBarcode1D_PharmacodeTwoTrack : public TBarcode1D_PharmacodeCustom {
public:
    explicit TBarcode1D_PharmacodeTwoTrack(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_PharmacodeTwoTrack);

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool IsHeightModulated() override { return true; }
};

} // namespace stavora
