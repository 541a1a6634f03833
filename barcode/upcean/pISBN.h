#pragma once
// ISBN: the book number as an EAN-13 symbol. Typed as an ISBN-13 (978 or 979, its EAN check
// digit) or an ISBN-10 (nine digits and a modulo-11 check character, 'X' for 10), which is
// carried as 978 and its nine digits with a new check digit; with AutoCheckDigit also without
// the check character. "ISBN" and the number, hyphenated as typed, are printed above the bars.
// Standard: ISO 2108:2017, International Standard Book Number (ISBN); ISO/IEC 15420:2009,
//  EAN/UPC bar code symbology.

#include "barcode/upcean/common/pBookNumber.h"

namespace stavora {

class TBarcode1D_ISBN : public TBarcode1D_BookNumber {
public:
    using TBarcode1D_BookNumber::TBarcode1D_BookNumber;
    STAVORA_BARCODE_CLASS(TBarcode1D_ISBN);

    TBookNumberRead ReadNumber(const TGroupedNumber& Number, bool AutoCheckDigit) const override;
    String LengthRule() override;

    // The ISBN-10 check character of nine digits: '0'..'9' or 'X'.
    static char16_t ISBN10Check(const String& Digits);
};

} // namespace stavora
