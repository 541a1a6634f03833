#pragma once
// What the stacked symbologies share: the modules of a row from its element widths, and the
// element pattern of a symbol of such rows, each row between one-module separator bars that
// run the width of the symbol, with one more above the first row and below the last.

#include "platform/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stavora {

// Modules of alternating elements, '1' a bar and '0' a space, the first a bar; each width
// is a digit '1'..'9'.
std::string StackedModules(const std::string& Widths);

// The rows of modules as the rows of the element pattern: each RowHeight modules high at the
// symbol's natural height, the separator bars one module high whatever the height.
String StackedPattern(const std::vector<std::string>& Rows, int32_t RowHeight);

} // namespace stavora
