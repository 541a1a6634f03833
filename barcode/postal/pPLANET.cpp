/*
 * PLANET reuses every step of POSTNET: encoding, the modulo-10 check digit and the digit-only
 * character test. It only overrides the digit table, and it publishes the same property list as
 * POSTNET.
 */
#include "barcode/postal/pPLANET.h"

namespace stavora {

namespace {

// The POSTNET digits with tall ("5") and short ("A") bars exchanged: three tall bars each.
constexpr std::array<std::u16string_view, 10> kDigits = {
    u"A1A1515151", // 0
    u"515151A1A1", // 1
    u"5151A151A1", // 2
    u"5151A1A151", // 3
    u"51A15151A1", // 4
    u"51A151A151", // 5
    u"51A1A15151", // 6
    u"A1515151A1", // 7
    u"A15151A151", // 8
    u"A151A15151", // 9
};

} // namespace

TBarcode1D_PLANET::TBarcode1D_PLANET(TComponent* AOwner) : TBarcode1D_PostNet(AOwner) {}

const TPropertyTable& TBarcode1D_PLANET::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishRatio(), PublishAutoCheckDigit(), PublishTextCSpacing()});
    return Table;
}

// The inherited Encode indexes this table once per digit, so each PLANET digit draws the same
// ten-character bar-gap group width as POSTNET.
const std::array<std::u16string_view, 10>& TBarcode1D_PLANET::Digits() const {
    return kDigits;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_PLANET);

} // namespace stavora
