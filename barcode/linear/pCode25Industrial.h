#pragma once
// Industrial (standard) 2 of 5: every digit is five bars, the spaces all narrow.

#include "barcode/linear/pCode25.h"

namespace stavora {

class TBarcode1D_Code25Industrial : public TBarcode1D_Code25 {
public:
    explicit TBarcode1D_Code25Industrial(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_Code25Industrial"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
