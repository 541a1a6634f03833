#pragma once
// Deutsche Post routing code: 14 digits, the last a 4-9 weighted check digit.
// Shorter texts are padded with leading zeros.

#include "barcode/linear/common/pFixedLengthITF.h"

namespace stavora {

class TBarcode1D_Leitcode : public TFixedLengthITF<TBarcode1D_Leitcode, TBarcode1D_Code25InterleavedCustom> {
public:
    explicit TBarcode1D_Leitcode(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_Leitcode"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    String AddCheckDigit(const String& Barcode) override;

    static constexpr TFixedLengthText TextFormat{13, 14, {5, 3, 3, 2, 1, 0}, u"... ", 16};
};

} // namespace stavora
