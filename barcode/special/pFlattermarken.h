#pragma once
// Flattermarken: one bar per digit at one of nine one-module positions; a 0 leaves its
// nine cells empty. No frame and no check character.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_Flattermarken : public TBarcode1D {
public:
    explicit TBarcode1D_Flattermarken(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_Flattermarken"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
