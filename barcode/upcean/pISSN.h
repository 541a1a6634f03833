#pragma once
// ISSN: the serial number as an EAN-13 symbol: 977, the seven digits of the ISSN without its
// check character, a two-digit issue number (00 unless typed after the ISSN) and the EAN
// check digit. Typed as the ISSN (seven digits and a modulo-11 check character, 'X' for 10,
// "0317-8471"), optionally followed by the issue number ("0317-8471 05"), or as the 13 EAN
// digits; with AutoCheckDigit also without the check character. "ISSN" and the number are
// printed above the bars.
// Standard: ISO 3297:2022, International Standard Serial Number (ISSN); the GS1 General
//  Specifications for serials (prefix 977); ISO/IEC 15420:2009, EAN/UPC bar code symbology.

#include "barcode/upcean/common/pBookNumber.h"

namespace stavora {

class TBarcode1D_ISSN : public TBarcode1D_BookNumber {
public:
    using TBarcode1D_BookNumber::TBarcode1D_BookNumber;
    STAVORA_BARCODE_CLASS(TBarcode1D_ISSN);

    TBookNumberRead ReadNumber(const TGroupedNumber& Number, bool AutoCheckDigit) const override;
    String LengthRule() override;

    // The ISSN check character of seven digits: '0'..'9' or 'X'.
    static char16_t ISSNCheck(const String& Digits);
};

} // namespace stavora
