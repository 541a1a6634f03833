#pragma once
// Matrix 2 of 5: each digit is three bars and two spaces, wide or narrow by its flags.

#include "barcode/linear/pCode25.h"

namespace stavora {

class TBarcode1D_Code25Matrix : public TBarcode1D_Code25 {
public:
    explicit TBarcode1D_Code25Matrix(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_Code25Matrix"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
