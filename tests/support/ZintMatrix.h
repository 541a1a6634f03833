#pragma once
// A symbol's module matrix (TSymbol::Dump, as stavora-cli --dump prints it) set against the
// reference program's (zint --dump) for the same data, and the message a bad text is refused
// with. Needs the exporter library.

#include "export/pSymbol.h"
#include "tests/support/ZintDump.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace stavora::test {

struct ZintCase {
    std::string Data;                    // our text
    std::string ZintData{};              // the reference program's, "" for the same
    std::vector<std::string> ZintArgs{}; // its further options
    std::vector<std::pair<std::string, std::string>> Sets{};
};

inline void ExpectZintMatrix(const std::string& Symbology, int ZintSymbology, const ZintCase& Case) {
    TSymbol symbol(Symbology);
    symbol.SetBarcode(Case.Data);
    std::vector<std::string> ours;
    try {
        for (const auto& [Name, Value] : Case.Sets)
            symbol.Set(Name, Value);
        ours = symbol.Dump();
    } catch (const ESymbolError& e) {
        ADD_FAILURE() << Case.Data << ": " << e.what();
        return;
    }
    const ZintResult reference =
        ZintDump(ZintSymbology, Case.ZintData.empty() ? Case.Data : Case.ZintData, Case.ZintArgs);
    ASSERT_TRUE(reference.Ran) << reference.Error;
    EXPECT_EQ(PadToNibbles(ours), reference.Rows) << Case.Data;
}

// The message a text is refused with; "" when it is not refused.
inline std::string RefusalOf(const std::string& Symbology, const std::string& Data,
                             const std::vector<std::pair<std::string, std::string>>& Sets = {}) {
    TSymbol symbol(Symbology);
    symbol.SetBarcode(Data);
    for (const auto& [Name, Value] : Sets)
        symbol.Set(Name, Value);
    const auto error = symbol.Check();
    return error ? error->Message : std::string();
}

} // namespace stavora::test
