#pragma once
// The code sets of Code 128 as the stacked symbologies built on its characters use them:
// which characters each set has, a character's value in a set, and the customary choice of
// set before a stretch of text.

#include <cstddef>
#include <cstdint>
#include <string>

namespace stavora {

enum class TCode128Set : uint8_t { A, B, C };

// Code 128 symbol values with the meaning they have in code sets A and B.
constexpr int32_t kSetShift = 98;
constexpr int32_t kSetCodeC = 99;
constexpr int32_t kSetCodeB = 100; // FNC4 in code set B
constexpr int32_t kSetCodeA = 101; // FNC4 in code set A

inline bool IsAsciiDigit(uint8_t c) {
    return c >= '0' && c <= '9';
}
// Control characters are in A alone, lower case and the last few in B alone.
inline bool OnlyInSetA(uint8_t c) {
    return c < 32;
}
inline bool OnlyInSetB(uint8_t c) {
    return c >= 96 && c < 128;
}
// Whether code set Set (A or B) lacks c.
inline bool ForeignTo(TCode128Set Set, uint8_t c) {
    return Set == TCode128Set::A ? OnlyInSetB(c) : OnlyInSetA(c);
}
// The value of an ASCII character in code set A or B.
inline int32_t ValueInSet(TCode128Set Set, uint8_t c) {
    return Set == TCode128Set::A && c < 32 ? c + 64 : c - 32;
}

// The digits in a row from Pos on.
size_t DigitsAt(const std::string& Data, size_t Pos);
// Whether a pair of digits for code set C starts at Pos.
inline bool TwoDigitsAt(const std::string& Data, size_t Pos) {
    return Pos + 1 < Data.size() && IsAsciiDigit(uint8_t(Data[Pos])) && IsAsciiDigit(uint8_t(Data[Pos + 1]));
}

// A or B: the set the first character from Pos on that only one of them has asks for, B
// when none does.
TCode128Set FirstSetAt(const std::string& Data, size_t Pos);

} // namespace stavora
