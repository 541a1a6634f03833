/*
 * Draws a value as one-track Pharmacode. Encode turns the number from EncodableValue into
 * bijective base-2 digits, then ColoredPattern counts the bars and widens the gaps at colour
 * changes with '2'.
 */
#include "barcode/special/pPharmacodeOneTrack.h"

namespace stavora {

// Values up to 131070 (sixteen wide bars).
TBarcode1D_PharmacodeOneTrack::TBarcode1D_PharmacodeOneTrack(TComponent* AOwner)
    : TBarcode1D_PharmacodeCustom(AOwner, 131071) {}

const TPropertyTable& TBarcode1D_PharmacodeOneTrack::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishTextCSpacing(), PublishTextHSpacing(), PublishBarColors()});
    return Table;
}

String TBarcode1D_PharmacodeOneTrack::Encode(const String& Barcode, bool /*AutoCheckDigit*/,
                                             String& FullEncoded) {
    FullEncoded = Barcode;
    String raw;
    // Digits come out rightmost first, so each goes to the front. For example, 5 is odd and gives
    // a narrow bar, leaving 2, which gives a wide bar: the result is wide then narrow. A value of
    // 0, at or past the limit, draws no bars.
    for (int64_t value = EncodableValue(Barcode); value > 0;) {
        if (value % 2 == 1) {
            raw.insert(0, u"15");
            value = (value - 1) / 2;
        } else {
            raw.insert(0, u"17");
            value = (value - 2) / 2;
        }
    }
    return ColoredPattern(std::move(raw), u'2');
}

STAVORA_REGISTER_BARCODE(TBarcode1D_PharmacodeOneTrack);

} // namespace stavora
