#include "barcode/upcean/common/pAddOnSymbol.h"

#include <algorithm>
#include <array>

namespace stavora {

namespace {

// Sets of the two digits by the value modulo 4.
constexpr std::array<std::string_view, 4> ValueParities = {"AA", "AB", "BA", "BB"};
// Sets of the five digits by the checksum.
constexpr std::array<std::string_view, 10> ChecksumParities = {"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                                                               "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};

bool AllDigits(const String& Digits, size_t Count) {
    return Digits.size() == Count &&
           std::all_of(Digits.begin(), Digits.end(), [](char16_t C) { return C >= u'0' && C <= u'9'; });
}

} // namespace

String AddOnDigitsPattern(const String& Digits, std::string_view Parities) {
    String Pattern(UPCAddOnStart);
    for (size_t i = 0; i < Digits.size() && i < Parities.size(); ++i) {
        if (i > 0) Pattern += UPCAddOnSeparator;
        Pattern += TBarcode1D_UPC::DigitPattern(Parities[i] == 'A' ? UPCSetA : UPCSetB, Digits[i]);
    }
    return Pattern;
}

String EAN2Pattern(const String& Digits) {
    if (!AllDigits(Digits, 2)) return String();
    const int32_t Value = 10 * (Digits[0] - u'0') + (Digits[1] - u'0');
    return AddOnDigitsPattern(Digits, ValueParities[size_t(Value % 4)]);
}

String EAN5Pattern(const String& Digits) {
    if (!AllDigits(Digits, 5)) return String();
    // Weights 3 and 9 alternate from the rightmost digit.
    int32_t Sum = 0;
    for (size_t i = 0; i < 5; ++i)
        Sum += (Digits[i] - u'0') * (i % 2 == 0 ? 3 : 9);
    return AddOnDigitsPattern(Digits, ChecksumParities[size_t(Sum % 10)]);
}

String AddOnSymbolPattern(const String& Digits) {
    return Digits.size() == 2 ? EAN2Pattern(Digits) : EAN5Pattern(Digits);
}

size_t AddOnPatternLength(size_t Count) {
    return Count == 0 ? 0 : UPCAddOnStart.size() + 4 * Count + UPCAddOnSeparator.size() * (Count - 1);
}

String AddOnGapPattern(int32_t Modules) {
    String Gap;
    for (int32_t Left = Modules; Left > 0; Left -= 4)
        Gap += char16_t(u'0' + std::min(Left, 4) - 1);
    return Gap;
}

} // namespace stavora
