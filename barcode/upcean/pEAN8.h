#pragma once
// EAN-8: eight digits in two groups of four; the quiet zones hold only the optional
// "<" and ">" marks.
// Standard: ISO/IEC 15420:2009, EAN/UPC bar code symbology.

#include "barcode/upcean/pUPC.h"

namespace stavora {

class TBarcode1D_EAN8 : public TBarcode1D_UPC {
public:
    using TBarcode1D_UPC::TBarcode1D_UPC;
    STAVORA_BARCODE_CLASS(TBarcode1D_EAN8);

    bool TakesAddOn() const override { return true; }
    String EncodeMain(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool GetCustomAlignment(const String& Text, TDisplayText DisplayText, TTextAlignment TextAlignment,
                            const String& Pattern, double Ratio, int32_t Module,
                            TCustomAlignmentDefine& Define) override;
    int32_t GetDigitCount() const override { return 8; }
};

} // namespace stavora
