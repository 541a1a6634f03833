#pragma once
// Reed-Solomon error correction over the prime field of 929 elements, as PDF417 and
// MicroPDF417 add it after their data codewords.

#include <cstdint>
#include <vector>

namespace stavora {

// The Count error-correction codewords of Data, in symbol order. The generator's roots are
// the powers 3^1 to 3^Count.
std::vector<int32_t> PDF417ErrorCodewords(const std::vector<int32_t>& Data, int32_t Count);

} // namespace stavora
