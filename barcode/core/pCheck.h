#pragma once
// Check-character routines and a Reed-Solomon coder over GF(64).

#include "platform/Types.h"

#include <array>
#include <vector>

namespace stavora {

String CheckDigitMod10(const String& Digits);
char16_t CheckDigitGS1(const String& Digits);
char16_t CheckDigit49(const String& Digits);
String CheckCharsCK(const String& S, const String& Alphabet, int32_t CWeights, int32_t KWeights,
                    int32_t Modulus, bool SingleOnly);

// GF(64), primitive polynomial x^6 + x + 1, generator 2. The caller owns the tables.
struct TGaloisField64 {
    int32_t Prepared = 0;
    std::array<std::array<uint8_t, 64>, 64> Mult{};
    std::array<uint8_t, 64> Power{};
    std::vector<uint8_t> Roots;
};

constexpr int32_t MaxReedSolomonCheck = 11;   // check symbols
constexpr int32_t MaxReedSolomonSymbols = 38; // data and check symbols together

void InitGaloisField64(int32_t Count, TGaloisField64& Field);
// Check[j] is the coefficient of x^j of the remainder; Data's first character is the
// lowest coefficient. False (and Check empty) when Count or the length exceed the limits.
bool ReedSolomon64(std::vector<uint16_t>& Check, const String& Data, int32_t Count, TGaloisField64& Field);
// The same on tables kept by the calling thread, built on first use.
bool ReedSolomon64(std::vector<uint16_t>& Check, const String& Data, int32_t Count);

} // namespace stavora
