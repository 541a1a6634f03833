/*
 * Builds HIBC data: a '+' flag, the text, and a check character. The check character is the
 * alphabet position of the sum of all character positions, modulo 43.
 */
#include "barcode/linear/common/pHIBCData.h"

#include <string_view>

namespace stavora {

namespace {

constexpr std::u16string_view HIBCAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

} // namespace

bool IsHIBCChar(char16_t C) {
    return HIBCAlphabet.find(C) != std::u16string_view::npos;
}

char16_t HIBCCheckCharacter(const String& Data) {
    int32_t sum = 0;
    for (char16_t C : Data) {
        const auto value = HIBCAlphabet.find(C);
        if (value != std::u16string_view::npos) sum += int32_t(value);
    }
    // Characters outside the alphabet add nothing to the sum. For "+A", the sum is 41 + 10 = 51,
    // and 51 % 43 = 8 gives '8', so HIBCData("A") is "+A8".
    return HIBCAlphabet[size_t(sum % 43)];
}

String HIBCData(const String& Text) {
    const String flagged = u"+" + Text;
    return flagged + HIBCCheckCharacter(flagged);
}

} // namespace stavora
