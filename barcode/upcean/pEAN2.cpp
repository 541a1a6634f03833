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

bool TBarcode1D_EAN2::CheckLength(const String& Barcode, bool /*AutoCheckDigit*/) {
    return TBarcode1D_UPC::CheckLength(Barcode, true);
}

String TBarcode1D_EAN2::Encode(const String& Barcode, bool /*AutoCheckDigit*/, String& FullEncoded) {
    FullEncoded = PadLeft(2, Barcode, u'0');
    for (char16_t C : FullEncoded)
        if (C < u'0' || C > u'9') return String();
    const int32_t Value = 10 * (FullEncoded[0] - u'0') + (FullEncoded[1] - u'0');
    const std::string_view Parity = ValueParities[size_t(Value % 4)];
    String Pattern(UPCAddOnStart);
    Pattern += DigitPattern(Parity[0] == 'A' ? UPCSetA : UPCSetB, FullEncoded[0]);
    Pattern += UPCAddOnSeparator;
    Pattern += DigitPattern(Parity[1] == 'A' ? UPCSetA : UPCSetB, FullEncoded[1]);
    return Pattern;
}

bool TBarcode1D_EAN2::GetCustomAlignment(const String& Text, TDisplayText DisplayText,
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

STAVORA_REGISTER_BARCODE(TBarcode1D_EAN2);

} // namespace stavora
