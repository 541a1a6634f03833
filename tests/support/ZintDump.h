#pragma once
// The module matrix the reference program zint prints for a symbol (zint --dump), as rows
// of '1' and '0'. zint writes four modules a hexadecimal digit, so its rows end padded with
// spaces to a multiple of four: compare with PadToNibbles.

#include <string>
#include <vector>

namespace stavora::test {

struct ZintResult {
    bool Ran = false;  // false when zint could not be started or failed
    std::string Error; // why, when it did not run
    std::vector<std::string> Rows;
};

// Runs "zint -b Symbology --dump -d Data" with the Extra arguments added.
ZintResult ZintDump(int Symbology, const std::string& Data, const std::vector<std::string>& Extra = {});

// Rows right-padded with '0' to a multiple of four modules, as zint's dump gives them.
std::vector<std::string> PadToNibbles(std::vector<std::string> Rows);

} // namespace stavora::test
