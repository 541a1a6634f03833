#pragma once
// Deutsche Post routing code: 14 digits, the last a 4-9 weighted check digit.
// Shorter texts are padded with leading zeros.
// Standard: Deutsche Post routing code on ISO/IEC 16390:2007.

#include "barcode/linear/common/pFixedLengthITF.h"

namespace stavora {

class TBarcode1D_Leitcode : public TFixedLengthITF<TBarcode1D_Leitcode, TBarcode1D_Code25InterleavedCustom> {
public:
    explicit TBarcode1D_Leitcode(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Leitcode);

    String AddCheckDigit(const String& Barcode) override;

    static constexpr TFixedLengthText TextFormat{13, 14, {5, 3, 3, 2, 1, 0}, u"... ", 16};
};

} // namespace stavora
