/*
 * Lays the Expanded symbol's characters out on several stacked rows, each data row 34 modules
 * high. SegmentsPerRow sets how many characters go in a row, and RowsPattern passes it to
 * DataBarExpandedRows to split the characters into rows. Each row is padded to the widest row's
 * length. Between two data rows, RowsPattern puts three one-module rows: the upper row's finder
 * separator, a middle separator, and the lower row's finder separator.
 */
#include "barcode/gs1databar/pDataBarExpandedStacked.h"

#include "barcode/gs1databar/common/pDataBarExpandedSymbol.h"
#include "barcode/gs1databar/common/pDataBarOmniEncoder.h"
#include "barcode/gs1databar/common/pDataBarWidths.h"

#include <algorithm>

namespace stavora {

TBarcode1D_DataBarExpandedStacked::TBarcode1D_DataBarExpandedStacked(TComponent* AOwner)
    : TBarcode1D_DataBarExpanded(AOwner) {
    FHeight = 34;
}

const TPropertyTable& TBarcode1D_DataBarExpandedStacked::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D_DataBarExpanded::ClassProperties(),
        {IntegerProperty("SegmentsPerRow", &TBarcode1D_DataBarExpandedStacked::SegmentsPerRow,
                         &TBarcode1D_DataBarExpandedStacked::SetSegmentsPerRow)});
    return Table;
}

void TBarcode1D_DataBarExpandedStacked::SetSegmentsPerRow(int32_t Value) {
    // Only even values from 2 to 20 pass. For example, 5 and 22 throw, and 6 is stored through
    // SetAndResize.
    if (Value < 2 || Value > 20 || Value % 2 != 0)
        throw EBarcode1DError("SegmentsPerRow takes an even number from 2 to 20, not " +
                              std::to_string(Value));
    SetAndResize(FSegmentsPerRow, Value);
}

void TBarcode1D_DataBarExpandedStacked::AssignTo(TComponent* Dest) const {
    // The row setting is copied only when Dest is also an Expanded Stacked symbol. The base class
    // then copies everything else.
    if (auto* d = dynamic_cast<TBarcode1D_DataBarExpandedStacked*>(Dest))
        d->FSegmentsPerRow = FSegmentsPerRow;
    TBarcode1D_DataBarExpanded::AssignTo(Dest);
}

String TBarcode1D_DataBarExpandedStacked::RowsPattern(const std::vector<std::array<int32_t, 8>>& Characters) {
    const std::vector<TDataBarExpandedRow> rows = DataBarExpandedRows(Characters, FSegmentsPerRow);
    // The widest row sets the width of every pattern row. Shorter rows, such as a last row with
    // fewer characters, are filled on the right with '0' modules.
    size_t width = 0;
    for (const TDataBarExpandedRow& row : rows)
        width = std::max(width, row.Modules.size());
    const auto padded = [&](std::string Modules) {
        Modules.resize(width, '0');
        return Modules;
    };
    // A separator is worked out along the row's own direction.
    const auto separator = [&](const TDataBarExpandedRow& Row) {
        // In a shifted row, the first module is dropped and each finder column moves left by one,
        // so (10, 24) becomes (9, 23). The separator is computed on the rest, and a '0' is put
        // back in front.
        if (Row.Shifted) {
            std::vector<std::pair<size_t, size_t>> finders;
            for (const auto& [from, to] : Row.Finders)
                finders.push_back({from - 1, to - 1});
            return padded("0" + DataBarFinderSeparator(Row.Modules.substr(1), finders));
        }
        if (!Row.Reversed) return padded(DataBarFinderSeparator(Row.Modules, Row.Finders));
        // In a reversed row, the modules and the finder columns are mirrored so the separator is
        // worked out left to right, and the result is reversed back. With 50 modules, last is 49
        // and finder (10, 24) becomes (25, 39).
        const size_t last = Row.Modules.size() - 1;
        std::vector<std::pair<size_t, size_t>> finders;
        for (const auto& [from, to] : Row.Finders)
            finders.push_back({last - to, last - from});
        std::string modules(Row.Modules.rbegin(), Row.Modules.rend());
        std::string result = DataBarFinderSeparator(modules, finders);
        return padded(std::string(result.rbegin(), result.rend()));
    };
    String pattern;
    for (size_t r = 0; r < rows.size(); ++r) {
        // These rows go only between two data rows, so a single-row symbol has no separators.
        if (r > 0) {
            pattern += DataBarPatternRow(separator(rows[r - 1]), 1, true);
            pattern += DataBarPatternRow(DataBarMiddleSeparator(width), 1, true);
            pattern += DataBarPatternRow(separator(rows[r]), 1, true);
        }
        pattern += DataBarPatternRow(padded(rows[r].Modules), 34, false);
    }
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_DataBarExpandedStacked);

} // namespace stavora
