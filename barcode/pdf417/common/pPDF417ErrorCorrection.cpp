/*
 * Computes Reed-Solomon check codewords modulo 929. The data, shifted up by Count places, is
 * divided by a generator built as the product of (x - 3^i) for i from 1 to Count.
 */
#include "barcode/pdf417/common/pPDF417ErrorCorrection.h"

#include <cstddef>

namespace stavora {

namespace {

constexpr int32_t Field = 929;

// C++ % keeps the dividend's sign, so a negative remainder is lifted into 0 to 928.
int32_t Mod(int64_t Value) {
    const int32_t r = int32_t(Value % Field);
    return r < 0 ? r + Field : r;
}

// The generator polynomial's coefficients, highest power first (the first is 1).
std::vector<int32_t> Generator(int32_t Count) {
    std::vector<int32_t> g{1};
    int32_t root = 1;
    // Each pass multiplies g by (x - root). For Count 1, g becomes {1, 926}, because -3 mod 929 is
    // 926.
    for (int32_t i = 0; i < Count; ++i) {
        root = Mod(int64_t(root) * 3);
        std::vector<int32_t> next(g.size() + 1, 0);
        for (size_t j = 0; j < g.size(); ++j) {
            next[j] = Mod(next[j] + g[j]);
            next[j + 1] = Mod(next[j + 1] - int64_t(g[j]) * root);
        }
        g = std::move(next);
    }
    return g;
}

} // namespace

std::vector<int32_t> PDF417ErrorCodewords(const std::vector<int32_t>& Data, int32_t Count) {
    if (Count <= 0) return {};
    const std::vector<int32_t> g = Generator(Count);
    // The remainder of Data(x)·x^Count divided by the generator; the symbol carries its negation.
    std::vector<int32_t> remainder(size_t(Count), 0);
    for (const int32_t d : Data) {
        // t is the leading term of the running remainder. Shifting left and subtracting t times
        // the generator keeps the remainder at Count terms.
        const int32_t t = Mod(int64_t(d) + remainder[0]);
        for (size_t j = 0; j + 1 < remainder.size(); ++j)
            remainder[j] = Mod(remainder[j + 1] - int64_t(t) * g[j + 1]);
        remainder.back() = Mod(-int64_t(t) * g.back());
    }
    for (int32_t& r : remainder)
        r = Mod(-int64_t(r));
    return remainder;
}

} // namespace stavora
