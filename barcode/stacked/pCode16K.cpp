#include "barcode/stacked/pCode16K.h"

#include "barcode/linear/pCode128.h"
#include "barcode/stacked/common/pCode128Sets.h"
#include "barcode/stacked/common/pStackedRows.h"

#include <array>
#include <cstddef>
#include <string>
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

struct TEncoded {
    int32_t Mode = 1;            // the starting code set and how the text begins
    std::vector<int32_t> Values; // the data, without the first value or checks
};

// The symbol values of Data by the customary rules: C from the start before four digits or
// more (or for two digits alone), C within the text for an even run of four digits or more
// (an odd run gives its first digit to A or B), Shift for one character of the other of A
// and B, a change of set for more, FNC4 before an extended character.
TEncoded EncodeText(const std::string& Data) {
    using S = TCode128Set;
    TEncoded encoded;
    std::vector<int32_t>& out = encoded.Values;
    const bool twoDigits = Data.size() == 2 && DigitsAt(Data, 0) == 2;
    const S start = DigitsAt(Data, 0) >= 4 || twoDigits ? S::C : FirstSetAt(Data, 0);
    S set = start;
    size_t pos = 0;
    while (pos < Data.size()) {
        const uint8_t byte = uint8_t(Data[pos]);
        if (set == S::C) {
            if (TwoDigitsAt(Data, pos)) {
                out.push_back((byte - '0') * 10 + (Data[pos + 1] - '0'));
                pos += 2;
            } else {
                set = FirstSetAt(Data, pos);
                out.push_back(set == S::A ? kSetCodeA : kSetCodeB);
            }
            continue;
        }
        const size_t digits = DigitsAt(Data, pos);
        if (digits >= 4 && digits % 2 == 0) {
            out.push_back(kSetCodeC);
            set = S::C;
            continue;
        }
        const uint8_t c = byte & 0x7F;
        if (ForeignTo(set, c)) {
            const S other = set == S::A ? S::B : S::A;
            const bool single = pos + 1 >= Data.size() || !ForeignTo(set, uint8_t(Data[pos + 1]) & 0x7F);
            if (single && byte < 128) {
                out.push_back(kSetShift);
                out.push_back(ValueInSet(other, c));
                ++pos;
                continue;
            }
            out.push_back(other == S::A ? kSetCodeA : kSetCodeB);
            set = other;
        }
        if (byte >= 128) out.push_back(set == S::A ? kSetCodeA : kSetCodeB); // FNC4
        out.push_back(ValueInSet(set, c));
        ++pos;
    }
    encoded.Mode = start == S::A ? 0 : start == S::B ? 1 : 2;

    // Text that starts with one or two characters in B before a change to C begins in C with
    // those characters shifted to B instead (modes 5 and 6).
    if (start == S::B) {
        size_t characters = 0, i = 0;
        while (i < out.size() && out[i] != kSetCodeC && out[i] != kSetShift && out[i] != kSetCodeA) {
            i += out[i] == kSetCodeB ? 2 : 1; // FNC4 and its character
            ++characters;
        }
        if (i < out.size() && out[i] == kSetCodeC && characters >= 1 && characters <= 2) {
            out.erase(out.begin() + std::ptrdiff_t(i));
            encoded.Mode = characters == 1 ? 5 : 6;
        }
    }
    return encoded;
}

} // namespace

TBarcode1D_Code16K::TBarcode1D_Code16K(TComponent* AOwner) : TBarcode1D(AOwner) {
    FDisplayText = dtNone;
}

const TPropertyTable& TBarcode1D_Code16K::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
                                      {PublishBarcode(), PublishTextCSpacing()});
    return Table;
}

bool TBarcode1D_Code16K::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> ch = CharAt(Barcode, Index);
    return ch && *ch <= 0xFF;
}

std::vector<int32_t> TBarcode1D_Code16K::Codewords(const String& Barcode) {
    // Two digits a value at the most: a longer text cannot fit, and is not encoded at all.
    if (Barcode.size() > 2 * (kMaxRows * kColumns - 3)) return {};
    std::string data;
    for (const char16_t c : Barcode) {
        if (c > 0xFF) return {};
        data += char(uint8_t(c));
    }
    const TEncoded encoded = EncodeText(data);
    // The first value, the data, two check characters.
    const size_t used = 1 + encoded.Values.size() + 2;
    const size_t rows = std::max(kMinRows, (used + kColumns - 1) / kColumns);
    if (rows > kMaxRows) return {};

    std::vector<int32_t> values = {int32_t(7 * (rows - kMinRows)) + encoded.Mode};
    values.insert(values.end(), encoded.Values.begin(), encoded.Values.end());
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
