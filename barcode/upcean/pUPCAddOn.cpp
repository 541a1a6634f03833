/*
 * Gives the EAN-2 and EAN-5 add-ons their shared length rule, their single-zone text layout and a
 * zero-filling digit check.
 */
#include "barcode/upcean/pUPCAddOn.h"

#include "barcode/core/pCommon1D.h"

namespace stavora {

bool TBarcode1D_UPCAddOn::CheckLength(const String& Barcode, bool /*AutoCheckDigit*/) {
    // Always applies the AutoCheckDigit rule, since no check digit is ever typed here.
    return TBarcode1D_UPC::CheckLength(Barcode, true);
}

bool TBarcode1D_UPCAddOn::GetCustomAlignment(const String& Text, TDisplayText DisplayText,
                                             TTextAlignment TextAlignment, const String& Pattern,
                                             double Ratio, int32_t Module, TCustomAlignmentDefine& Define) {
    // Starts from a fresh Define, so no widths or texts from a previous layout remain.
    Define = TCustomAlignmentDefine();
    Define.CustomAlignmentType = catSingleZone;
    Define.StartWidth = 3 * Module;
    Define.LeftText = Text;
    Define.TailText = FShowQuietZoneMark ? String(u">") : String();
    return TBarcode1D_UPC::GetCustomAlignment(Text, DisplayText, TextAlignment, Pattern, Ratio, Module,
                                              Define);
}

bool TBarcode1D_UPCAddOn::PadDigits(const String& Barcode, uint8_t Count, String& FullEncoded) {
    // With Count 5, "12" becomes "00012"; FullEncoded keeps the padded text even when false is
    // returned.
    FullEncoded = PadLeft(Count, Barcode, u'0');
    for (char16_t C : FullEncoded)
        if (C < u'0' || C > u'9') return false;
    return true;
}

} // namespace stavora
