/*
 * UPC-E with the number system held at 0: only the six data digits are typed, optionally with the
 * check digit, and '0' is put in front before the check digit is computed or the bars are built.
 */
#include "barcode/upcean/pUPCE0.h"

#include "barcode/core/pCheck.h"
#include "barcode/upcean/pUPCECom.h"

namespace stavora {

namespace {
constexpr char16_t NumberSystem = u'0';
}

const TPropertyTable& TBarcode1D_UPCE0::ClassProperties() {
    // No AddOn or AddOnGap rows, unlike UPC-E.
    static const TPropertyTable Table(&TBarcode1D_UPC::ClassProperties(),
                                      {PublishAutoCheckDigit(), PublishLeftQuietZoneSpacing(),
                                       PublishRightQuietZoneSpacing(), PublishExtraFontSize()});
    return Table;
}

String TBarcode1D_UPCE0::AddCheckDigit(const String& Barcode) {
    // "123456" becomes "0123456", and the check digit of its UPC-A expansion makes eight
    // characters.
    const String Digits = NumberSystem + PadLeft(6, Barcode, u'0');
    return Digits + CheckDigitGS1(ExpandUPCE(Digits));
}

String TBarcode1D_UPCE0::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    TBarcode1D_UPC::Encode(Barcode, AutoCheckDigit, FullEncoded);
    // Typed in full, the text holds the data and check digits but not the number system.
    if (!AutoCheckDigit) FullEncoded = NumberSystem + FullEncoded;
    // The pattern the base returned is dropped and rebuilt from the eight-digit FullEncoded.
    return EncodeUPCE(FullEncoded);
}

bool TBarcode1D_UPCE0::GetCustomAlignment(const String& Text, TDisplayText DisplayText,
                                          TTextAlignment TextAlignment, const String& Pattern, double Ratio,
                                          int32_t Module, TCustomAlignmentDefine& Define) {
    UPCECustomAlignment(Text, Pattern, Ratio, Module, Define);
    return TBarcode1D_UPC::GetCustomAlignment(Text, DisplayText, TextAlignment, Pattern, Ratio, Module,
                                              Define);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_UPCE0);

} // namespace stavora
