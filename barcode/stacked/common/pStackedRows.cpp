/*
 * Builds stacked symbols: width digits become rows of modules, and the rows are joined into one
 * element pattern with a full-width separator above, between and below them.
 */
#include "barcode/stacked/common/pStackedRows.h"

#include "barcode/core/pCore1D.h"
#include "barcode/core/pElementAlphabet.h"

#include <algorithm>

namespace stavora {

std::string StackedModules(const std::string& Widths) {
    std::string modules;
    bool bar = true;
    for (const char width : Widths) {
        // Each digit gives that many modules, so '3' gives three; widths alternate, starting with
        // a bar.
        modules.append(size_t(width - '0'), bar ? '1' : '0');
        bar = !bar;
    }
    return modules;
}

String StackedPattern(const std::vector<std::string>& Rows, int32_t RowHeight) {
    size_t width = 0;
    for (const std::string& row : Rows)
        width = std::max(width, row.size());
    // The separator spans the widest row, so rows of different lengths still sit under one full
    // bar.
    const String separator = PatternRowHeader(1, true) + String(width, element::NarrowBar);
    String pattern = separator;
    for (const std::string& row : Rows) {
        // Row modules map one to one onto narrow bars and spaces.
        pattern += PatternRowHeader(RowHeight, false);
        for (const char module : row)
            pattern += module == '1' ? element::NarrowBar : element::NarrowSpace;
        pattern += separator;
    }
    return pattern;
}

} // namespace stavora
