#pragma once
// Two-track Pharmacode: the number in bijective base 3, each digit a full, upper-half
// or lower-half bar of one width; per-bar colours as in the one-track code.

#include "barcode/special/pPharmacodeCustom.h"

namespace stavora {

class TBarcode1D_PharmacodeTwoTrack : public TBarcode1D_PharmacodeCustom {
public:
    explicit TBarcode1D_PharmacodeTwoTrack(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_PharmacodeTwoTrack"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool IsHeightModulated() override { return true; }
};

} // namespace stavora
