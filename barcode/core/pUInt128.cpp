#include "barcode/core/pUInt128.h"

namespace stavora {

TUInt128 StrToUInt128(const String& S) {
    TUInt128 value;
    for (char16_t c : S) {
        const uint64_t digit = (c >= u'0' && c <= u'9') ? uint64_t(c - u'0') : 0;
        value = AddUInt128(MulUInt128By10(value), TUInt128{0, digit});
    }
    return value;
}

TUInt128 AddUInt128(const TUInt128& A, const TUInt128& B) {
    TUInt128 sum;
    sum.Lo = A.Lo + B.Lo;
    sum.Hi = A.Hi + B.Hi + (sum.Lo < A.Lo ? 1 : 0);
    return sum;
}

TUInt128 MulUInt128By5(const TUInt128& A) {
    const TUInt128 asDouble = AddUInt128(A, A);
    const TUInt128 quadruple = AddUInt128(asDouble, asDouble);
    return AddUInt128(quadruple, A);
}

TUInt128 MulUInt128By10(const TUInt128& A) {
    const TUInt128 asDouble = AddUInt128(A, A);
    const TUInt128 quadruple = AddUInt128(asDouble, asDouble);
    const TUInt128 octuple = AddUInt128(quadruple, quadruple);
    return AddUInt128(octuple, asDouble);
}

TUInt128 DivModUInt128(const TUInt128& A, uint16_t Divisor, uint16_t& Remainder) {
    const uint64_t d = Divisor;
    // 2^64 = P * d + R, computed without leaving 64 bits.
    const uint64_t max = UINT64_MAX;
    const uint64_t P = max / d + (max % d + 1) / d;
    const uint64_t R = (max % d + 1) % d;

    const uint64_t qH = A.Hi / d, rH = A.Hi % d;
    const uint64_t qL = A.Lo / d, rL = A.Lo % d;
    // rH and R are below 2^16, so t stays below 2^33.
    const uint64_t t = rL + rH * R;

    TUInt128 quotient;
    quotient.Hi = qH;
    quotient.Lo = qL + rH * P + t / d;
    Remainder = uint16_t(t % d);
    return quotient;
}

} // namespace stavora
