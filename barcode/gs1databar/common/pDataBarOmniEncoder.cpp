#include "barcode/gs1databar/common/pDataBarOmniEncoder.h"

#include "barcode/gs1databar/common/pDataBarWidths.h"

#include <vector>

namespace stavora {

namespace {

// A character set of one group: modules and widest element of the odd and even elements,
// the number of even (outside characters) or odd (inside) combinations, and the first value.
struct TGroup {
    int32_t OddModules, EvenModules, OddWidest, EvenWidest, Combinations, First;
};

// Outside characters: 16 modules, the value split as odd = v / T(even), even = v % T(even).
constexpr TGroup OutsideGroups[] = {
    {12, 4, 8, 1, 1, 0},     {10, 6, 6, 3, 10, 161},   {8, 8, 4, 5, 34, 961},
    {6, 10, 3, 6, 70, 2015}, {4, 12, 1, 8, 126, 2715},
};
// Inside characters: 15 modules, the value split as even = v / T(odd), odd = v % T(odd).
constexpr TGroup InsideGroups[] = {
    {5, 10, 2, 7, 4, 0},
    {7, 8, 4, 5, 20, 336},
    {9, 6, 6, 3, 48, 1036},
    {11, 4, 8, 1, 81, 1516},
};

constexpr int32_t Weights[4][8] = {
    {1, 3, 9, 27, 2, 6, 18, 54},
    {4, 12, 36, 29, 8, 24, 72, 58},
    {16, 48, 65, 37, 32, 17, 51, 74},
    {64, 34, 23, 69, 49, 68, 46, 59},
};

constexpr int32_t Finders[9][5] = {
    {3, 8, 2, 1, 1}, {3, 5, 5, 1, 1}, {3, 3, 7, 1, 1}, {3, 1, 9, 1, 1}, {2, 7, 4, 1, 1},
    {2, 5, 6, 1, 1}, {2, 3, 8, 1, 1}, {1, 5, 7, 1, 1}, {1, 3, 9, 1, 1},
};

// The eight widths of a data character, odd and even elements interleaved.
std::array<int32_t, 8> Character(int32_t Value, bool Outside) {
    const TGroup* groups = Outside ? OutsideGroups : InsideGroups;
    const size_t count = Outside ? std::size(OutsideGroups) : std::size(InsideGroups);
    size_t g = 0;
    while (g + 1 < count && Value >= groups[g + 1].First)
        ++g;
    const TGroup& group = groups[g];
    const int32_t v = Value - group.First;
    const int32_t odd = Outside ? v / group.Combinations : v % group.Combinations;
    const int32_t even = Outside ? v % group.Combinations : v / group.Combinations;
    const std::vector<int32_t> oddWidths = DataBarWidths(odd, group.OddModules, 4, group.OddWidest, Outside);
    const std::vector<int32_t> evenWidths =
        DataBarWidths(even, group.EvenModules, 4, group.EvenWidest, !Outside);
    std::array<int32_t, 8> widths{};
    for (size_t i = 0; i < 4; ++i) {
        widths[2 * i] = oddWidths[i];
        widths[2 * i + 1] = evenWidths[i];
    }
    return widths;
}

} // namespace

TDataBarOmniElements EncodeDataBarOmni(uint64_t Value) {
    const uint64_t left = Value / 4537077, right = Value % 4537077;
    const int32_t values[4] = {int32_t(left / 1597), int32_t(left % 1597), int32_t(right / 1597),
                               int32_t(right % 1597)};
    std::array<std::array<int32_t, 8>, 4> chars;
    int32_t checksum = 0;
    for (size_t c = 0; c < 4; ++c) {
        chars[c] = Character(values[c], c % 2 == 0);
        for (size_t e = 0; e < 8; ++e)
            checksum += Weights[c][e] * chars[c][e];
    }
    checksum %= 79;
    // Two of the 81 finder pairs are never used, so values from 8 and from 72 shift up.
    if (checksum >= 8) ++checksum;
    if (checksum >= 72) ++checksum;
    const int32_t leftFinder = checksum / 9, rightFinder = checksum % 9;

    TDataBarOmniElements result;
    auto& w = result.Widths;
    w[0] = w[1] = w[44] = w[45] = 1;
    for (size_t i = 0; i < 8; ++i) {
        w[2 + i] = chars[0][i];
        w[15 + i] = chars[1][7 - i];
        w[23 + i] = chars[3][i];
        w[36 + i] = chars[2][7 - i];
    }
    for (size_t i = 0; i < 5; ++i) {
        w[10 + i] = Finders[leftFinder][i];
        w[31 + i] = Finders[rightFinder][4 - i];
    }
    return result;
}

void DataBarStackedRows(const TDataBarOmniElements& Elements, std::string& Top, std::string& Bottom) {
    Top = DataBarModules(Elements.Widths.data(), 23, false) + "10";
    Bottom = "10" + DataBarModules(Elements.Widths.data() + 23, 23, true);
}

namespace {

// Separators leave four light modules at either end.
constexpr size_t SeparatorMargin = 4;

bool InMargin(size_t Column, size_t Width) {
    return Column < SeparatorMargin || Column + SeparatorMargin >= Width;
}

} // namespace

std::string DataBarStackedSeparator(const std::string& Top, const std::string& Bottom) {
    const size_t width = std::min(Top.size(), Bottom.size());
    std::string separator(width, '0');
    // Where the rows differ, the separator alternates from the left edge, starting light; the
    // margins are cleared after.
    char previous = '1';
    for (size_t i = 0; i < width; ++i) {
        if (Top[i] == Bottom[i])
            separator[i] = Top[i] == '1' ? '0' : '1';
        else
            separator[i] = previous == '1' ? '0' : '1';
        previous = separator[i];
    }
    for (size_t i = 0; i < width; ++i)
        if (InMargin(i, width)) separator[i] = '0';
    return separator;
}

std::string DataBarOmniSeparator(const std::string& Row, size_t FinderFirst, size_t FinderLast) {
    return DataBarFinderSeparator(Row, {{FinderFirst, FinderLast}});
}

std::string DataBarFinderSeparator(const std::string& Row,
                                   const std::vector<std::pair<size_t, size_t>>& Finders) {
    std::string separator(Row.size(), '0');
    for (size_t i = 0; i < Row.size(); ++i) {
        if (InMargin(i, Row.size()) || Row[i] == '1') continue;
        bool finder = false;
        for (const auto& [first, last] : Finders)
            finder = finder || (i >= first && i <= last);
        separator[i] = finder && separator[i - 1] == '1' ? '0' : '1';
    }
    return separator;
}

std::string DataBarMiddleSeparator(size_t Width) {
    std::string separator(Width, '0');
    for (size_t i = SeparatorMargin; i + SeparatorMargin < Width; ++i)
        separator[i] = i % 2 == 1 ? '1' : '0';
    return separator;
}

} // namespace stavora
