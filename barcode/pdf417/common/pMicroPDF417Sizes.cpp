/*
 * Turns a chosen MicroPDF417 size and its codewords into rows of modules. The size table gives
 * each size's columns, rows and error codewords, and the row address numbers its first row starts
 * with. The chosen-size list puts part of that table in another order for automatic choice. Index
 * takes any address number round through 52, and Modules turns the table entry into ten module
 * characters. MicroPDF417SymbolRows strings these address patterns around the cluster pattern of
 * each codeword.
 */
#include "barcode/pdf417/common/pMicroPDF417Sizes.h"

#include "barcode/pdf417/common/pPDF417Patterns.h"

#include <algorithm>

namespace stavora {

namespace {

// The address patterns, the first module (a bar) as bit 9.
const uint16_t OuterPatterns[52] = {
    0x322, 0x3a2, 0x3b2, 0x332, 0x372, 0x37a, 0x33a, 0x3ba, 0x39a, 0x3da, 0x3ca, 0x38a, 0x30a,
    0x31a, 0x312, 0x392, 0x3d2, 0x3d6, 0x3d4, 0x394, 0x3b4, 0x3a4, 0x3a6, 0x3ae, 0x3ac, 0x3a8,
    0x328, 0x32c, 0x32e, 0x326, 0x336, 0x3b6, 0x396, 0x316, 0x314, 0x334, 0x374, 0x364, 0x366,
    0x36e, 0x36c, 0x368, 0x348, 0x358, 0x35c, 0x35e, 0x34e, 0x34c, 0x344, 0x346, 0x342, 0x362,
};
const uint16_t CentrePatterns[52] = {
    0x2ce, 0x24e, 0x26e, 0x22e, 0x226, 0x236, 0x216, 0x212, 0x21a, 0x23a, 0x232, 0x222, 0x262,
    0x272, 0x27a, 0x2fa, 0x2f2, 0x2f6, 0x276, 0x274, 0x264, 0x266, 0x246, 0x242, 0x2c2, 0x2e2,
    0x2e6, 0x2e4, 0x2ec, 0x26c, 0x22c, 0x228, 0x268, 0x2e8, 0x2c8, 0x2cc, 0x2c4, 0x2c6, 0x286,
    0x28e, 0x28c, 0x29c, 0x298, 0x2b8, 0x2b0, 0x290, 0x2d0, 0x250, 0x258, 0x25c, 0x2dc, 0x2de,
};

// Writes the ten low bits, bit 9 first, so 0x201 gives "1000000001"; any higher bits are ignored.
std::string Modules(uint16_t Bits) {
    std::string modules(10, '0');
    for (int32_t i = 0; i < 10; ++i)
        if (Bits & (0x200u >> i)) modules[size_t(i)] = '1';
    return modules;
}

// Maps any pattern number to a table index: 1 gives 0 and 52 gives 51. The second modulo lifts
// negative remainders, so 53 gives 0 and 0 gives 51.
int32_t Index(int32_t Number) {
    return ((Number - 1) % 52 + 52) % 52;
}

} // namespace

const std::vector<TMicroPDF417Size>& MicroPDF417Sizes() {
    // Each entry is columns, rows, error codewords, then the left, centre and right address
    // numbers of the first row. The one- and two-column sizes have centre 0, so their rows get no
    // centre column.
    static const std::vector<TMicroPDF417Size> Sizes = {
        {1, 11, 7, 1, 0, 9},     {1, 14, 7, 8, 0, 8},     {1, 17, 7, 36, 0, 36},   {1, 20, 8, 19, 0, 19},
        {1, 24, 8, 9, 0, 17},    {1, 28, 8, 25, 0, 33},   {2, 8, 8, 1, 0, 1},      {2, 11, 9, 1, 0, 9},
        {2, 14, 9, 8, 0, 8},     {2, 17, 10, 36, 0, 36},  {2, 20, 11, 19, 0, 19},  {2, 23, 13, 9, 0, 17},
        {2, 26, 15, 27, 0, 35},  {3, 6, 12, 1, 1, 1},     {3, 8, 14, 7, 7, 7},     {3, 10, 16, 15, 15, 15},
        {3, 12, 18, 25, 25, 25}, {3, 15, 21, 37, 37, 37}, {3, 20, 26, 1, 17, 33},  {3, 26, 32, 1, 9, 17},
        {3, 32, 38, 21, 29, 37}, {3, 38, 44, 15, 31, 47}, {3, 44, 50, 1, 25, 49},  {4, 4, 8, 47, 19, 43},
        {4, 6, 12, 1, 1, 1},     {4, 8, 14, 7, 7, 7},     {4, 10, 16, 15, 15, 15}, {4, 12, 18, 25, 25, 25},
        {4, 15, 21, 37, 37, 37}, {4, 20, 26, 1, 17, 33},  {4, 26, 32, 1, 9, 17},   {4, 32, 38, 21, 29, 37},
        {4, 38, 44, 15, 31, 47}, {4, 44, 50, 1, 25, 49},
    };
    return Sizes;
}

const std::vector<TMicroPDF417Size>& MicroPDF417ChosenSizes() {
    // By capacity; of two sizes holding as much, the one listed here first. Six sizes are
    // never chosen this way (another of the same capacity comes first): they are there for
    // fixed columns.
    static const std::vector<TMicroPDF417Size> Sizes = [] {
        // Each pair names one size by columns and rows. No two sizes share both, so each pair adds
        // exactly one entry, 28 of the 34 in all.
        const int32_t order[][2] = {{1, 11}, {3, 6},  {1, 14}, {2, 8},  {1, 17}, {4, 6},  {2, 11},
                                    {3, 10}, {1, 24}, {3, 12}, {2, 14}, {1, 28}, {2, 17}, {2, 20},
                                    {4, 12}, {2, 23}, {3, 20}, {2, 26}, {4, 15}, {3, 26}, {4, 20},
                                    {3, 32}, {3, 38}, {4, 26}, {3, 44}, {4, 32}, {4, 38}, {4, 44}};
        std::vector<TMicroPDF417Size> chosen;
        for (const auto& [columns, rows] : order)
            for (const TMicroPDF417Size& s : MicroPDF417Sizes())
                if (s.Columns == columns && s.Rows == rows) chosen.push_back(s);
        return chosen;
    }();
    return Sizes;
}

std::string MicroPDF417OuterPattern(int32_t Number) {
    return Modules(OuterPatterns[Index(Number)]);
}

std::string MicroPDF417CentrePattern(int32_t Number) {
    return Modules(CentrePatterns[Index(Number)]);
}

std::vector<std::string> MicroPDF417SymbolRows(const std::vector<int32_t>& Codewords,
                                               const TMicroPDF417Size& Size) {
    std::vector<std::string> symbol;
    for (int32_t r = 0; r < Size.Rows; ++r) {
        // The cluster follows the first address column, which is the left one when present and
        // otherwise the right one. With a first number of 1, rows 0, 1 and 2 take clusters 0, 1
        // and 2. Past 52 the count starts again at 0, so row numbers 52 and then 53 both give
        // cluster 0.
        const int32_t first = Size.Left != 0 ? Size.Left : Size.Right;
        const int32_t cluster = ((first + r - 1) % 52) % 3;
        std::string row = Size.Left != 0 ? MicroPDF417OuterPattern(Size.Left + r) : std::string();
        for (int32_t c = 0; c < Size.Columns; ++c) {
            // Centre numbers advance one a row like the outer ones and are taken round at 52 by
            // Index.
            if (Size.Centre != 0 && c == Size.Columns - 2) row += MicroPDF417CentrePattern(Size.Centre + r);
            // Codewords must hold Columns times Rows entries, read row by row; the index is not
            // checked against its size.
            row += PDF417CodewordPattern(cluster, Codewords[size_t(r * Size.Columns + c)]);
        }
        row += MicroPDF417OuterPattern(Size.Right + r);
        row += '1';
        symbol.push_back(std::move(row));
    }
    return symbol;
}

} // namespace stavora
