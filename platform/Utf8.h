#pragma once
// UTF-8 and the library's UTF-16 text, both ways.

#include "Types.h"

#include <string>
#include <string_view>

namespace stavora {

std::string ToUtf8(const String& Text);
// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& Out, char32_t Code);
// Bytes that are not UTF-8 become U+FFFD; Valid (when given) tells whether there were any.
String FromUtf8(std::string_view Text, bool* Valid = nullptr);
// Equal but for the case of letters (simple case folding of the Latin, Greek and Cyrillic letters).
bool SameTextIgnoringCase(std::u16string_view a, std::u16string_view b);

} // namespace stavora
