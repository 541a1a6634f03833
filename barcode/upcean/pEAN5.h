#pragma once
// EAN-5: the five-digit add-on. The parities of its digits carry a checksum that is not shown.
// Drawn as a symbol of its own; with taCustom its digits spread over the whole symbol.

#include "barcode/upcean/pUPC.h"

namespace stavora {

class TBarcode1D_EAN5 : public TBarcode1D_UPC {
public:
    using TBarcode1D_UPC::TBarcode1D_UPC;
    std::string ClassName() const override { return "TBarcode1D_EAN5"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    // An add-on has no check digit to type: at most 5 digits whatever AutoCheckDigit says.
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool GetCustomAlignment(const String& Text, TDisplayText DisplayText, TTextAlignment TextAlignment,
                            const String& Pattern, double Ratio, int32_t Module,
                            TCustomAlignmentDefine& Define) override;
    int32_t GetDigitCount() const override { return 6; }
};

} // namespace stavora
