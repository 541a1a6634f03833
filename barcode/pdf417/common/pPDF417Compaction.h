#pragma once
// The data codewords of PDF417 and MicroPDF417: the bytes cut into stretches for text,
// byte and numeric compaction, and each stretch compacted. A symbol reads in text
// compaction (upper-case letters) until a mode latch says otherwise.

#include <cstdint>
#include <string>
#include <vector>

namespace stavora {

// Mode latches and shifts.
constexpr int32_t PDF417TextLatch = 900;
constexpr int32_t PDF417ByteLatch = 901;
constexpr int32_t PDF417NumericLatch = 902;
constexpr int32_t PDF417ByteShift = 913;
constexpr int32_t PDF417ByteLatchSix = 924; // byte compaction of a multiple of six bytes

// The codewords carrying Bytes, without the length descriptor and padding. With
// LatchFirstMode (MicroPDF417) the first stretch opens with its mode latch, text too.
std::vector<int32_t> PDF417Compact(const std::string& Bytes, bool LatchFirstMode = false);

// Bytes in byte compaction alone, after its latch (the six-byte one for a multiple of six).
std::vector<int32_t> PDF417CompactBytes(const std::string& Bytes);

// True when Byte can be written in text compaction.
bool IsPDF417TextByte(unsigned char Byte);

} // namespace stavora
