#pragma once
// Full-ASCII Code 93: every character code 0..127 as one or two Code 93 characters,
// the pairs starting with one of the four shift characters.

#include "barcode/linear/pCode93.h"

namespace stavora {

class TBarcode1D_Code93Ext : public TBarcode1D_Code93 {
public:
    explicit TBarcode1D_Code93Ext(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_Code93Ext"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
