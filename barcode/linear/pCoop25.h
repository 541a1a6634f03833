#pragma once
// COOP 2 of 5: a 2-of-5 variant with its own digit patterns and check digit rule.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_Coop25 : public TBarcode1D {
public:
    explicit TBarcode1D_Coop25(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_Coop25"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
