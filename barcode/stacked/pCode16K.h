#pragma once
// Code 16K: Code 128's symbol values in 2 to 16 rows of five characters, each row between a
// start and a stop character that together tell its row number, the first value telling the
// row count and the starting code set, two modulo-107 check characters at the end.
// Standard: EN 12323, Code 16K.

#include "barcode/component/pBarcode1D.h"

#include <vector>

namespace stavora {

class TBarcode1D_Code16K : public TBarcode1D {
public:
    explicit TBarcode1D_Code16K(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Code16K);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

    // The symbol values of Barcode row by row, check characters included; empty when the
    // text does not fit.
    static std::vector<int32_t> Codewords(const String& Barcode);

protected:
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    String LengthRule() override;
};

} // namespace stavora
