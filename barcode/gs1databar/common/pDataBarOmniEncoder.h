#pragma once
// The 46 elements of a GS1 DataBar Omnidirectional symbol (the Truncated and Stacked forms
// draw the same elements), and the separator rows of the stacked forms.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace stavora {

struct TDataBarOmniElements {
    std::array<int32_t, 46> Widths{}; // from the left guard's space to the right guard's bar
};

// Value: the GTIN's first 13 digits as a number, plus 10^13 when a composite is linked.
TDataBarOmniElements EncodeDataBarOmni(uint64_t Value);

// The two rows of the stacked forms: the left half with its guard and a closing bar and
// space, and the right half after an opening bar and space; 50 modules each.
void DataBarStackedRows(const TDataBarOmniElements& Elements, std::string& Top, std::string& Bottom);

// The one separator row between the rows of the Stacked form.
std::string DataBarStackedSeparator(const std::string& Top, const std::string& Bottom);

// The separator next to Row in the Stacked Omnidirectional form: the row's complement, with
// light and dark modules alternating under the spaces of its finder pattern, which spans
// FinderFirst to FinderLast; and the row between two such separators.
std::string DataBarOmniSeparator(const std::string& Row, size_t FinderFirst, size_t FinderLast);
// The same for a row with several finder patterns, each given by its first and last module.
std::string DataBarFinderSeparator(const std::string& Row,
                                   const std::vector<std::pair<size_t, size_t>>& Finders);
std::string DataBarMiddleSeparator(size_t Width);

} // namespace stavora
