#pragma once
// What the stacked symbology tests share: a symbol's rows of characters without the
// separator bars between them (the reference program's dump leaves those out), and the
// element widths of a stretch of modules.

#include "barcode/core/pCore1D.h"
#include "export/pSymbol.h"

#include <string>
#include <vector>

namespace stavora::test {

inline bool IsSeparator(const std::string& Row) {
    return !Row.empty() && Row.find('0') == std::string::npos;
}

// The rows of Symbology's symbol for Data that carry characters.
inline std::vector<std::string> CharacterRows(const std::string& Symbology, const std::string& Data) {
    TSymbol symbol(Symbology);
    symbol.SetBarcode(Data);
    std::vector<std::string> rows;
    for (std::string& row : symbol.Dump())
        if (!IsSeparator(row)) rows.push_back(std::move(row));
    return rows;
}

// The run lengths of Modules as digits ("1110010" gives "3211").
inline std::string Runs(const std::string& Modules) {
    std::string runs;
    for (size_t i = 0; i < Modules.size();) {
        size_t j = i;
        while (j < Modules.size() && Modules[j] == Modules[i])
            ++j;
        runs += char('0' + (j - i));
        i = j;
    }
    return runs;
}

} // namespace stavora::test
