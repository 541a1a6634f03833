#pragma once
// The print-parameter grid's rows as typed: a row's text read as its number, and why a row
// refuses a text (the one check printing and the vector files apply).

#include "catalogue/pCatalogue.h"
#include "catalogue/pPrintParameters.h"

#include <array>
#include <string>

namespace stavora {

using TPrintRowTexts = std::array<String, PrintParameterCount>;

// "" when Text may stand in print-parameter row Index (0 Left .. 5 Angle), else why not.
std::string PrintRowRefusal(int32_t Index, const String& Text);

// The six rows' texts as print parameters; false with the first refusal.
bool ReadPrintRows(const TPrintRowTexts& Texts, TPrintParameters& Print, std::string& Refusal);

} // namespace stavora
