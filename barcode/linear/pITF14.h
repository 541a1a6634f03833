#pragma once
// ITF-14: the 14-digit shipping-container code (GTIN-14) in a bearer frame.
// Shorter texts are padded with leading zeros; the last digit is the GS1 check digit.
// Standard: GS1 General Specifications (ITF-14) on ISO/IEC 16390:2007.

#include "barcode/linear/common/pFixedLengthITF.h"
#include "barcode/linear/pITF6.h"

namespace stavora {

class TBarcode1D_ITF14 : public TFixedLengthITF<TBarcode1D_ITF14, TBarcode1D_ITF6> {
public:
    explicit TBarcode1D_ITF14(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_ITF14);

    static constexpr TFixedLengthText TextFormat{13, 14, {1, 2, 5, 5, 1, 0}, u"    ", 16};
};

} // namespace stavora
