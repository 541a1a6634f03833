// The element alphabet: what each code of an element pattern draws and how wide it is.
#include "barcode/core/pCore1D.h"
#include "barcode/core/pElementAlphabet.h"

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
    using namespace element;
    // clang-format off
    switch (Code) {
    case NarrowSpace: case WideSpace: case WiderSpace: case DoubleSpace:
        set(ekSpace, classes[WidthClass(Code, NarrowSpace)]); break;
    case NarrowBar: case WideBar: case WiderBar: case DoubleBar:
        set(ekBar, classes[WidthClass(Code, NarrowBar)]); break;
    case ModuleBar: set(ekBar, Widths.W0); break;
    case ShortNarrowBar: case ShortWideBar: case ShortWiderBar: case ShortDoubleBar:
        set(ekShortBar, classes[WidthClass(Code, ShortNarrowBar)]); break;
    case Ascender: set(ekAscender, Widths.W0); break;
    case Tracker: set(ekTracker, Widths.W0); break;
    case Descender: set(ekDescender, Widths.W0); break;
    case UpperHalf: set(ekUpperHalf, Widths.W0); break;
    case LowerHalf: set(ekLowerHalf, Widths.W0); break;
    case CappedNarrowSpace: case CappedWideSpace: case CappedWiderSpace: case CappedDoubleSpace:
        set(ekCappedSpace, classes[WidthClass(Code, CappedNarrowSpace)]); break;
    case NotchedNarrowBar: case NotchedWideBar: case NotchedWiderBar: case NotchedDoubleBar:
        set(ekNotchedBar, classes[WidthClass(Code, NotchedNarrowBar)]); break;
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
