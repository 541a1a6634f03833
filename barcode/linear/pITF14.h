#pragma once
// ITF-14: the 14-digit shipping-container code (GTIN-14) in a bearer frame.
// Shorter texts are padded with leading zeros; the last digit is the GS1 check digit.

#include "barcode/linear/common/pFixedLengthITF.h"
#include "barcode/linear/pITF6.h"

namespace stavora {

class TBarcode1D_ITF14 : public TFixedLengthITF<TBarcode1D_ITF14, TBarcode1D_ITF6> {
public:
    explicit TBarcode1D_ITF14(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_ITF14"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    static constexpr TFixedLengthText TextFormat{13, 14, {1, 2, 5, 5, 1, 0}, u"    ", 16};
};

} // namespace stavora
