/*
 * Encodes EAN-8 and lays out its text. EncodeMain lets the UPC base fill FullEncoded with the
 * zero-filled digits and their check digit, then builds the bars from them. GetCustomAlignment
 * describes the two digit groups and the optional quiet-zone marks, then hands over to the base,
 * which adds the add-on and headline parts.
 */
#include "barcode/upcean/pEAN8.h"

namespace stavora {

const TPropertyTable& TBarcode1D_EAN8::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_UPC::ClassProperties(),
                                      {PublishAutoCheckDigit(), PublishShowQuietZoneMark(),
                                       PublishLeftQuietZoneSpacing(), PublishRightQuietZoneSpacing(),
                                       PublishAddOn(), PublishAddOnGap()});
    return Table;
}

String TBarcode1D_EAN8::EncodeMain(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    // The base returns an empty pattern; only the FullEncoded it fills is used here.
    TBarcode1D_UPC::EncodeMain(Barcode, AutoCheckDigit, FullEncoded);
    // First 0 and "AAAA" take digits 1 to 4 from set A and digits 5 to 8 from set C.
    return TwoHalvesPattern(FullEncoded, 0, "AAAA");
}

bool TBarcode1D_EAN8::GetCustomAlignment(const String& Text, TDisplayText DisplayText,
                                         TTextAlignment TextAlignment, const String& Pattern, double Ratio,
                                         int32_t Module, TCustomAlignmentDefine& Define) {
    Define.CustomAlignmentType = catDoubleZone;
    Define.StartWidth = 3 * Module;
    // The spans are fixed pattern positions, so they hold only for the guard and digit lengths
    // that TwoHalvesPattern produces.
    Define.LeftWidth = PartWidth(Pattern, 4, 20, Module, Ratio);
    Define.CenterWidth = 3 * Module;
    Define.RightWidth = PartWidth(Pattern, 25, 41, Module, Ratio);
    Define.StopWidth = 3 * Module;
    // The marks are empty without ShowQuietZoneMark, and GetQuietZones then leaves the base quiet
    // zones as they are.
    Define.NumberSystem = FShowQuietZoneMark ? String(u"<") : String();
    Define.LeftText = Digits(Text, 1, 4);
    Define.RightText = Digits(Text, 5, 8);
    Define.TailText = FShowQuietZoneMark ? String(u">") : String();
    // The base adds the add-on text, widths and headline, and its result decides whether the
    // custom layout applies.
    return TBarcode1D_UPC::GetCustomAlignment(Text, DisplayText, TextAlignment, Pattern, Ratio, Module,
                                              Define);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_EAN8);

} // namespace stavora
