// The element alphabet: what each code of an element pattern draws and how wide it is.
#include "barcode/core/pCore1D.h"

#include "barcode/core/pSymbolLimits.h"

#include <algorithm>

namespace stavora {

TElementWidths InitElementWidths(int32_t Module, double Ratio) {
    TElementWidths w;
    w.W0 = Module;
    w.W1 = Round(Module * Ratio);
    w.W2 = SaturateToInt32(int64_t(w.W1) * 3 / 2);
    w.W3 = SaturateToInt32(int64_t(w.W1) * 2);
    return w;
}

void DecodeElement(const TElementWidths& Widths, char16_t Code, int32_t& Width, TElementKind& Kind) {
    const int32_t classes[4] = {Widths.W0, Widths.W1, Widths.W2, Widths.W3};
    auto set = [&](TElementKind k, int32_t w) {
        Kind = k;
        Width = w;
    };
    // clang-format off
    switch (Code) {
    case u'0': case u'1': case u'2': case u'3': set(ekSpace, classes[Code - u'0']); break;
    case u'5': case u'6': case u'7': case u'8': set(ekBar, classes[Code - u'5']); break;
    case u'I': set(ekBar, Widths.W0); break;
    case u'A': case u'B': case u'C': case u'D': set(ekShortBar, classes[Code - u'A']); break;
    case u'T': set(ekAscender, Widths.W0); break;
    case u'H': set(ekTracker, Widths.W0); break;
    case u'L': set(ekDescender, Widths.W0); break;
    case u'4': set(ekUpperHalf, Widths.W0); break;
    case u'9': set(ekLowerHalf, Widths.W0); break;
    case u'a': case u'b': case u'c': case u'd': set(ekCappedSpace, classes[Code - u'a']); break;
    case u'f': case u'g': case u'h': case u'i': set(ekNotchedBar, classes[Code - u'f']); break;
    // Not an element: occupies nothing, so a stray code can never paint or shift the symbol.
    default: set(ekSpace, 0); break;
    }
    // clang-format on
}

int32_t PatternWidth(const String& Pattern, int32_t Module, double Ratio) {
    const TElementWidths widths = InitElementWidths(Module, Ratio);
    // Summed in 64 bits: a pattern too wide for 32 gives the largest width, which the
    // symbol limits then refuse.
    int64_t widest = 0;
    for (const TPatternRow& row : SplitPatternRows(Pattern)) {
        int64_t total = 0;
        for (char16_t code : row.Elements) {
            int32_t width = 0;
            TElementKind kind = ekSpace;
            DecodeElement(widths, code, width, kind);
            total += width;
        }
        widest = std::max(widest, total);
    }
    return SaturateToInt32(widest);
}

} // namespace stavora
