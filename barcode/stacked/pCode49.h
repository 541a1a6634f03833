#pragma once
// Code 49: 2 to 8 rows of eight characters from a set of 49, paired into four 16-module
// words between a start and a stop pattern; each row ends in a modulo-49 check character,
// the last row holds the row count and starting mode and the symbol check words (Z, Y, and X
// for seven or eight rows), modulo 2401. Full ASCII through two shift characters; runs of
// five digits or more in numeric mode, five digits to three characters.
// Standard: ANSI/AIM BC6-2000, USS Code 49.

#include "barcode/component/pBarcode1D.h"

#include <vector>

namespace stavora {

class TBarcode1D_Code49 : public TBarcode1D {
public:
    explicit TBarcode1D_Code49(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Code49);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

    // The character values of the symbol row by row, eight a row, check characters
    // included; empty when the text does not fit.
    static std::vector<int32_t> SymbolCharacters(const String& Barcode);

protected:
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    String LengthRule() override;
};

} // namespace stavora
