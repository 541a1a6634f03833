#pragma once
// EAN-13: thirteen digits; the first has no bars of its own and is carried by the parities
// of the six left-half digits. It is printed in the left quiet zone, a ">" mark may follow
// the symbol.

#include "barcode/upcean/pUPC.h"

namespace stavora {

class TBarcode1D_EAN13 : public TBarcode1D_UPC {
public:
    using TBarcode1D_UPC::TBarcode1D_UPC;
    std::string ClassName() const override { return "TBarcode1D_EAN13"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool GetCustomAlignment(const String& Text, TDisplayText DisplayText, TTextAlignment TextAlignment,
                            const String& Pattern, double Ratio, int32_t Module,
                            TCustomAlignmentDefine& Define) override;
    int32_t GetDigitCount() const override { return 13; }
};

} // namespace stavora
