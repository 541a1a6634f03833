#pragma once
// EAN-13: thirteen digits; the first has no bars of its own and is carried by the parities
// of the six left-half digits. It is printed in the left quiet zone, a ">" mark may follow
// the symbol.
// Standard: ISO/IEC 15420:2009, EAN/UPC bar code symbology; GS1 General
//  Specifications.

#include "barcode/upcean/pUPC.h"

namespace stavora {

class TBarcode1D_EAN13 : public TBarcode1D_UPC {
public:
    using TBarcode1D_UPC::TBarcode1D_UPC;
    STAVORA_BARCODE_CLASS(TBarcode1D_EAN13);

    bool TakesAddOn() const override { return true; }
    String EncodeMain(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool GetCustomAlignment(const String& Text, TDisplayText DisplayText, TTextAlignment TextAlignment,
                            const String& Pattern, double Ratio, int32_t Module,
                            TCustomAlignmentDefine& Define) override;
    int32_t GetDigitCount() const override { return 13; }
};

} // namespace stavora
