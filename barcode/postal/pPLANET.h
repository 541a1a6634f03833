#pragma once
// PLANET: the POSTNET layout with tall and short bars exchanged, three tall bars per digit,
// between tall frame bars, with a modulo-10 check digit.
// Standard: USPS Publication 25 and the Domestic Mail Manual (PLANET Code).

#include "barcode/postal/pPostNet.h"

namespace stavora {

// Shares POSTNET's check digit, frame and validation; only the digit table differs.
class TBarcode1D_PLANET : public TBarcode1D_PostNet {
public:
    explicit TBarcode1D_PLANET(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_PLANET);

protected:
    const std::array<std::u16string_view, 10>& Digits() const override;
};

} // namespace stavora
