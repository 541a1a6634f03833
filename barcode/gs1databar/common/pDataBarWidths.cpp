#include "barcode/gs1databar/common/pDataBarWidths.h"

#include "barcode/core/pCore1D.h"

namespace stavora {

namespace {

// The ways of writing Modules modules as Elements widths from 1 to MaxWidth; with
// NeedNarrow, only those with a width of one module among them.
int64_t Ways(int32_t Modules, int32_t Elements, int32_t MaxWidth, bool NeedNarrow) {
    // Compositions into parts from Low to MaxWidth, counted part by part.
    const auto compositions = [&](int32_t Low) {
        if (Low > MaxWidth || Modules < 0) return int64_t(0);
        std::vector<int64_t> ways(size_t(Modules) + 1, 0);
        ways[0] = 1;
        for (int32_t e = 0; e < Elements; ++e) {
            std::vector<int64_t> next(ways.size(), 0);
            for (int32_t total = 0; total <= Modules; ++total)
                for (int32_t w = Low; w <= MaxWidth && w <= total; ++w)
                    next[size_t(total)] += ways[size_t(total - w)];
            ways.swap(next);
        }
        return ways[size_t(Modules)];
    };
    return compositions(1) - (NeedNarrow ? compositions(2) : 0);
}

} // namespace

std::vector<int32_t> DataBarWidths(int64_t Value, int32_t Modules, int32_t Elements, int32_t MaxWidth,
                                   bool NoNarrow) {
    // The widths in lexicographic order of the sequences that qualify: each element takes the
    // narrowest width whose completions still reach Value.
    std::vector<int32_t> widths(size_t(Elements), 0);
    bool needNarrow = !NoNarrow;
    for (int32_t e = 0; e < Elements; ++e) {
        const int32_t after = Elements - e - 1;
        int32_t width = 1;
        for (; width < MaxWidth; ++width) {
            const int64_t ways = Ways(Modules - width, after, MaxWidth, needNarrow && width != 1);
            if (Value < ways) break;
            Value -= ways;
        }
        if (width == 1) needNarrow = false;
        Modules -= width;
        widths[size_t(e)] = width;
    }
    return widths;
}

std::string DataBarModules(const int32_t* Widths, size_t Count, bool FirstIsBar) {
    std::string modules;
    bool bar = FirstIsBar;
    for (size_t i = 0; i < Count; ++i, bar = !bar)
        modules.append(size_t(Widths[i]), bar ? '1' : '0');
    return modules;
}

String DataBarPatternRow(const std::string& Modules, int32_t Height, bool Fixed) {
    String row = PatternRowHeader(Height, Fixed);
    for (const char module : Modules)
        row += module == '1' ? u'5' : u'0';
    return row;
}

} // namespace stavora
