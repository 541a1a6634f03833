#pragma once
// The bar-space patterns of PDF417 codewords: 929 codewords in each of three clusters, every
// pattern 17 modules of four bars and four spaces, and the start and stop patterns.

#include <cstdint>
#include <string>
#include <vector>

namespace stavora {

constexpr int32_t PDF417CodewordCount = 929;
constexpr int32_t PDF417CodewordModules = 17;

// The modules of Codeword (0 to 928) in Cluster 0, 1 or 2 (the clusters 0, 3 and 6 the
// standard numbers), '1' for a bar and '0' for a space.
std::string PDF417CodewordPattern(int32_t Cluster, int32_t Codeword);

// Every row of a full-size symbol opens and closes with these; the compact form ends with
// one bar instead.
extern const char* const PDF417StartPattern;
extern const char* const PDF417StopPattern;

// The rows of a symbol of Columns data columns and Rows rows ('1' a bar) carrying Codewords
// (data and error correction, row by row) at error-correction Level: the start pattern, the
// left row indicator, the codewords, the right row indicator and the stop pattern; a Compact
// row ends after its codewords with one bar.
std::vector<std::string> PDF417SymbolRows(const std::vector<int32_t>& Codewords, int32_t Columns,
                                          int32_t Rows, int32_t Level, bool Compact);

} // namespace stavora
