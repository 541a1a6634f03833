#pragma once
// UPC-A: twelve digits, the number-system digit and the check digit printed small in the
// quiet zones, their bars reaching into the text like the guards.
// Standard: ISO/IEC 15420:2009, EAN/UPC bar code symbology.

#include "barcode/upcean/pUPC.h"

namespace stavora {

class TBarcode1D_UPCA : public TBarcode1D_UPC {
public:
    // An add-on stands at least nine modules from a UPC symbol.
    explicit TBarcode1D_UPCA(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_UPCA);

    bool TakesAddOn() const override { return true; }
    String EncodeMain(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool GetCustomAlignment(const String& Text, TDisplayText DisplayText, TTextAlignment TextAlignment,
                            const String& Pattern, double Ratio, int32_t Module,
                            TCustomAlignmentDefine& Define) override;
    int32_t GetDigitCount() const override { return 12; }
};

} // namespace stavora
