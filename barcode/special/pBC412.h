#pragma once
// BC412: digits and capital letters. Every character takes twelve modules with four narrow
// bars in them, and a check character from the sum of the values closes the text.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_BC412 : public TBarcode1D {
public:
    explicit TBarcode1D_BC412(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_BC412"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
