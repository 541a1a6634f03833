/*
 * Lays out UPC-A: the shared EAN/UPC base zero-fills the text and adds the check digit, EncodeMain
 * wraps six set-A and six set-C digits in guards, and GetCustomAlignment cuts that pattern and the
 * twelve digits into the parts of the double-zone text.
 */
#include "barcode/upcean/pUPCA.h"

namespace stavora {

TBarcode1D_UPCA::TBarcode1D_UPCA(TComponent* AOwner) : TBarcode1D_UPC(AOwner) {
    FAddOnGap = 9;
}

const TPropertyTable& TBarcode1D_UPCA::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_UPC::ClassProperties(),
                                      {PublishAutoCheckDigit(), PublishLeftQuietZoneSpacing(),
                                       PublishRightQuietZoneSpacing(), PublishExtraFontSize(), PublishAddOn(),
                                       PublishAddOnGap()});
    return Table;
}

String TBarcode1D_UPCA::EncodeMain(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    TBarcode1D_UPC::EncodeMain(Barcode, AutoCheckDigit, FullEncoded);
    // Guards of 3, 5 and 3 characters plus four per digit give 59 pattern characters, the
    // positions GetCustomAlignment measures.
    return TwoHalvesPattern(FullEncoded, 0, "AAAAAA");
}

bool TBarcode1D_UPCA::GetCustomAlignment(const String& Text, TDisplayText DisplayText,
                                         TTextAlignment TextAlignment, const String& Pattern, double Ratio,
                                         int32_t Module, TCustomAlignmentDefine& Define) {
    Define.CustomAlignmentType = catDoubleZone;
    // The first and last digits stand apart, so their bars belong to the start and stop parts.
    Define.StartWidth = PartWidth(Pattern, 1, 7, Module, Ratio);
    // Characters 28-32 are the centre guard: 28 falls in LeftWidth, 32 in RightWidth, and the
    // middle three make up the fixed CenterWidth.
    Define.LeftWidth = PartWidth(Pattern, 8, 28, Module, Ratio);
    Define.CenterWidth = 3 * Module;
    Define.RightWidth = PartWidth(Pattern, 32, 52, Module, Ratio);
    Define.StopWidth = PartWidth(Pattern, 53, 59, Module, Ratio);
    // "036000291452" gives "0", "36000", "29145" and tail "2".
    Define.NumberSystem = Digits(Text, 1, 1);
    Define.LeftText = Digits(Text, 2, 6);
    Define.RightText = Digits(Text, 7, 11);
    Define.TailText = Digits(Text, 12, 12);
    return TBarcode1D_UPC::GetCustomAlignment(Text, DisplayText, TextAlignment, Pattern, Ratio, Module,
                                              Define);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_UPCA);

} // namespace stavora
