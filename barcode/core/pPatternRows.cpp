// Symbols of several rows: the row headers of an element pattern, the place of each row in
// the bar height, and the module matrix of a pattern.
#include "barcode/core/pCore1D.h"

#include "barcode/core/pSymbolLimits.h"

#include <algorithm>

namespace stavora {

namespace {

constexpr char16_t RowOpen = u'[';
constexpr char16_t RowClose = u']';
constexpr char16_t RowFixed = u'=';
constexpr int32_t MaxRowHeight = 1000000;

// Reads a header at Pattern[Pos] ('['); Pos moves past it. false when it is no header.
bool ReadHeader(const String& Pattern, size_t& Pos, TPatternRow& Row) {
    size_t i = Pos + 1;
    Row.Fixed = i < Pattern.size() && Pattern[i] == RowFixed;
    if (Row.Fixed) ++i;
    int32_t height = 0;
    const size_t digits = i;
    while (i < Pattern.size() && Pattern[i] >= u'0' && Pattern[i] <= u'9' && height <= MaxRowHeight)
        height = height * 10 + (Pattern[i++] - u'0');
    if (i == digits || i >= Pattern.size() || Pattern[i] != RowClose || height > MaxRowHeight) return false;
    Row.Height = height;
    Pos = i + 1;
    return true;
}

} // namespace

std::vector<TPatternRow> SplitPatternRows(const String& Pattern) {
    std::vector<TPatternRow> rows;
    if (Pattern.empty() || Pattern[0] != RowOpen) {
        rows.push_back({Pattern, 0, false});
        return rows;
    }
    size_t pos = 0;
    while (pos < Pattern.size()) {
        TPatternRow row;
        if (Pattern[pos] != RowOpen || !ReadHeader(Pattern, pos, row)) {
            // Not a header where one must be: the rest belongs to the row before.
            rows.back().Elements += Pattern.substr(pos);
            break;
        }
        const size_t end = std::min(Pattern.find(RowOpen, pos), Pattern.size());
        row.Elements = Pattern.substr(pos, end - pos);
        rows.push_back(std::move(row));
        pos = end;
    }
    if (rows.empty()) rows.push_back({String(), 0, false});
    return rows;
}

String PatternRowHeader(int32_t Height, bool Fixed) {
    String header(1, RowOpen);
    if (Fixed) header += RowFixed;
    for (char c : std::to_string(std::clamp(Height, 0, MaxRowHeight)))
        header += char16_t(c);
    header += RowClose;
    return header;
}

int32_t PatternRowsHeight(const std::vector<TPatternRow>& Rows) {
    int64_t total = 0;
    for (const TPatternRow& row : Rows)
        total += row.Height;
    return SaturateToInt32(total);
}

void LayoutPatternRows(const std::vector<TPatternRow>& Rows, int32_t BarHeight, int32_t Module,
                       std::vector<int32_t>& Tops, std::vector<int32_t>& Heights) {
    Tops.assign(Rows.size(), 0);
    Heights.assign(Rows.size(), 0);
    if (Rows.size() == 1) {
        Heights[0] = BarHeight;
        return;
    }
    int64_t fixed = 0, weights = 0;
    for (const TPatternRow& row : Rows) {
        if (row.Fixed)
            fixed += int64_t(row.Height) * Module;
        else
            weights += row.Height;
    }
    const int64_t flexible = std::max<int64_t>(0, BarHeight - fixed);
    int64_t top = 0, weightAbove = 0, flexibleAbove = 0;
    for (size_t i = 0; i < Rows.size(); ++i) {
        int64_t height;
        if (Rows[i].Fixed) {
            height = int64_t(Rows[i].Height) * Module;
        } else {
            // Boundaries rounded from the running total, so the rows always fill the share.
            weightAbove += Rows[i].Height;
            const int64_t below = weights > 0 ? (flexible * weightAbove * 2 + weights) / (weights * 2) : 0;
            height = below - flexibleAbove;
            flexibleAbove = below;
        }
        Tops[i] = SaturateToInt32(top);
        Heights[i] = SaturateToInt32(height);
        top += height;
    }
}

namespace {

// Which of the bands top, tracker and bottom an element of Kind covers.
struct TBands {
    bool Top, Middle, Bottom;
};

TBands BandsOf(TElementKind Kind) {
    switch (Kind) {
    case ekBar:
    case ekNotchedBar:
        return {true, true, true};
    case ekShortBar:
    case ekLowerHalf:
        return {false, true, true};
    case ekAscender:
        return {true, true, false};
    case ekDescender:
        return {false, true, true};
    case ekTracker:
        return {false, true, false};
    case ekUpperHalf:
        return {true, true, false};
    default:
        return {false, false, false};
    }
}

std::vector<std::string> HeightModulatedMatrix(const String& Pattern, const TElementWidths& Widths) {
    std::string top, middle, bottom;
    bool fourState = false;
    for (char16_t code : Pattern) {
        int32_t width = 0;
        TElementKind kind = ekSpace;
        DecodeElement(Widths, code, width, kind);
        if (width == 0) continue;
        fourState = fourState || kind == ekAscender || kind == ekDescender || kind == ekTracker;
        const TBands bands = BandsOf(kind);
        top += bands.Top ? '1' : '0';
        middle += bands.Middle ? '1' : '0';
        bottom += bands.Bottom ? '1' : '0';
    }
    if (fourState) return {top, middle, bottom};
    return {top, bottom};
}

} // namespace

std::vector<std::string> ModuleMatrix(const String& Pattern, double Ratio, bool HeightModulated) {
    const TElementWidths widths = InitElementWidths(1, Ratio);
    const std::vector<TPatternRow> rows = SplitPatternRows(Pattern);
    if (HeightModulated && rows.size() == 1) return HeightModulatedMatrix(rows[0].Elements, widths);
    std::vector<std::string> matrix;
    for (const TPatternRow& row : rows) {
        std::string line;
        for (char16_t code : row.Elements) {
            int32_t width = 0;
            TElementKind kind = ekSpace;
            DecodeElement(widths, code, width, kind);
            const bool bar = kind != ekSpace && kind != ekCappedSpace;
            if (int64_t(line.size()) + width > MaxSymbolSide) break;
            line.append(size_t(width), bar ? '1' : '0');
        }
        matrix.push_back(std::move(line));
    }
    return matrix;
}

} // namespace stavora
