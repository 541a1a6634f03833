#pragma once
// Deutsche Post identification code: 12 digits, the last a 4-9 weighted check digit.
// Shorter texts are padded with leading zeros.

#include "barcode/linear/common/pFixedLengthITF.h"

namespace stavora {

class TBarcode1D_Identcode
    : public TFixedLengthITF<TBarcode1D_Identcode, TBarcode1D_Code25InterleavedCustom> {
public:
    explicit TBarcode1D_Identcode(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_Identcode"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    String AddCheckDigit(const String& Barcode) override;

    static constexpr TFixedLengthText TextFormat{11, 12, {3, 2, 3, 3, 1, 0}, u". . ", 14};
};

} // namespace stavora
