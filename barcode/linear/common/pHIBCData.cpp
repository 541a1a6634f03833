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
    int32_t Sum = 0;
    for (char16_t C : Data) {
        const auto Value = HIBCAlphabet.find(C);
        if (Value != std::u16string_view::npos) Sum += int32_t(Value);
    }
    return HIBCAlphabet[size_t(Sum % 43)];
}

String HIBCData(const String& Text) {
    const String Flagged = u"+" + Text;
    return Flagged + HIBCCheckCharacter(Flagged);
}

} // namespace stavora
