#pragma once
// TBarcode1D_UPCAddOn: what the two add-on symbols (EAN-2, EAN-5) share. Their digits have
// no check digit to type, are drawn after the add-on start guard parted by separators,
// and with taCustom spread over the whole symbol.
// Standard: ISO/IEC 15420:2009, the add-on symbols.

#include "barcode/upcean/pUPC.h"

namespace stavora {

class TBarcode1D_UPCAddOn : public TBarcode1D_UPC {
public:
    using TBarcode1D_UPC::TBarcode1D_UPC;

    // At most GetDigitCount() - 1 digits whatever AutoCheckDigit says.
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool HasCheckDigit() const override { return false; }
    bool GetCustomAlignment(const String& Text, TDisplayText DisplayText, TTextAlignment TextAlignment,
                            const String& Pattern, double Ratio, int32_t Module,
                            TCustomAlignmentDefine& Define) override;

protected:
    // Barcode padded with zeros on the left to Count; false if a character is not a digit.
    static bool PadDigits(const String& Barcode, uint8_t Count, String& FullEncoded);
};

} // namespace stavora
