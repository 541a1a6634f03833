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
    String pattern(UPCAddOnStart);
    for (size_t i = 0; i < Digits.size() && i < Parities.size(); ++i) {
        if (i > 0) pattern += UPCAddOnSeparator;
        pattern += TBarcode1D_UPC::DigitPattern(Parities[i] == 'A' ? UPCSetA : UPCSetB, Digits[i]);
    }
    return pattern;
}

String EAN2Pattern(const String& Digits) {
    if (!AllDigits(Digits, 2)) return String();
    const int32_t value = 10 * (Digits[0] - u'0') + (Digits[1] - u'0');
    return AddOnDigitsPattern(Digits, ValueParities[size_t(value % 4)]);
}

String EAN5Pattern(const String& Digits) {
    if (!AllDigits(Digits, 5)) return String();
    // Weights 3 and 9 alternate from the rightmost digit.
    int32_t sum = 0;
    for (size_t i = 0; i < 5; ++i)
        sum += (Digits[i] - u'0') * (i % 2 == 0 ? 3 : 9);
    return AddOnDigitsPattern(Digits, ChecksumParities[size_t(sum % 10)]);
}

String AddOnSymbolPattern(const String& Digits) {
    return Digits.size() == 2 ? EAN2Pattern(Digits) : EAN5Pattern(Digits);
}

size_t AddOnPatternLength(size_t Count) {
    return Count == 0 ? 0 : UPCAddOnStart.size() + 4 * Count + UPCAddOnSeparator.size() * (Count - 1);
}

String AddOnGapPattern(int32_t Modules) {
    String gap;
    for (int32_t left = Modules; left > 0; left -= 4)
        gap += char16_t(u'0' + std::min(left, 4) - 1);
    return gap;
}

} // namespace stavora
