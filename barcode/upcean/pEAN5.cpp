#include "barcode/upcean/pEAN5.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// Sets of the five digits by the checksum.
constexpr std::array<std::string_view, 10> ChecksumParities = {"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                                                               "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};

} // namespace

const TPropertyTable& TBarcode1D_EAN5::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_UPC::ClassProperties(),
                                      {PublishShowQuietZoneMark(), PublishRightQuietZoneSpacing()});
    return Table;
}

String TBarcode1D_EAN5::Encode(const String& Barcode, bool /*AutoCheckDigit*/, String& FullEncoded) {
    if (!PadDigits(Barcode, 5, FullEncoded)) return String();
    // Weights 3 and 9 alternate from the rightmost digit.
    int32_t Sum = 0;
    for (size_t i = 0; i < 5; ++i)
        Sum += (FullEncoded[i] - u'0') * (i % 2 == 0 ? 3 : 9);
    return AddOnPattern(FullEncoded, ChecksumParities[size_t(Sum % 10)]);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_EAN5);

} // namespace stavora
