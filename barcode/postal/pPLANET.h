#pragma once
// PLANET: the POSTNET layout with tall and short bars exchanged, three tall bars per digit,
// between tall frame bars, with a modulo-10 check digit.

#include "barcode/postal/pPostNet.h"

namespace stavora {

// Shares POSTNET's check digit, frame and validation; only the digit table differs.
class TBarcode1D_PLANET : public TBarcode1D_PostNet {
public:
    explicit TBarcode1D_PLANET(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_PLANET"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

protected:
    const std::array<std::u16string_view, 10>& Digits() const override;
};

} // namespace stavora
