/*
 * UPC-E with a typed number system: a full-length text must start with 0 or 1, the check digit is
 * the GS1 digit of the expanded UPC-A form, and EncodeUPCE and UPCECustomAlignment, also used by
 * the fixed-system variant, build the pattern and the text layout.
 */
#include "barcode/upcean/pUPCE.h"

#include "barcode/core/pCheck.h"
#include "barcode/upcean/common/pUPCEFamily.h"

namespace stavora {

TBarcode1D_UPCE::TBarcode1D_UPCE(TComponent* AOwner) : TBarcode1D_UPC(AOwner) {
    FAddOnGap = 9;
}

const TPropertyTable& TBarcode1D_UPCE::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_UPC::ClassProperties(),
                                      {PublishAutoCheckDigit(), PublishLeftQuietZoneSpacing(),
                                       PublishRightQuietZoneSpacing(), PublishExtraFontSize(), PublishAddOn(),
                                       PublishAddOnGap()});
    return Table;
}

bool TBarcode1D_UPCE::IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) {
    if (!TBarcode1D_UPC::IsValidChar(Barcode, Index, AutoCheckDigit)) return false;
    // Shorter texts are zero-filled, so their number system is 0.
    const size_t full = AutoCheckDigit ? 7 : 8;
    if (Index == 1 && Barcode.size() >= full) return Barcode[0] == u'0' || Barcode[0] == u'1';
    return true;
}

String TBarcode1D_UPCE::AddCheckDigit(const String& Barcode) {
    // Pads to the number system plus six data digits before expanding, so "123456" becomes
    // "0123456".
    const String digits = PadLeft(7, Barcode, u'0');
    return digits + CheckDigitGS1(ExpandUPCE(digits));
}

String TBarcode1D_UPCE::EncodeMain(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    TBarcode1D_UPC::EncodeMain(Barcode, AutoCheckDigit, FullEncoded);
    // The base only fills FullEncoded; the bars come from its eight digits.
    return EncodeUPCE(FullEncoded);
}

bool TBarcode1D_UPCE::GetCustomAlignment(const String& Text, TDisplayText DisplayText,
                                         TTextAlignment TextAlignment, const String& Pattern, double Ratio,
                                         int32_t Module, TCustomAlignmentDefine& Define) {
    UPCECustomAlignment(Text, Pattern, Ratio, Module, Define);
    return TBarcode1D_UPC::GetCustomAlignment(Text, DisplayText, TextAlignment, Pattern, Ratio, Module,
                                              Define);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_UPCE);

} // namespace stavora
