#pragma once
// EAN-8: eight digits in two groups of four; the quiet zones hold only the optional
// "<" and ">" marks.

#include "barcode/upcean/pUPC.h"

namespace stavora {

class TBarcode1D_EAN8 : public TBarcode1D_UPC {
public:
    using TBarcode1D_UPC::TBarcode1D_UPC;
    std::string ClassName() const override { return "TBarcode1D_EAN8"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool GetCustomAlignment(const String& Text, TDisplayText DisplayText, TTextAlignment TextAlignment,
                            const String& Pattern, double Ratio, int32_t Module,
                            TCustomAlignmentDefine& Define) override;
    int32_t GetDigitCount() const override { return 8; }
};

} // namespace stavora
