// Unsigned 128-bit arithmetic: the decimal parser, wrap-around, and division by 16-bit
// divisors, checked against known values and against the compiler's own 128-bit type.

#include "barcode/core/pUInt128.h"

#include <gtest/gtest.h>

#include <random>

namespace stavora {
namespace {

// The compiler's own unsigned 128-bit type, used as the reference that every TUInt128 result is
// checked against; __extension__ keeps pedantic builds from warning about it.
__extension__ typedef unsigned __int128 Native;

// Puts Hi in the top 64 bits and Lo in the bottom 64, so {1, 0} becomes 2^64.
Native ToNative(const TUInt128& v) {
    return (Native(v.Hi) << 64) | v.Lo;
}
// The inverse of ToNative: each conversion to uint64_t keeps only the low 64 bits of its shifted
// half.
TUInt128 FromNative(Native v) {
    return TUInt128{uint64_t(v >> 64), uint64_t(v)};
}

} // namespace

// gtest finds this by argument-dependent lookup in namespace stavora, so a failed comparison
// prints both words instead of raw bytes.
void PrintTo(const TUInt128& v, std::ostream* Os) {
    *Os << "{Hi " << v.Hi << ", Lo " << v.Lo << "}";
}

namespace {

TEST(UInt128, ParsesDecimalText) {
    struct Case {
        String Text;
        TUInt128 Value;
    };
    const Case cases[] = {
        {u"", {0, 0}},
        {u"0", {0, 0}},
        {u"42", {0, 42}},
        {u"18446744073709551615", {0, UINT64_MAX}},
        {u"18446744073709551616", {1, 0}},
        {u"1x3", {0, 103}}, // a non-digit counts as 0
        {u"0000000000000000000000000000007", {0, 7}},
        // 10^30
        {u"1000000000000000000000000000000", {54210108624ull, 5076944270305263616ull}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrToUInt128(c.Text), c.Value) << std::string(c.Text.begin(), c.Text.end());
}

TEST(UInt128, AdditionCarriesAndWraps) {
    EXPECT_EQ(AddUInt128({0, UINT64_MAX}, {0, 1}), (TUInt128{1, 0}));
    EXPECT_EQ(AddUInt128({0, UINT64_MAX}, {0, UINT64_MAX}), (TUInt128{1, UINT64_MAX - 1}));
    // All ones plus one wraps to zero; the carry out of Hi is dropped.
    EXPECT_EQ(AddUInt128({UINT64_MAX, UINT64_MAX}, {0, 1}), (TUInt128{0, 0}));
    EXPECT_EQ(AddUInt128({3, 5}, {4, 6}), (TUInt128{7, 11}));
}

TEST(UInt128, MultiplicationWrapsModulo2To128) {
    // 2^125 times 5 or 10 goes past 2^128, so these checks exercise the wrap against native
    // arithmetic, which also wraps modulo 2^128.
    const TUInt128 twoTo125{uint64_t(1) << 61, 0};
    EXPECT_EQ(ToNative(MulUInt128By10(twoTo125)), Native(10) * ToNative(twoTo125));
    EXPECT_EQ(ToNative(MulUInt128By5(twoTo125)), Native(5) * ToNative(twoTo125));
    // (2^64 - 1) * 10 = 9 * 2^64 + (2^64 - 10), so Hi is 9 and Lo is UINT64_MAX - 9.
    EXPECT_EQ(MulUInt128By10({0, UINT64_MAX}), (TUInt128{9, UINT64_MAX - 9}));
}

TEST(UInt128, DividesByKnownValues) {
    uint16_t r = 0;
    EXPECT_EQ(DivModUInt128({1, 0}, 636, r), (TUInt128{0, 29004314581304326ull}));
    EXPECT_EQ(r, 280);

    const TUInt128 q = DivModUInt128(StrToUInt128(u"1000000000000000000000000000000"), 1365, r);
    EXPECT_EQ(q, StrToUInt128(u"732600732600732600732600732"));
    EXPECT_EQ(r, 820);

    // Dividing by 1 must return the full input unchanged, with remainder 0.
    EXPECT_EQ(DivModUInt128({UINT64_MAX, UINT64_MAX}, 1, r), (TUInt128{UINT64_MAX, UINT64_MAX}));
    EXPECT_EQ(r, 0);
}

TEST(UInt128, AgreesWithNativeArithmetic) {
    // A fixed seed makes the 2000 random cases the same on every run.
    std::mt19937_64 rng(20261212);
    const uint16_t divisors[] = {1, 2, 3, 7, 636, 1365, 10007, 65535};
    for (int i = 0; i < 2000; ++i) {
        const TUInt128 a{rng(), rng()};
        // Shifting b's high word right by i % 64 varies its magnitude, so the additions meet both
        // small and full high words.
        const TUInt128 b{rng() >> (i % 64), rng()};
        EXPECT_EQ(ToNative(AddUInt128(a, b)), ToNative(a) + ToNative(b));
        EXPECT_EQ(ToNative(MulUInt128By5(a)), ToNative(a) * 5);
        EXPECT_EQ(ToNative(MulUInt128By10(a)), ToNative(a) * 10);
        for (uint16_t d : divisors) {
            uint16_t r = 0;
            const TUInt128 q = DivModUInt128(a, d, r);
            // ASSERT stops at the first disagreement instead of repeating it for every later
            // divisor.
            ASSERT_EQ(ToNative(q), ToNative(a) / d) << "divisor " << d;
            ASSERT_EQ(Native(r), ToNative(a) % d) << "divisor " << d;
        }
    }
    // Every word boundary of the divided number.
    for (int shift = 0; shift < 128; ++shift) {
        uint16_t r = 0;
        // One bit at each position from 2^0 to 2^127, so the quotient crosses the Hi/Lo word
        // boundary around shift 64.
        const Native n = Native(1) << shift;
        EXPECT_EQ(ToNative(DivModUInt128(FromNative(n), 636, r)), n / 636);
        EXPECT_EQ(Native(r), n % 636);
    }
}

} // namespace
} // namespace stavora
