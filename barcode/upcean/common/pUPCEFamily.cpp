#include "barcode/upcean/common/pUPCEFamily.h"

#include "barcode/core/pCheck.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// Number system 0, by check digit: E = even parity (set B), O = odd (set A).
// Number system 1 swaps them.
constexpr std::array<std::string_view, 10> CheckDigitParities = {
    "EEEOOO", "EEOEOO", "EEOOEO", "EEOOOE", "EOEEOO", "EOOEEO", "EOOOEE", "EOEOEO", "EOEOOE", "EOOEOE"};

bool IsDigit(char16_t C) {
    return C >= u'0' && C <= u'9';
}

} // namespace

String ExpandUPCE(const String& Text) {
    if (Text.size() != 7) return String();
    const String ns = Text.substr(0, 1);
    const String D = Text.substr(1); // d1..d6 at D[0]..D[5]
    switch (D[5]) {
    case u'0':
    case u'1':
    case u'2':
        return ns + D.substr(0, 2) + D[5] + u"0000" + D.substr(2, 3);
    case u'3':
        return ns + D.substr(0, 3) + u"00000" + D.substr(3, 2);
    case u'4':
        return ns + D.substr(0, 4) + u"00000" + D[4];
    default:
        return ns + D.substr(0, 5) + u"0000" + D[5];
    }
}

String EncodeUPCE(const String& Text) {
    if (Text.size() != 8 || !IsDigit(Text[7])) return String();
    const std::string_view parity = CheckDigitParities[size_t(Text[7] - u'0')];
    const bool systemZero = Text[0] == u'0';
    String pattern(UPCNormalGuard);
    for (size_t i = 0; i < 6; ++i) {
        const bool even = (parity[i] == 'E') == systemZero;
        const TUPCDigitSet& set = even ? UPCSetB : UPCSetA;
        const char16_t digit = Text[i + 1];
        if (!IsDigit(digit)) return String();
        pattern += set[size_t(digit - u'0')];
    }
    pattern += UPCEEndGuard;
    return pattern;
}

void UPCECustomAlignment(const String& Text, const String& Pattern, double Ratio, int32_t Module,
                         TCustomAlignmentDefine& Define) {
    Define.CustomAlignmentType = catDoubleZone;
    Define.StartWidth = 3 * Module;
    // The six digits and the first space of the end guard: one digit area only.
    Define.LeftWidth = TBarcode1D_UPC::PartWidth(Pattern, 4, 28, Module, Ratio);
    Define.CenterWidth = 0;
    Define.RightWidth = 0;
    Define.StopWidth = 5 * Module;
    Define.NumberSystem = TBarcode1D_UPC::Digits(Text, 1, 1);
    Define.LeftText = TBarcode1D_UPC::Digits(Text, 2, 7);
    Define.RightText.clear();
    Define.TailText = TBarcode1D_UPC::Digits(Text, 8, 8);
}

template <char16_t NumberSystem> String TUPCEFixedSystem<NumberSystem>::AddCheckDigit(const String& Barcode) {
    const String digits = NumberSystem + PadLeft(6, Barcode, u'0');
    return digits + CheckDigitGS1(ExpandUPCE(digits));
}

template <char16_t NumberSystem>
String TUPCEFixedSystem<NumberSystem>::Encode(const String& Barcode, bool AutoCheckDigit,
                                              String& FullEncoded) {
    TBarcode1D_UPC::Encode(Barcode, AutoCheckDigit, FullEncoded);
    return EncodeUPCE(FullEncoded);
}

template <char16_t NumberSystem>
bool TUPCEFixedSystem<NumberSystem>::GetCustomAlignment(const String& Text, TDisplayText DisplayText,
                                                        TTextAlignment TextAlignment, const String& Pattern,
                                                        double Ratio, int32_t Module,
                                                        TCustomAlignmentDefine& Define) {
    UPCECustomAlignment(Text, Pattern, Ratio, Module, Define);
    return TBarcode1D_UPC::GetCustomAlignment(Text, DisplayText, TextAlignment, Pattern, Ratio, Module,
                                              Define);
}

template class TUPCEFixedSystem<u'0'>;
template class TUPCEFixedSystem<u'1'>;

} // namespace stavora
