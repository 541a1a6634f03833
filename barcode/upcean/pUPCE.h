#pragma once
// UPC-E: the zero-suppressed UPC symbol. The text is the number system (0 or 1) and six
// data digits; the check digit is computed on the expanded UPC-A form.
// Standard: ISO/IEC 15420:2009, UPC-E and its expansion to UPC-A.

#include "barcode/upcean/pUPC.h"

namespace stavora {

class TBarcode1D_UPCE : public TBarcode1D_UPC {
public:
    // An add-on stands at least nine modules from a UPC symbol.
    explicit TBarcode1D_UPCE(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_UPCE);

    // A digit, and in a text long enough to hold it, a number system of 0 or 1.
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    bool TakesAddOn() const override { return true; }
    String EncodeMain(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool GetCustomAlignment(const String& Text, TDisplayText DisplayText, TTextAlignment TextAlignment,
                            const String& Pattern, double Ratio, int32_t Module,
                            TCustomAlignmentDefine& Define) override;
    int32_t GetDigitCount() const override { return 8; }
};

} // namespace stavora
