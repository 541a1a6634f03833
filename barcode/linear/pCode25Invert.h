#pragma once
// Inverted Industrial 2 of 5: the Industrial pattern with bars and spaces exchanged,
// framed by a narrow bar on each side.

#include "barcode/linear/pCode25Industrial.h"

namespace stavora {

class TBarcode1D_Code25Invert : public TBarcode1D_Code25Industrial {
public:
    explicit TBarcode1D_Code25Invert(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_Code25Invert"; }

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
