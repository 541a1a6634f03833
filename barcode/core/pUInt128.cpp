#include "barcode/core/pUInt128.h"

namespace stavora {

TUInt128 StrToUInt128(const String& S) {
    TUInt128 Value;
    for (char16_t c : S) {
        const uint64_t Digit = (c >= u'0' && c <= u'9') ? uint64_t(c - u'0') : 0;
        Value = AddUInt128(MulUInt128By10(Value), TUInt128{0, Digit});
    }
    return Value;
}

TUInt128 AddUInt128(const TUInt128& A, const TUInt128& B) {
    TUInt128 Sum;
    Sum.Lo = A.Lo + B.Lo;
    Sum.Hi = A.Hi + B.Hi + (Sum.Lo < A.Lo ? 1 : 0);
    return Sum;
}

TUInt128 MulUInt128By5(const TUInt128& A) {
    const TUInt128 Double = AddUInt128(A, A);
    const TUInt128 Quadruple = AddUInt128(Double, Double);
    return AddUInt128(Quadruple, A);
}

TUInt128 MulUInt128By10(const TUInt128& A) {
    const TUInt128 Double = AddUInt128(A, A);
    const TUInt128 Quadruple = AddUInt128(Double, Double);
    const TUInt128 Octuple = AddUInt128(Quadruple, Quadruple);
    return AddUInt128(Octuple, Double);
}

TUInt128 DivModUInt128(const TUInt128& A, uint16_t Divisor, uint16_t& Remainder) {
    const uint64_t d = Divisor;
    // 2^64 = P * d + R, computed without leaving 64 bits.
    const uint64_t Max = UINT64_MAX;
    const uint64_t P = Max / d + (Max % d + 1) / d;
    const uint64_t R = (Max % d + 1) % d;

    const uint64_t qH = A.Hi / d, rH = A.Hi % d;
    const uint64_t qL = A.Lo / d, rL = A.Lo % d;
    // rH and R are below 2^16, so t stays below 2^33.
    const uint64_t t = rL + rH * R;

    TUInt128 Quotient;
    Quotient.Hi = qH;
    Quotient.Lo = qL + rH * P + t / d;
    Remainder = uint16_t(t % d);
    return Quotient;
}

} // namespace stavora
