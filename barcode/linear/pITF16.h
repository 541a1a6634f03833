#pragma once
// ITF-16: the 16-digit shipping-container code in a bearer frame.
// Shorter texts are padded with leading zeros; the last digit is the GS1 check digit.
// Standard: the 16-digit shipping-container code on ISO/IEC 16390:2007.

#include "barcode/linear/common/pFixedLengthITF.h"
#include "barcode/linear/pITF6.h"

namespace stavora {

class TBarcode1D_ITF16 : public TFixedLengthITF<TBarcode1D_ITF16, TBarcode1D_ITF6> {
public:
    explicit TBarcode1D_ITF16(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_ITF16);

    static constexpr TFixedLengthText TextFormat{15, 16, {1, 2, 2, 5, 5, 1}, u"     ", 20};
};

} // namespace stavora
