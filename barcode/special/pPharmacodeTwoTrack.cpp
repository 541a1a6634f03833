/*
 * Draws a value as two-track Pharmacode. Encode writes the number from EncodableValue in bijective
 * base 3, one bar per digit with a '0' gap before each, and ColoredPattern widens the gaps at
 * colour changes to '1'.
 */
#include "barcode/special/pPharmacodeTwoTrack.h"

namespace stavora {

// Values up to 64570080 (sixteen full bars).
TBarcode1D_PharmacodeTwoTrack::TBarcode1D_PharmacodeTwoTrack(TComponent* AOwner)
    : TBarcode1D_PharmacodeCustom(AOwner, 64570081) {}

const TPropertyTable& TBarcode1D_PharmacodeTwoTrack::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishTextCSpacing(), PublishTextHSpacing(), PublishBarColors()});
    return Table;
}

String TBarcode1D_PharmacodeTwoTrack::Encode(const String& Barcode, bool /*AutoCheckDigit*/,
                                             String& FullEncoded) {
    FullEncoded = Barcode;
    String raw;
    for (int64_t value = EncodableValue(Barcode); value > 0;) {
        // Remainder 0 stands for the digit 3, so 3 is subtracted before dividing. For example, 7
        // gives remainder 1, a lower half, leaving 2, which gives an upper half: the result is
        // upper then lower.
        switch (value % 3) {
        case 0:
            raw.insert(0, u"05"); // full bar
            value = (value - 3) / 3;
            break;
        case 1:
            raw.insert(0, u"09"); // lower half
            value = (value - 1) / 3;
            break;
        default:
            raw.insert(0, u"04"); // upper half
            value = (value - 2) / 3;
            break;
        }
    }
    return ColoredPattern(std::move(raw), u'1');
}

STAVORA_REGISTER_BARCODE(TBarcode1D_PharmacodeTwoTrack);

} // namespace stavora
