/*
 * Lays out a PDF417 symbol's codewords: it picks the error-correction level (the one set, or one
 * recommended by data size), sizes the grid within 30 columns, 90 rows and 928 codewords, then
 * builds length descriptor, data, padding and Reed-Solomon codewords and passes them to
 * PDF417SymbolRows. When the data cannot fit, SymbolRows writes the limit and the need into
 * Refusal and returns no rows. ECLevel is a published property, range-checked on set and copied by
 * AssignTo.
 */
#include "barcode/pdf417/pPDF417.h"

#include "barcode/pdf417/common/pPDF417ErrorCorrection.h"
#include "barcode/pdf417/common/pPDF417Patterns.h"

#include <algorithm>
#include <cmath>

namespace stavora {

namespace {

// Cap on the codewords of the whole grid, checked both against the need and against rows times
// columns.
constexpr int32_t MaxCodewords = 928;
constexpr int32_t Padding = 900;

// The level the standard recommends for this many data codewords (the length descriptor not
// counted).
int32_t RecommendedLevel(size_t Compacted) {
    // Example: 40 compacted codewords give level 2 and 8 error-correction codewords; 41 give level
    // 3 and 16.
    if (Compacted <= 40) return 2;
    if (Compacted <= 160) return 3;
    if (Compacted <= 320) return 4;
    return 5;
}

String Counted(int32_t Count, const char16_t* Thing) {
    return PDF417Number(Count) + u" " + Thing + (Count == 1 ? u"" : u"s");
}

int32_t CeilDiv(int32_t A, int32_t B) {
    return (A + B - 1) / B;
}

} // namespace

TBarcode1D_PDF417::TBarcode1D_PDF417(TComponent* AOwner) : TBarcode1D_PDF417Family(AOwner) {}

const TPropertyTable& TBarcode1D_PDF417::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D_PDF417Family::ClassProperties(),
        {IntegerProperty("ECLevel", &TBarcode1D_PDF417::ECLevel, &TBarcode1D_PDF417::SetECLevel)});
    return Table;
}

void TBarcode1D_PDF417::SetECLevel(int32_t Value) {
    if (Value < -1 || Value > 8)
        throw EBarcode1DError("ECLevel takes -1 (chosen for the data) or 0 to 8, not " +
                              std::to_string(Value));
    SetAndRevalidate(FECLevel, Value, true);
}

void TBarcode1D_PDF417::AssignTo(TComponent* Dest) const {
    if (auto* d = dynamic_cast<TBarcode1D_PDF417*>(Dest)) d->FECLevel = FECLevel;
    TBarcode1D_PDF417Family::AssignTo(Dest);
}

std::vector<std::string> TBarcode1D_PDF417::SymbolRows(const std::vector<int32_t>& Compacted,
                                                       String& Refusal) {
    const int32_t level = FECLevel >= 0 ? FECLevel : RecommendedLevel(Compacted.size());
    // 2 << level is 2^(level+1): level 0 gives 2 codewords, level 8 gives 512.
    const int32_t ecCount = 2 << level;
    // Kept in 64 bits so that a very long input is compared with 928 without wrapping.
    const int64_t dataCount = int64_t(Compacted.size()) + 1; // with the length descriptor
    const auto refuse = [&](const String& Limit) {
        Refusal = FormName() + u" " + Limit + u"; this text needs " + PDF417Number(dataCount) +
                  u" data codewords and " + PDF417Number(ecCount) + u" for error-correction level " +
                  PDF417Number(level);
        return std::vector<std::string>();
    };
    if (dataCount + ecCount > MaxCodewords) return refuse(u"holds at most 928 codewords");
    const int32_t needed = int32_t(dataCount) + ecCount;

    int32_t columns = FColumns, rows = FRows;
    if (columns == 0 && rows == 0) {
        // With neither set, the grid aims at about three rows per column: a need of 49 gives
        // int(0.5 + sqrt(16)) = 4 columns and ceil(49 / 4) = 13 rows.
        columns = std::clamp(int32_t(0.5 + std::sqrt((needed - 1) / 3.0)), 1, 30);
        rows = std::max(3, CeilDiv(needed, columns));
        // Wider until the rows fit and the grid stays within the codeword limit.
        while (columns < 30 && (rows > 90 || rows * columns > MaxCodewords)) {
            ++columns;
            rows = std::max(3, CeilDiv(needed, columns));
        }
    } else if (columns == 0) {
        columns = CeilDiv(needed, rows);
        if (columns > 30)
            return refuse(u"of " + Counted(rows, u"row") + u" holds at most " + PDF417Number(rows * 30) +
                          u" codewords");
    } else if (rows == 0) {
        rows = std::max(3, CeilDiv(needed, columns));
        if (rows > 90)
            return refuse(u"of " + Counted(columns, u"column") + u" holds at most " +
                          PDF417Number(std::min(90 * columns, MaxCodewords)) + u" codewords");
    } else if (rows * columns < needed) {
        return refuse(u"of " + Counted(columns, u"column") + u" and " + Counted(rows, u"row") + u" holds " +
                      PDF417Number(rows * columns) + u" codewords");
    }
    // Each branch can still overshoot: a need of 920 on 90 fixed rows gives 11 columns, which is
    // 990 codewords.
    if (rows * columns > MaxCodewords) return refuse(u"holds at most 928 codewords");

    // The descriptor counts itself, the data and the padding, so every cell except error
    // correction; in the 4 by 13 example this is 52 - 8 = 44.
    const int32_t lengthDescriptor = rows * columns - ecCount;
    std::vector<int32_t> codewords{lengthDescriptor};
    codewords.insert(codewords.end(), Compacted.begin(), Compacted.end());
    // The grid holds at least the needed codewords, so this only grows: 41 entries become 44 with
    // three 900s.
    codewords.resize(size_t(lengthDescriptor), Padding);
    const std::vector<int32_t> ec = PDF417ErrorCodewords(codewords, ecCount);
    codewords.insert(codewords.end(), ec.begin(), ec.end());

    return PDF417SymbolRows(codewords, columns, rows, level, Truncated());
}

STAVORA_REGISTER_BARCODE(TBarcode1D_PDF417);

} // namespace stavora
