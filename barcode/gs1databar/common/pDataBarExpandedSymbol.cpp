/*
 * Turns the bit string of an Expanded symbol into symbol characters and lays those characters out
 * as rows of modules. DataBarExpandedCharacters reads each 12 bits as a value and finds its eight
 * element widths through the group table. It then computes the check character from weights set by
 * each character's place beside the finder sequence chosen for the number of pairs.
 * DataBarExpandedRows takes that list, check character first, and joins each pair of characters
 * around its finder. It splits the pairs into rows, mirrors alternate rows where the layout calls
 * for it, adds guards and records where each finder lies.
 */
#include "barcode/gs1databar/common/pDataBarExpandedSymbol.h"

#include "barcode/gs1databar/common/pDataBarWidths.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace stavora {

namespace {

// A value range of the character set: the modules and widest element of the odd and even widths
// (17 modules in all), the number of even combinations, and the first value of the range, which
// runs up to the next group's First.
struct TGroup {
    int32_t OddModules, EvenModules, OddWidest, EvenWidest, EvenCombinations, First;
};
constexpr TGroup Groups[] = {
    {12, 5, 7, 2, 4, 0},      {10, 7, 5, 4, 20, 348},   {8, 9, 4, 5, 52, 1388},
    {6, 11, 3, 6, 104, 2948}, {4, 13, 1, 8, 204, 3988},
};

// Finder patterns A to F.
constexpr int32_t Finders[6][5] = {
    {1, 8, 4, 1, 1}, {3, 6, 4, 1, 1}, {3, 4, 6, 1, 1}, {3, 2, 8, 1, 1}, {2, 6, 5, 1, 1}, {2, 2, 9, 1, 1},
};

// The finder of each pair by the number of pairs: 2 * pattern + 1 for the reversed one
// (A1 = 0, A2 = 1, B1 = 2, ...).
const std::vector<std::vector<int32_t>> FinderSequences = {
    {0},
    {0, 1},
    {0, 3, 2},
    {0, 5, 2, 7},
    {0, 9, 2, 7, 4},
    {0, 9, 2, 7, 6, 11},
    {0, 9, 2, 7, 8, 11, 10},
    {0, 1, 2, 3, 4, 5, 6, 7},
    {0, 1, 2, 3, 4, 5, 6, 9, 8},
    {0, 1, 2, 3, 4, 5, 6, 9, 10, 11},
    {0, 1, 2, 3, 4, 7, 6, 9, 8, 11, 10},
};

std::array<int32_t, 8> Character(int32_t Value) {
    // Picks the last group whose First is at most Value. For 400 that is group 1 (First 348),
    // leaving v = 52, so the odd index is 52 / 20 = 2 and the even index is 52 % 20 = 12.
    size_t g = 0;
    while (g + 1 < std::size(Groups) && Value >= Groups[g + 1].First)
        ++g;
    const TGroup& group = Groups[g];
    const int32_t v = Value - group.First;
    const std::vector<int32_t> odd =
        DataBarWidths(v / group.EvenCombinations, group.OddModules, 4, group.OddWidest, false);
    const std::vector<int32_t> even =
        DataBarWidths(v % group.EvenCombinations, group.EvenModules, 4, group.EvenWidest, true);
    // Odd widths go to the even indices and even widths to the odd ones, so the array alternates
    // starting with an odd element.
    std::array<int32_t, 8> widths{};
    for (size_t i = 0; i < 4; ++i) {
        widths[2 * i] = odd[i];
        widths[2 * i + 1] = even[i];
    }
    return widths;
}

// Powers of 3 modulo 211.
int32_t Weight(int32_t Exponent) {
    // Built by repeated multiplication, so the cost grows with Exponent; the result always stays
    // below 211.
    int32_t w = 1;
    for (int32_t i = 0; i < Exponent; ++i)
        w = w * 3 % 211;
    return w;
}

} // namespace

