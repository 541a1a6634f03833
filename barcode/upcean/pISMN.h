#pragma once
// ISMN: the music number as an EAN-13 symbol, 979-0 and its nine digits. Typed as the 13
// digits or in the older form 'M', eight digits and the check digit ("M-2306-7118-7", the
// same check digit as the EAN's); with AutoCheckDigit also without the check digit. "ISMN" and
// the number, hyphenated as typed, are printed above the bars.
// Standard: ISO 10957:2009, International Standard Music Number (ISMN); ISO/IEC 15420:2009,
//  EAN/UPC bar code symbology.

#include "barcode/upcean/common/pBookNumber.h"

namespace stavora {

class TBarcode1D_ISMN : public TBarcode1D_BookNumber {
public:
    using TBarcode1D_BookNumber::TBarcode1D_BookNumber;
    STAVORA_BARCODE_CLASS(TBarcode1D_ISMN);

    TBookNumberRead ReadNumber(const TGroupedNumber& Number, bool AutoCheckDigit) const override;
    String LengthRule() override;
};

} // namespace stavora
