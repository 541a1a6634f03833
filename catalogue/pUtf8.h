#pragma once
// Strict UTF-8: a text read from a file, the command line or a program is valid UTF-8 in
// full, or refused with the position of the first byte that is not; never shortened, never
// given replacement characters.

#include "platform/Types.h"

#include <string>
#include <string_view>

namespace stavora {

struct TUtf8Decoded {
    String Text; // the whole text in UTF-16, when Valid
    bool Valid = false;
    size_t BadByte = 0; // 1-based position of the first byte of the faulty sequence
    std::string Fault;  // "byte 3 (0xC3) begins a sequence the text ends in the middle of"
};

// Decodes Bytes: well-formed sequences only (no overlong forms, no surrogates, nothing
// beyond U+10FFFF, no sequence cut short by the end or by another byte).
TUtf8Decoded DecodeUtf8(std::string_view Bytes);

} // namespace stavora
