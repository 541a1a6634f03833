#pragma once
// The element widths of a GS1 DataBar character from its value, and the rows of modules
// the widths make.

#include "platform/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stavora {

// The Value-th way, in the standard's order, of writing Modules modules as Elements element
// widths from 1 to MaxWidth; unless NoNarrow, at least one element is one module wide.
std::vector<int32_t> DataBarWidths(int64_t Value, int32_t Modules, int32_t Elements, int32_t MaxWidth,
                                   bool NoNarrow);

// Modules of alternating elements, '1' for a bar and '0' for a space, the first a bar when
// FirstIsBar.
std::string DataBarModules(const int32_t* Widths, size_t Count, bool FirstIsBar);

// A row of modules as a row of the element pattern: a header and one element a module.
String DataBarPatternRow(const std::string& Modules, int32_t Height, bool Fixed);

} // namespace stavora
