#pragma once
// PLANET: the POSTNET layout with tall and short bars exchanged, three tall bars per digit,
// between tall frame bars, with a modulo-10 check digit.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_PLANET : public TBarcode1D {
public:
    explicit TBarcode1D_PLANET(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_PLANET"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool IsHeightModulated() override { return true; }
};

} // namespace stavora
