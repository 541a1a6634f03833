#pragma once
// An unsigned 128-bit integer as two 64-bit words, with just the operations the USPS 4-state
// encoder needs: decimal parsing, addition, multiplication by 5 and 10, and division by a
// 16-bit divisor. Every operation wraps modulo 2^128.

#include "platform/Types.h"

#include <cstdint>

namespace stavora {

struct TUInt128 {
    uint64_t Hi = 0; // bits 64..127
    uint64_t Lo = 0; // bits 0..63

    friend bool operator==(const TUInt128&, const TUInt128&) = default;
};

// Any character other than '0'..'9' counts as the digit 0; the empty text is 0.
TUInt128 StrToUInt128(const String& S);
TUInt128 AddUInt128(const TUInt128& A, const TUInt128& B);
TUInt128 MulUInt128By5(const TUInt128& A);
TUInt128 MulUInt128By10(const TUInt128& A);
// Quotient and remainder for a divisor from 1 to 65535.
TUInt128 DivModUInt128(const TUInt128& A, uint16_t Divisor, uint16_t& Remainder);

} // namespace stavora
