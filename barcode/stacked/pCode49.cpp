#include "barcode/stacked/pCode49.h"

#include "barcode/stacked/common/pCode49Patterns.h"
#include "barcode/stacked/common/pStackedRows.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace stavora {

namespace {

constexpr size_t kMinRows = 2;
constexpr size_t kMaxRows = 8;
constexpr size_t kMaxCharacters = 49;
constexpr int32_t kRowHeight = 8;

// The character values 0 to 42 are these characters; 43 and 44 shift the next character
// into the sets below, 45 to 47 are the function characters, 48 is the numeric shift (and
// the pad character).
constexpr std::u16string_view kBasicSet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr int32_t kShift1 = 43;
constexpr int32_t kShift2 = 44;
constexpr int32_t kNumericShift = 48;
constexpr int32_t kPad = 48;
// The rest of ASCII, by the value of the character after Shift 1 and after Shift 2.
constexpr std::u16string_view kShift1Set(u"'\x1b\x1c\x1d\x1e\x1f!\"#&"
                                         u"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d"
                                         u"\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a"
                                         u"()\0*,:",
                                         42); // NUL among them
constexpr std::u16string_view kShift2Set = u"^;<=>?@[\\]abcdefghijklmnopqrstuvwxyz_`\x7f{|}~";

// Starting modes, told by the last row with the row count.
constexpr int32_t kModeAlphanumeric = 0;
constexpr int32_t kModeNumeric = 2;
constexpr int32_t kModeShift1 = 4;
constexpr int32_t kModeShift2 = 5;

// The weights of the symbol check words: Z takes them from the first, Y from the second and
// X from the third for the words in order; and the row count indicator's own weights.
constexpr std::array<int32_t, 30> kWeights = {1,  9,  31, 26, 2, 12, 17, 23, 37, 18, 22, 6, 27, 44, 15,
                                              43, 39, 11, 13, 5, 41, 33, 36, 8,  4,  32, 3, 19, 40, 25};
constexpr int32_t kRowCountWeightZ = 20;
constexpr int32_t kRowCountWeightY = 16;
constexpr int32_t kRowCountWeightX = 38;

// Whether each word of a row (not the last, which is all even) is drawn from the odd table.
constexpr std::array<std::array<bool, 4>, kMaxRows - 1> kOddWords = {{
    {true, false, false, true},
    {false, true, false, true},
    {true, true, false, false},
    {false, false, true, true},
    {true, false, true, false},
    {false, true, true, false},
    {true, true, true, true},
}};

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

size_t DigitsAt(const String& Text, size_t Pos) {
    size_t end = Pos;
    while (end < Text.size() && IsDigit(Text[end]))
        ++end;
    return end - Pos;
}

// A run of digits: five at a time as a number below 100000 in three base-48 characters; at
// the end four as 100000 more than their number in three, three in two, one as itself, and
// two left over taken as four and three with the five before them.
void AppendDigits(std::u16string_view Run, std::vector<int32_t>& Out) {
    auto number = [](std::u16string_view Digits) {
        int32_t value = 0;
        for (char16_t c : Digits)
            value = value * 10 + (c - u'0');
        return value;
    };
    auto three = [&Out](int32_t Value) {
        Out.push_back(Value / (48 * 48));
        Out.push_back(Value / 48 % 48);
        Out.push_back(Value % 48);
    };
    size_t groups = Run.size() / 5;
    if (Run.size() % 5 == 2) --groups;
    for (size_t g = 0; g < groups; ++g)
        three(number(Run.substr(g * 5, 5)));
    std::u16string_view rest = Run.substr(groups * 5);
    if (rest.size() == 7) {
        three(100000 + number(rest.substr(0, 4)));
        rest = rest.substr(4);
    }
    if (rest.size() == 4) {
        three(100000 + number(rest));
    } else if (rest.size() == 3) {
        const int32_t value = number(rest);
        Out.push_back(value / 48);
        Out.push_back(value % 48);
    } else if (rest.size() == 1) {
        Out.push_back(rest[0] - u'0');
    }
}

// The data characters of Text and the starting mode; false for a character beyond ASCII.
bool DataCharacters(const String& Text, std::vector<int32_t>& Out, int32_t& Mode) {
    Mode = kModeAlphanumeric;
    size_t pos = 0;
    while (pos < Text.size()) {
        // Numeric mode for five digits or more, entered with the numeric shift (implied at
        // the start) and left with it before anything else.
        if (const size_t digits = DigitsAt(Text, pos); digits >= 5) {
            if (pos == 0)
                Mode = kModeNumeric;
            else
                Out.push_back(kNumericShift);
            AppendDigits(std::u16string_view(Text).substr(pos, digits), Out);
            pos += digits;
            if (pos < Text.size()) Out.push_back(kNumericShift);
            continue;
        }
        const char16_t c = Text[pos];
        int32_t shift = 0;
        size_t value = kBasicSet.find(c);
        if (value == std::u16string_view::npos && (value = kShift1Set.find(c)) != std::u16string_view::npos)
            shift = kShift1;
        else if (value == std::u16string_view::npos &&
                 (value = kShift2Set.find(c)) != std::u16string_view::npos)
            shift = kShift2;
        if (value == std::u16string_view::npos) return false;
        // A shift in front of the first character is told by the starting mode instead.
        if (shift != 0 && pos == 0)
            Mode = shift == kShift1 ? kModeShift1 : kModeShift2;
        else if (shift != 0)
            Out.push_back(shift);
        Out.push_back(int32_t(value));
        ++pos;
    }
    return true;
}

// Characters the rows hold: seven in each but the last, which takes two more in symbols of
// up to six rows (seven and eight rows have the X check word there instead).
size_t Capacity(size_t Rows) {
    return 7 * (Rows - 1) + (Rows <= 6 ? 2 : 0);
}

int32_t RowCheck(const int32_t* Row) {
    int32_t sum = 0;
    for (size_t i = 0; i < 7; ++i)
        sum += Row[i];
    return sum % 49;
}

} // namespace

