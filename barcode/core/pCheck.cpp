#include "barcode/core/pCheck.h"

namespace stavora {

namespace {
int32_t DigitValue(char16_t c) {
    return int32_t(c) - '0';
}
char16_t DigitChar(int32_t Sum) {
    return char16_t(u'0' + (10 - Sum % 10) % 10);
}
} // namespace

String CheckDigitMod10(const String& Digits) {
    int32_t sum = 0;
    for (char16_t c : Digits)
        sum += DigitValue(c);
    return String(1, DigitChar(sum));
}

char16_t CheckDigitGS1(const String& Digits) {
    int32_t sum = 0;
    int32_t weight = 3; // the rightmost digit weighs 3
    for (auto it = Digits.rbegin(); it != Digits.rend(); ++it) {
        sum += DigitValue(*it) * weight;
        weight = 4 - weight;
    }
    return DigitChar(sum);
}

char16_t CheckDigit49(const String& Digits) {
    int32_t sum = 0;
    int32_t weight = 4; // the leftmost digit weighs 4
    for (char16_t c : Digits) {
        sum += DigitValue(c) * weight;
        weight = 13 - weight;
    }
    return DigitChar(sum);
}

String CheckCharsCK(const String& S, const String& Alphabet, int32_t CWeights, int32_t KWeights,
                    int32_t Modulus, bool SingleOnly) {
    int32_t cSum = 0;
    int32_t kSum = 0;
    int32_t cWeight = 1;
    int32_t kWeight = 2; // the C character itself weighs 1 in K
    for (auto it = S.rbegin(); it != S.rend(); ++it) {
        const size_t pos = Alphabet.find(*it);
        const int32_t value = pos == String::npos ? -1 : int32_t(pos);
        cSum += value * cWeight;
        kSum += value * kWeight;
        cWeight = cWeight % CWeights + 1;
        kWeight = kWeight % KWeights + 1;
    }
    // Callers validate first; a stray character must still never index outside the alphabet.
    auto at = [&](int32_t Sum) {
        int32_t i = Sum % Modulus;
        if (i < 0) i += Modulus;
        return i < int32_t(Alphabet.size()) ? Alphabet[i] : u'?';
    };
    String result(1, at(cSum));
    if (!SingleOnly) result.push_back(at(cSum + kSum));
    return result;
}

void InitGaloisField64(int32_t Count, TGaloisField64& Field) {
    Field.Prepared = Count;
    Field.Mult[0].fill(0);
    for (int32_t i = 0; i < 64; ++i)
        Field.Mult[1][i] = uint8_t(i);
    Field.Power[0] = 1;
    for (int32_t i = 1; i < 64; ++i) {
        int32_t doubled = Field.Power[i - 1] << 1;
        if (doubled >= 64) doubled ^= 67;
        Field.Power[i] = uint8_t(doubled);
    }
    // Row Power[i] is row Power[i-1] doubled: multiplication by a power of the generator.
    for (int32_t i = 1; i < 63; ++i) {
        const auto& from = Field.Mult[Field.Power[i - 1]];
        auto& to = Field.Mult[Field.Power[i]];
        for (int32_t j = 0; j < 64; ++j) {
            int32_t doubled = from[j] << 1;
            if (doubled >= 64) doubled ^= 67;
            to[j] = uint8_t(doubled);
        }
    }
    Field.Roots.assign(Count, 0);
    for (int32_t j = 0; j < Count; ++j)
        Field.Roots[j] = Field.Power[(j + 1) % 63];
}

bool ReedSolomon64(std::vector<uint16_t>& Check, const String& Data, int32_t Count, TGaloisField64& Field) {
    Check.clear();
    if (Count < 0 || Count > MaxReedSolomonCheck || int32_t(Data.size()) + Count > MaxReedSolomonSymbols)
        return false;
    for (char16_t c : Data)
        if (c > 63) return false;
    if (Field.Prepared < Count) InitGaloisField64(Count, Field);

    // g(x) = (x - a)(x - a^2)...(x - a^Count); in GF(2^m) minus is plus.
    std::vector<uint8_t> g(Count + 1, 0);
    g[0] = 1;
    for (int32_t r = 0; r < Count; ++r) {
        const uint8_t root = Field.Roots[r];
        for (int32_t k = r + 1; k > 0; --k)
            g[k] = g[k - 1] ^ Field.Mult[root][g[k]];
        g[0] = Field.Mult[root][g[0]];
    }

    // Message coefficients: Data[0] lowest, shifted up by Count.
    const int32_t n = int32_t(Data.size()) + Count;
    std::vector<uint8_t> poly(n, 0);
    for (size_t i = 0; i < Data.size(); ++i)
        poly[Count + i] = uint8_t(Data[i]);
    for (int32_t top = n - 1; top >= Count; --top) {
        const uint8_t factor = poly[top];
        if (!factor) continue;
        for (int32_t k = 0; k <= Count; ++k)
            poly[top - Count + k] ^= Field.Mult[factor][g[k]];
    }
    Check.assign(poly.begin(), poly.begin() + Count);
    return true;
}

bool ReedSolomon64(std::vector<uint16_t>& Check, const String& Data, int32_t Count) {
    // Complete before first use, so that threads encoding at once only ever read it.
    static TGaloisField64 shared = [] {
        TGaloisField64 field;
        InitGaloisField64(MaxReedSolomonCheck, field);
        return field;
    }();
    return ReedSolomon64(Check, Data, Count, shared);
}

} // namespace stavora
