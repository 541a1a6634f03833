#pragma once
// BC309: digits, three one-module bars per digit in a nine-module character, framed by
// start and stop patterns, with a modulo-10 check digit.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_BC309 : public TBarcode1D {
public:
    explicit TBarcode1D_BC309(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_BC309"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