std::vector<std::array<int32_t, 8>> DataBarExpandedCharacters(const std::string& Bits) {
    // Slot 0 is held for the check character, which depends on all the others; bits past the last
    // whole 12 are not read.
    std::vector<std::array<int32_t, 8>> characters(1);
    for (size_t i = 0; i + 12 <= Bits.size(); i += 12)
        characters.push_back(Character(std::stoi(Bits.substr(i, 12), nullptr, 2)));
    // Pairs count the check character too: 4 characters make 2 pairs and 5 make 3. Above the 11
    // finder sequences there is no layout, and the result is empty.
    const size_t pairs = (characters.size() + 1) / 2;
    if (pairs == 0 || pairs > FinderSequences.size()) return {};
    const std::vector<int32_t>& finders = FinderSequences[pairs - 1];
    // Each data character's weights follow from the finder it stands by and its side of it.
    int32_t checksum = 0;
    for (size_t c = 1; c < characters.size(); ++c) {
        // Character c sits in pair c / 2, left of its finder when c is even and right when odd.
        // With finders {0, 1}, characters 1, 2 and 3 take rows 0, 1 and 2, so weights 3^0 to 3^7,
        // 3^8 to 3^15 and 3^16 to 3^23, each modulo 211.
        const int32_t row = 2 * finders[c / 2] + int32_t(c % 2) - 1;
        for (size_t e = 0; e < 8; ++e)
            checksum += Weight(8 * row + int32_t(e)) * characters[c][e];
    }
    checksum %= 211;
    // The check value also carries the character count less 4: with 4 characters it is the
    // checksum itself, with 5 it is 211 plus the checksum.
    characters[0] = Character(211 * (int32_t(characters.size()) - 4) + checksum);
    return characters;
}

std::vector<TDataBarExpandedRow> DataBarExpandedRows(const std::vector<std::array<int32_t, 8>>& Characters,
                                                     int32_t SegmentsPerRow) {
    const size_t pairs = (Characters.size() + 1) / 2;
    if (Characters.empty() || pairs > FinderSequences.size()) return {};
    const std::vector<int32_t>& finders = FinderSequences[pairs - 1];
    // With SegmentsPerRow 4 a row holds 2 pairs; with 0 every pair goes on one row.
    const size_t pairsPerRow = SegmentsPerRow > 0 ? size_t(SegmentsPerRow) / 2 : pairs;
    std::vector<TDataBarExpandedRow> rows;
    for (size_t first = 0; first < pairs; first += pairsPerRow) {
        TDataBarExpandedRow row;
        std::vector<int32_t> elements;
        size_t modules = 0;
        const auto add = [&](const int32_t* Widths, size_t Count, bool Reversed) {
            for (size_t i = 0; i < Count; ++i) {
                elements.push_back(Reversed ? Widths[Count - 1 - i] : Widths[i]);
                modules += size_t(elements.back());
            }
        };
        for (size_t p = first; p < std::min(pairs, first + pairsPerRow); ++p) {
            add(Characters[2 * p].data(), 8, false);
            const int32_t f = finders[p];
            // Every finder pattern is 15 modules wide, so it covers the 15 modules starting at the
            // current count.
            row.Finders.push_back({modules, modules + 14});
            // An odd finder number draws the pattern reversed. The right character is always
            // reversed, so each pair reads outwards from its finder, and a last pair without a
            // right character ends after its finder.
            add(Finders[f / 2], 5, f % 2 == 1);
            if (2 * p + 1 < Characters.size()) add(Characters[2 * p + 1].data(), 8, true);
        }
        // Pairs of 21 elements: every second pair of the symbol begins with a bar.
        std::string content = DataBarModules(elements.data(), elements.size(), first % 2 == 1);
        const size_t rowIndex = rows.size();
        const size_t rowPairs = std::min(pairs, first + pairsPerRow) - first;
        const bool turned = pairsPerRow % 2 == 0 && rowIndex % 2 == 1;
        const bool shifted = turned && first + rowPairs == pairs && rowPairs % 2 == 1;
        if (turned && !shifted) {
            row.Reversed = true;
            std::reverse(content.begin(), content.end());
            for (auto& [from, to] : row.Finders) {
                // Mirroring maps module i to size - 1 - i, so a finder at 17 to 31 in 100 modules
                // moves to 68 to 82, with its ends swapped to keep from before to.
                const size_t mirroredFrom = content.size() - 1 - to, mirroredTo = content.size() - 1 - from;
                from = mirroredFrom;
                to = mirroredTo;
            }
        }
        // Guards of a narrow bar and space, the colours running on from the content.
        const char firstModule = content.front(), lastModule = content.back();
        row.Modules = std::string(1, firstModule) + (firstModule == '1' ? '0' : '1') + content +
                      (lastModule == '1' ? '0' : '1') + lastModule;
        row.Shifted = shifted;
        // The extra light module goes before the guard, so finder positions gain 3 rather than the
        // 2 guard modules.
        if (shifted) row.Modules.insert(row.Modules.begin(), '0');
        for (auto& [from, to] : row.Finders) {
            from += shifted ? 3 : 2;
            to += shifted ? 3 : 2;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace stavora
