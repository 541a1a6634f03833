#pragma once
// The symbol characters of a GS1 DataBar Expanded symbol and their rows: the check character
// first, then one character for each 12 bits, in pairs around finder patterns.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace stavora {

// The element widths of every symbol character, the check character first.
std::vector<std::array<int32_t, 8>> DataBarExpandedCharacters(const std::string& Bits);

// The modules of the symbol, SegmentsPerRow characters a row (a row of all of them when 0),
// each row with its guards.
std::vector<std::string> DataBarExpandedRows(const std::vector<std::array<int32_t, 8>>& Characters,
                                             int32_t SegmentsPerRow);

} // namespace stavora
