#pragma once
// UPC-E with the number system fixed to 0: the text is the six data digits only.

#include "barcode/upcean/pUPC.h"

namespace stavora {

class TBarcode1D_UPCE0 : public TBarcode1D_UPC {
public:
    using TBarcode1D_UPC::TBarcode1D_UPC;
    std::string ClassName() const override { return "TBarcode1D_UPCE0"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool GetCustomAlignment(const String& Text, TDisplayText DisplayText, TTextAlignment TextAlignment,
                            const String& Pattern, double Ratio, int32_t Module,
                            TCustomAlignmentDefine& Define) override;
    int32_t GetDigitCount() const override { return 7; }
};

} // namespace stavora
