#pragma once
// Code 49's words: the 16-module pattern of each pair of characters (word value 49 × first +
// second, 0 to 2400), four bars and four spaces, from the odd or the even parity table as
// the word's place in the symbol asks.

#include <cstdint>
#include <string_view>

namespace stavora {

constexpr int32_t kCode49Words = 49 * 49;

// The eight element widths of Word, bar first, as digits; empty outside 0..2400.
std::string_view Code49WordWidths(int32_t Word, bool Odd);

} // namespace stavora
