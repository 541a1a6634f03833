#pragma once
// LOGMARS: the Code 39 of military logistics marking, up to 30 characters, its modulo-43
// check character added, wide elements three times the narrow ones by default.
// Standard: MIL-STD-1189B, Standard Department of Defense Bar Code Symbology, on
//  ISO/IEC 16388 Code 39.

#include "barcode/linear/pCode39.h"

namespace stavora {

class TBarcode1D_LOGMARS : public TBarcode1D_Code39 {
public:
    explicit TBarcode1D_LOGMARS(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_LOGMARS);

    static constexpr size_t MaxLength = 30;

    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    String LengthRule() override;
};

} // namespace stavora
