#include "barcode/upcean/pEAN13.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// Sets of the six left-half digits, selected by the first digit.
constexpr std::array<std::string_view, 10> FirstDigitParities = {
    "AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB", "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

} // namespace

const TPropertyTable& TBarcode1D_EAN13::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_UPC::ClassProperties(),
                                      {PublishAutoCheckDigit(), PublishShowQuietZoneMark(),
                                       PublishLeftQuietZoneSpacing(), PublishRightQuietZoneSpacing(),
                                       PublishAddOn(), PublishAddOnGap()});
    return Table;
}

String TBarcode1D_EAN13::EncodeMain(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    TBarcode1D_UPC::EncodeMain(Barcode, AutoCheckDigit, FullEncoded);
    const char16_t first = FullEncoded[0];
    if (first < u'0' || first > u'9') return String();
    return TwoHalvesPattern(FullEncoded, 1, FirstDigitParities[size_t(first - u'0')]);
}

bool TBarcode1D_EAN13::GetCustomAlignment(const String& Text, TDisplayText DisplayText,
                                          TTextAlignment TextAlignment, const String& Pattern, double Ratio,
                                          int32_t Module, TCustomAlignmentDefine& Define) {
    Define.CustomAlignmentType = catDoubleZone;
    Define.StartWidth = 3 * Module;
    Define.LeftWidth = PartWidth(Pattern, 4, 28, Module, Ratio);
    Define.CenterWidth = 3 * Module;
    Define.RightWidth = PartWidth(Pattern, 32, 56, Module, Ratio);
    Define.StopWidth = 3 * Module;
    Define.NumberSystem = Digits(Text, 1, 1);
    Define.LeftText = Digits(Text, 2, 7);
    Define.RightText = Digits(Text, 8, 13);
    Define.TailText = FShowQuietZoneMark ? String(u">") : String();
    return TBarcode1D_UPC::GetCustomAlignment(Text, DisplayText, TextAlignment, Pattern, Ratio, Module,
                                              Define);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_EAN13);

} // namespace stavora
