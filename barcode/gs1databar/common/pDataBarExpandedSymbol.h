#pragma once
// The symbol characters of a GS1 DataBar Expanded symbol and their rows: the check character
// first, then one character for each 12 bits, in pairs around finder patterns.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace stavora {

// The element widths of every symbol character, the check character first.
std::vector<std::array<int32_t, 8>> DataBarExpandedCharacters(const std::string& Bits);

// One row of the symbol: its modules with the guards, and where its finder patterns lie.
struct TDataBarExpandedRow {
    std::string Modules;
    std::vector<std::pair<size_t, size_t>> Finders; // first and last module of each
    bool Reversed = false;                          // runs right to left
    bool Shifted = false;                           // begins one light module further right
};

// The rows of the symbol, SegmentsPerRow characters a row (all on one row when 0). With an
// even number of pairs a row, every second row runs the other way, but for a last row of an
// odd number of pairs, which keeps its direction one module further right.
std::vector<TDataBarExpandedRow> DataBarExpandedRows(const std::vector<std::array<int32_t, 8>>& Characters,
                                                     int32_t SegmentsPerRow);

} // namespace stavora
