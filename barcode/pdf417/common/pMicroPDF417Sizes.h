#pragma once
// The 34 sizes of MicroPDF417 and their row address patterns: for each size the error
// correction it carries and the row address pattern each column of address patterns starts
// with; the 52 patterns of the outer and of the centre address columns; the rows they frame.

#include <cstdint>
#include <string>
#include <vector>

namespace stavora {

struct TMicroPDF417Size {
    int32_t Columns;
    int32_t Rows;
    int32_t ErrorCodewords;
    // The row address patterns (1 to 52) of the first row; Centre is 0 for one or two columns.
    int32_t Left, Centre, Right;

    int32_t DataCapacity() const { return Columns * Rows - ErrorCodewords; }
};

// Every size, by columns and then rows.
const std::vector<TMicroPDF417Size>& MicroPDF417Sizes();
// The sizes tried in turn, smallest capacity first, when neither columns nor rows are fixed.
const std::vector<TMicroPDF417Size>& MicroPDF417ChosenSizes();

// The 10 modules ('1' a bar) of the outer (left and right) or centre row address pattern
// Number, 1 to 52 (taken round).
std::string MicroPDF417OuterPattern(int32_t Number);
std::string MicroPDF417CentrePattern(int32_t Number);

// The rows of a symbol of Size ('1' a bar) carrying Codewords (data and error correction, row
// by row): the row address patterns around the codewords (the centre one after the first
// codeword of three, the second of four) and a closing bar. The first address column sets a
// row's cluster; a size without a left one (a composite's CC-A of three columns) takes it
// from the right one.
std::vector<std::string> MicroPDF417SymbolRows(const std::vector<int32_t>& Codewords,
                                               const TMicroPDF417Size& Size);

} // namespace stavora
