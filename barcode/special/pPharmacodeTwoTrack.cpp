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
    String Raw;
    for (int64_t Value = EncodableValue(Barcode); Value > 0;) {
        switch (Value % 3) {
        case 0:
            Raw.insert(0, u"05"); // full bar
            Value = (Value - 3) / 3;
            break;
        case 1:
            Raw.insert(0, u"09"); // lower half
            Value = (Value - 1) / 3;
            break;
        default:
            Raw.insert(0, u"04"); // upper half
            Value = (Value - 2) / 3;
            break;
        }
    }
    return ColoredPattern(std::move(Raw), u'1');
}

STAVORA_REGISTER_BARCODE(TBarcode1D_PharmacodeTwoTrack);

} // namespace stavora
