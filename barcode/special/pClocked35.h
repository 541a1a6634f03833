#pragma once
// Clocked-35: digits, each a clock bar and three of five data bars on a six-cell grid with
// wide gaps; the characters run from the last to the first, the check digit at the right end.
// Standard: none published; the layout in use.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_Clocked35 : public TBarcode1D {
public:
    explicit TBarcode1D_Clocked35(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Clocked35);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
