#pragma once
// The bit string a GS1 DataBar Expanded symbol carries: the linkage flag, the encodation
// method chosen for the element strings (compressed forms for a GTIN with a weight, a price or
// a date), and the rest in general-purpose compaction (numeric, alphanumeric and ISO 646 modes),
// padded to whole symbol characters of 12 bits.

#include "barcode/gs1/pGS1ElementString.h"

#include <string>
#include <vector>

namespace stavora {

// The most data characters a symbol holds (22 symbol characters with the check character).
constexpr size_t MaxExpandedDataCharacters = 21;

// The bits, '0' and '1', of Elements; a multiple of 12 long, at least 36. Longer than
// MaxExpandedDataCharacters characters when the data does not fit. With SegmentsPerRow (a
// stacked symbol), a character more of padding where the last row would hold one alone.
std::string DataBarExpandedBits(const std::vector<TGS1Element>& Elements, bool Linked,
                                int32_t SegmentsPerRow = 0);

// Whether Character can be carried at all (the ISO 646 subset of the symbology).
bool IsDataBarExpandedCharacter(char16_t Character);

} // namespace stavora
