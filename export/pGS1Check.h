#pragma once
// GS1 element strings checked on their own, without a symbol: what `--gs1-check` reports.

#include <cstdint>
#include <string>

namespace stavora {

struct TGS1Check {
    // "" when the text is valid; else what is wrong, naming the identifier and position.
    std::string Message;
    // 1-based index of the faulty character (0 when valid).
    int32_t Position = 0;
    // The text GS1 prints under the bars, "(01)09501101530003(17)140704"; "" when invalid.
    std::string HumanReadable;
};

// Checks Text, GS1 element strings with their identifiers in brackets (UTF-8, %XX escapes
// a character by its code), against the table of identifiers.
TGS1Check CheckGS1ElementStrings(const std::string& Text);

} // namespace stavora