TBarcode1D_Code49::TBarcode1D_Code49(TComponent* AOwner) : TBarcode1D(AOwner) {
    FDisplayText = dtNone;
}

const TPropertyTable& TBarcode1D_Code49::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
                                      {PublishBarcode(), PublishTextCSpacing()});
    return Table;
}

bool TBarcode1D_Code49::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> ch = CharAt(Barcode, Index);
    return ch && *ch <= 0x7F;
}

std::vector<int32_t> TBarcode1D_Code49::SymbolCharacters(const String& Barcode) {
    // Two digits a character at the most: a longer text cannot fit, and is not encoded at all.
    if (Barcode.size() > 2 * kMaxCharacters) return {};
    std::vector<int32_t> data;
    int32_t mode = 0;
    if (!DataCharacters(Barcode, data, mode) || data.size() > kMaxCharacters) return {};
    size_t rows = kMinRows;
    while (Capacity(rows) < data.size())
        ++rows;
    data.resize(Capacity(rows), kPad);

    std::vector<int32_t> symbol;
    for (size_t r = 0; r + 1 < rows; ++r) {
        symbol.insert(symbol.end(), data.begin() + std::ptrdiff_t(7 * r),
                      data.begin() + std::ptrdiff_t(7 * r + 7));
        symbol.push_back(RowCheck(&symbol[8 * r]));
    }
    // The words in order, then each check word as it is made: X (seven and eight rows), Y, Z.
    std::vector<int32_t> words;
    for (size_t i = 0; i < symbol.size(); i += 2)
        words.push_back(49 * symbol[i] + symbol[i + 1]);
    if (rows <= 6) words.push_back(49 * data[data.size() - 2] + data.back());
    const int32_t rowCount = int32_t(7 * (rows - kMinRows)) + mode;
    auto check = [&words](size_t FirstWeight) {
        int32_t sum = 0;
        for (size_t k = 0; k < words.size(); ++k)
            sum = (sum + kWeights[k + FirstWeight] * words[k]) % kCode49Words;
        return sum;
    };
    if (rows > 6) words.push_back((check(2) + kRowCountWeightX * rowCount) % kCode49Words);
    words.push_back((check(1) + kRowCountWeightY * rowCount) % kCode49Words);
    words.push_back((check(0) + kRowCountWeightZ * rowCount) % kCode49Words);

    const size_t last = symbol.size();
    for (size_t k = words.size() - 3; k < words.size(); ++k) {
        symbol.push_back(words[k] / 49);
        symbol.push_back(words[k] % 49);
    }
    symbol.push_back(rowCount);
    symbol.push_back(RowCheck(&symbol[last]));
    return symbol;
}

bool TBarcode1D_Code49::CheckLength(const String& Barcode, bool) {
    // A character that cannot be encoded is reported as such, not as a length.
    for (const char16_t c : Barcode)
        if (c > 0x7F) return true;
    return !Barcode.empty() && !SymbolCharacters(Barcode).empty();
}

String TBarcode1D_Code49::LengthRule() {
    return u"1 to 49 symbol characters (up to 81 digits)";
}

String TBarcode1D_Code49::Encode(const String& Barcode, bool, String& FullEncoded) {
    FullEncoded = Barcode;
    const std::vector<int32_t> characters = SymbolCharacters(Barcode);
    const size_t rows = characters.size() / 8;
    std::vector<std::string> modules;
    for (size_t r = 0; r < rows; ++r) {
        // Start pattern (a one-module bar and space), four words, stop pattern (a bar of four).
        std::string widths = "11";
        for (size_t k = 0; k < 4; ++k) {
            const int32_t word = 49 * characters[8 * r + 2 * k] + characters[8 * r + 2 * k + 1];
            widths += Code49WordWidths(word, r + 1 < rows && kOddWords[r][k]);
        }
        widths += '4';
        modules.push_back(StackedModules(widths));
    }
    return StackedPattern(modules, kRowHeight);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code49);

} // namespace stavora
