#include "barcode/stacked/pCode16K.h"

#include "barcode/linear/pCode128.h"
#include "barcode/stacked/common/pStackedRows.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

constexpr size_t kColumns = 5;
constexpr size_t kMinRows = 2;
constexpr size_t kMaxRows = 16;
constexpr int32_t kPad = 103;
constexpr int32_t kModulus = 107;
constexpr int32_t kRowHeight = 10;

// The eight start and stop characters, four elements each.
constexpr std::array<std::string_view, 8> kRowMarks = {"3211", "2221", "2122", "1411",
                                                       "1132", "1231", "1114", "3112"};
// The stop character of each row; the start character is the row number modulo 8.
constexpr std::array<int32_t, kMaxRows> kStopOfRow = {0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 6, 7, 0, 1, 2, 3};

// Code 128's encoder with every character a data byte: its escapes are doubled away.
TCode128Encoding EncodeValues(const String& Barcode) {
    AnsiString data;
    for (const char16_t c : Barcode) {
        if (c == u'\\') data += '\\';
        data += char(uint8_t(c));
    }
    return EncodeCode128(data, cemAuto, cssSubAuto);
}

} // namespace

TBarcode1D_Code16K::TBarcode1D_Code16K(TComponent* AOwner) : TBarcode1D(AOwner) {
    FDisplayText = dtNone;
}

const TPropertyTable& TBarcode1D_Code16K::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(), {PublishBarcode(), PublishTextCSpacing()});
    return Table;
}

bool TBarcode1D_Code16K::IsValidChar(const String& Barcode, int32_t Index, bool) {
    return Index >= 1 && Index <= int32_t(Barcode.size()) && Barcode[Index - 1] <= 0xFF;
}

std::vector<int32_t> TBarcode1D_Code16K::Codewords(const String& Barcode) {
    for (const char16_t c : Barcode)
        if (c > 0xFF) return {};
    const TCode128Encoding encoding = EncodeValues(Barcode);
    if (encoding.ErrorPosition != 0) return {};
    // The first value, the data, two check characters.
    const size_t used = 1 + encoding.Values.size() + 2;
    const size_t rows = std::max(kMinRows, (used + kColumns - 1) / kColumns);
    if (rows > kMaxRows) return {};

    const int32_t mode = encoding.StartSet == cssSubSetA ? 0 : encoding.StartSet == cssSubSetC ? 2 : 1;
    std::vector<int32_t> values = {int32_t(7 * (rows - kMinRows)) + mode};
    for (const char16_t v : encoding.Values)
        values.push_back(int32_t(v));
    values.resize(rows * kColumns - 2, kPad);

    // Weights from 2 for the first check character, from 1 for the second, which counts the
    // first as well.
    int32_t first = 0, second = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        first = (first + int32_t(i + 2) * values[i]) % kModulus;
        second = (second + int32_t(i + 1) * values[i]) % kModulus;
    }
    second = (second + int32_t(values.size() + 1) * first) % kModulus;
    values.push_back(first);
    values.push_back(second);
    return values;
}

bool TBarcode1D_Code16K::CheckLength(const String& Barcode, bool) {
    // A character that cannot be encoded is reported as such, not as a length.
    for (const char16_t c : Barcode)
        if (c > 0xFF) return true;
    return !Barcode.empty() && !Codewords(Barcode).empty();
}

String TBarcode1D_Code16K::LengthRule() {
    return u"1 to 77 symbol characters (up to 154 digits)";
}

String TBarcode1D_Code16K::Encode(const String& Barcode, bool, String& FullEncoded) {
    FullEncoded = Barcode;
    const std::vector<int32_t> values = Codewords(Barcode);
    std::vector<std::string> rows;
    for (size_t row = 0; row * kColumns < values.size(); ++row) {
        // Start character, a one-module bar, five characters begun with a space, stop character.
        std::string widths(kRowMarks[row % 8]);
        widths += '1';
        for (size_t column = 0; column < kColumns; ++column)
            for (const char16_t w : Code128ValueWidths(values[row * kColumns + column]))
                widths += char(w);
        widths += kRowMarks[size_t(kStopOfRow[row])];
        rows.push_back(StackedModules(widths));
    }
    return StackedPattern(rows, kRowHeight);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code16K);

} // namespace stavora
