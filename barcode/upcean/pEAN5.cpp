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

bool TBarcode1D_EAN5::CheckLength(const String& Barcode, bool /*AutoCheckDigit*/) {
    return TBarcode1D_UPC::CheckLength(Barcode, true);
}

String TBarcode1D_EAN5::Encode(const String& Barcode, bool /*AutoCheckDigit*/, String& FullEncoded) {
    FullEncoded = PadLeft(5, Barcode, u'0');
    for (char16_t C : FullEncoded)
        if (C < u'0' || C > u'9') return String();
    // Weights 3 and 9 alternate from the rightmost digit.
    int32_t Sum = 0;
    for (size_t i = 0; i < 5; ++i)
        Sum += (FullEncoded[i] - u'0') * (i % 2 == 0 ? 3 : 9);
    const std::string_view Parity = ChecksumParities[size_t(Sum % 10)];
    String Pattern(UPCAddOnStart);
    for (size_t i = 0; i < 5; ++i) {
        if (i > 0) Pattern += UPCAddOnSeparator;
        Pattern += DigitPattern(Parity[i] == 'A' ? UPCSetA : UPCSetB, FullEncoded[i]);
    }
    return Pattern;
}

bool TBarcode1D_EAN5::GetCustomAlignment(const String& Text, TDisplayText DisplayText,
                                         TTextAlignment TextAlignment, const String& Pattern, double Ratio,
                                         int32_t Module, TCustomAlignmentDefine& Define) {
    Define = TCustomAlignmentDefine();
    Define.CustomAlignmentType = catSingleZone;
    Define.StartWidth = 3 * Module;
    Define.LeftText = Text;
    Define.TailText = FShowQuietZoneMark ? String(u">") : String();
    return TBarcode1D_UPC::GetCustomAlignment(Text, DisplayText, TextAlignment, Pattern, Ratio, Module,
                                              Define);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_EAN5);

} // namespace stavora
