#pragma once
// What BC309 and BC412 have in common: each character opens with a one-module bar and a
// one-module gap, then its inner cells, then one more gap; the characters stand between
// the same start and stop marks.

#include "platform/Types.h"

#include <string_view>

namespace stavora {

// CellsOf(c) gives the inner cells of c, or an empty view for a character the code lacks:
// only validated text reaches an encoder, and a stray character is left out, not guessed.
template <class CellsOf> String CellCodePattern(const String& Text, CellsOf&& Cells) {
    String pattern(u"5000");
    for (char16_t c : Text) {
        const std::u16string_view inner = Cells(c);
        if (inner.empty()) continue;
        pattern += u"50";
        pattern += inner;
        pattern += u'0';
    }
    return pattern + u"5050";
}

} // namespace stavora
