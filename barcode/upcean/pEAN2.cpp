#include "barcode/upcean/pEAN2.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// Sets of the two digits by the value modulo 4.
constexpr std::array<std::string_view, 4> ValueParities = {"AA", "AB", "BA", "BB"};

} // namespace

const TPropertyTable& TBarcode1D_EAN2::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_UPC::ClassProperties(),
                                      {PublishShowQuietZoneMark(), PublishRightQuietZoneSpacing()});
    return Table;
}

String TBarcode1D_EAN2::Encode(const String& Barcode, bool /*AutoCheckDigit*/, String& FullEncoded) {
    if (!PadDigits(Barcode, 2, FullEncoded)) return String();
    const int32_t Value = 10 * (FullEncoded[0] - u'0') + (FullEncoded[1] - u'0');
    return AddOnPattern(FullEncoded, ValueParities[size_t(Value % 4)]);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_EAN2);

} // namespace stavora
