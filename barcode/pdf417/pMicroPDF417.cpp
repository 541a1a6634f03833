/*
 * Picks a MicroPDF417 size for the compacted codewords, pads them, adds error correction and draws
 * the rows. With neither columns nor rows fixed it walks the chosen-size list, smallest capacity
 * first. Otherwise it walks all sizes and takes the first matching one with room. When none fits,
 * the refusal names the fixed columns and rows and the most such sizes hold.
 */
#include "barcode/pdf417/pMicroPDF417.h"

#include "barcode/pdf417/common/pMicroPDF417Sizes.h"
#include "barcode/pdf417/common/pPDF417ErrorCorrection.h"
#include "barcode/pdf417/common/pPDF417Patterns.h"

namespace stavora {

namespace {

constexpr int32_t Padding = 900;

// 0 for Columns or Rows matches any value.
bool Matches(const TMicroPDF417Size& Size, int32_t Columns, int32_t Rows) {
    return (Columns == 0 || Size.Columns == Columns) && (Rows == 0 || Size.Rows == Rows);
}

// What sizes with the columns and rows asked for hold at most; 0 when no size has them.
int32_t LargestCapacity(int32_t Columns, int32_t Rows) {
    int32_t largest = 0;
    for (const TMicroPDF417Size& s : MicroPDF417Sizes())
        if (Matches(s, Columns, Rows)) largest = std::max(largest, s.DataCapacity());
    return largest;
}

} // namespace

TBarcode1D_MicroPDF417::TBarcode1D_MicroPDF417(TComponent* AOwner) : TBarcode1D_PDF417Family(AOwner) {}

std::vector<std::string> TBarcode1D_MicroPDF417::SymbolRows(const std::vector<int32_t>& Compacted,
                                                            String& Refusal) {
    const int64_t needed = int64_t(Compacted.size());
    const TMicroPDF417Size* size = nullptr;
    const std::vector<TMicroPDF417Size>& candidates =
        FColumns == 0 && FRows == 0 ? MicroPDF417ChosenSizes() : MicroPDF417Sizes();
    for (const TMicroPDF417Size& s : candidates)
        if (Matches(s, FColumns, FRows) && s.DataCapacity() >= needed) {
            size = &s;
            break;
        }
    if (!size) {
        String which = FormName();
        if (FColumns != 0)
            which += u" of " + PDF417Number(FColumns) + (FColumns == 1 ? u" column" : u" columns");
        if (FRows != 0) which += (FColumns != 0 ? u" and " : u" of ") + PDF417Number(FRows) + u" rows";
        const int32_t largest = LargestCapacity(FColumns, FRows);
        // largest is 0 only when no size has the fixed columns and rows together, for example 1
        // column with 4 rows.
        Refusal = largest == 0 ? which + u" comes in no such size"
                               : which + u" holds at most " + PDF417Number(largest) +
                                     u" data codewords; this text needs " + PDF417Number(needed);
        return {};
    }

    std::vector<int32_t> codewords = Compacted;
    // Unused data capacity is filled with 900 before error correction, so the check codewords
    // cover the padding too.
    codewords.resize(size_t(size->DataCapacity()), Padding);
    const std::vector<int32_t> ec = PDF417ErrorCodewords(codewords, size->ErrorCodewords);
    codewords.insert(codewords.end(), ec.begin(), ec.end());

    return MicroPDF417SymbolRows(codewords, *size);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_MicroPDF417);

} // namespace stavora
