#pragma once
// Deutsche Post identification code: 12 digits, the last a 4-9 weighted check digit.
// Shorter texts are padded with leading zeros.
// Standard: Deutsche Post identification code on ISO/IEC 16390:2007.

#include "barcode/linear/common/pFixedLengthITF.h"

namespace stavora {

class TBarcode1D_Identcode
    : public TFixedLengthITF<TBarcode1D_Identcode, TBarcode1D_Code25InterleavedCustom> {
public:
    explicit TBarcode1D_Identcode(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Identcode);

    String AddCheckDigit(const String& Barcode) override;

    static constexpr TFixedLengthText TextFormat{11, 12, {3, 2, 3, 3, 1, 0}, u". . ", 14};
};

} // namespace stavora
