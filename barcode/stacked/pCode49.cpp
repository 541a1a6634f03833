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
    size_t End = Pos;
    while (End < Text.size() && IsDigit(Text[End]))
        ++End;
    return End - Pos;
}

// A run of digits: five at a time as a number below 100000 in three base-48 characters; at
// the end four as 100000 more than their number in three, three in two, one as itself, and
// two left over taken as four and three with the five before them.
void AppendDigits(std::u16string_view Run, std::vector<int32_t>& Out) {
    auto number = [](std::u16string_view Digits) {
        int32_t Value = 0;
        for (char16_t c : Digits)
            Value = Value * 10 + (c - u'0');
        return Value;
    };
    auto three = [&Out](int32_t Value) {
        Out.push_back(Value / (48 * 48));
        Out.push_back(Value / 48 % 48);
        Out.push_back(Value % 48);
    };
    size_t Groups = Run.size() / 5;
    if (Run.size() % 5 == 2) --Groups;
    for (size_t g = 0; g < Groups; ++g)
        three(number(Run.substr(g * 5, 5)));
    std::u16string_view Rest = Run.substr(Groups * 5);
    if (Rest.size() == 7) {
        three(100000 + number(Rest.substr(0, 4)));
        Rest = Rest.substr(4);
    }
    if (Rest.size() == 4) {
        three(100000 + number(Rest));
    } else if (Rest.size() == 3) {
        const int32_t Value = number(Rest);
        Out.push_back(Value / 48);
        Out.push_back(Value % 48);
    } else if (Rest.size() == 1) {
        Out.push_back(Rest[0] - u'0');
    }
}

// The data characters of Text and the starting mode; false for a character beyond ASCII.
bool DataCharacters(const String& Text, std::vector<int32_t>& Out, int32_t& Mode) {
    Mode = kModeAlphanumeric;
    size_t Pos = 0;
    while (Pos < Text.size()) {
        // Numeric mode for five digits or more, entered with the numeric shift (implied at
        // the start) and left with it before anything else.
        if (const size_t Digits = DigitsAt(Text, Pos); Digits >= 5) {
            if (Pos == 0)
                Mode = kModeNumeric;
            else
                Out.push_back(kNumericShift);
            AppendDigits(std::u16string_view(Text).substr(Pos, Digits), Out);
            Pos += Digits;
            if (Pos < Text.size()) Out.push_back(kNumericShift);
            continue;
        }
        const char16_t c = Text[Pos];
        int32_t Shift = 0;
        size_t Value = kBasicSet.find(c);
        if (Value == std::u16string_view::npos && (Value = kShift1Set.find(c)) != std::u16string_view::npos)
            Shift = kShift1;
        else if (Value == std::u16string_view::npos &&
                 (Value = kShift2Set.find(c)) != std::u16string_view::npos)
            Shift = kShift2;
        if (Value == std::u16string_view::npos) return false;
        // A shift in front of the first character is told by the starting mode instead.
        if (Shift != 0 && Pos == 0)
            Mode = Shift == kShift1 ? kModeShift1 : kModeShift2;
        else if (Shift != 0)
            Out.push_back(Shift);
        Out.push_back(int32_t(Value));
        ++Pos;
    }
    return true;
}

// Characters the rows hold: seven in each but the last, which takes two more in symbols of
// up to six rows (seven and eight rows have the X check word there instead).
size_t Capacity(size_t Rows) {
    return 7 * (Rows - 1) + (Rows <= 6 ? 2 : 0);
}

int32_t RowCheck(const int32_t* Row) {
    int32_t Sum = 0;
    for (size_t i = 0; i < 7; ++i)
        Sum += Row[i];
    return Sum % 49;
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
    const std::optional<char16_t> Ch = CharAt(Barcode, Index);
    return Ch && *Ch <= 0x7F;
}

std::vector<int32_t> TBarcode1D_Code49::SymbolCharacters(const String& Barcode) {
    // Two digits a character at the most: a longer text cannot fit, and is not encoded at all.
    if (Barcode.size() > 2 * kMaxCharacters) return {};
    std::vector<int32_t> Data;
    int32_t Mode = 0;
    if (!DataCharacters(Barcode, Data, Mode) || Data.size() > kMaxCharacters) return {};
    size_t Rows = kMinRows;
    while (Capacity(Rows) < Data.size())
        ++Rows;
    Data.resize(Capacity(Rows), kPad);

    std::vector<int32_t> Symbol;
    for (size_t r = 0; r + 1 < Rows; ++r) {
        Symbol.insert(Symbol.end(), Data.begin() + std::ptrdiff_t(7 * r),
                      Data.begin() + std::ptrdiff_t(7 * r + 7));
        Symbol.push_back(RowCheck(&Symbol[8 * r]));
    }
    // The words in order, then each check word as it is made: X (seven and eight rows), Y, Z.
    std::vector<int32_t> Words;
    for (size_t i = 0; i < Symbol.size(); i += 2)
        Words.push_back(49 * Symbol[i] + Symbol[i + 1]);
    if (Rows <= 6) Words.push_back(49 * Data[Data.size() - 2] + Data.back());
    const int32_t RowCount = int32_t(7 * (Rows - kMinRows)) + Mode;
    auto check = [&Words](size_t FirstWeight) {
        int32_t Sum = 0;
        for (size_t k = 0; k < Words.size(); ++k)
            Sum = (Sum + kWeights[k + FirstWeight] * Words[k]) % kCode49Words;
        return Sum;
    };
    if (Rows > 6) Words.push_back((check(2) + kRowCountWeightX * RowCount) % kCode49Words);
    Words.push_back((check(1) + kRowCountWeightY * RowCount) % kCode49Words);
    Words.push_back((check(0) + kRowCountWeightZ * RowCount) % kCode49Words);

    const size_t Last = Symbol.size();
    for (size_t k = Words.size() - 3; k < Words.size(); ++k) {
        Symbol.push_back(Words[k] / 49);
        Symbol.push_back(Words[k] % 49);
    }
    Symbol.push_back(RowCount);
    Symbol.push_back(RowCheck(&Symbol[Last]));
    return Symbol;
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
    const std::vector<int32_t> Characters = SymbolCharacters(Barcode);
    const size_t Rows = Characters.size() / 8;
    std::vector<std::string> Modules;
    for (size_t r = 0; r < Rows; ++r) {
        // Start pattern (a one-module bar and space), four words, stop pattern (a bar of four).
        std::string Widths = "11";
        for (size_t k = 0; k < 4; ++k) {
            const int32_t Word = 49 * Characters[8 * r + 2 * k] + Characters[8 * r + 2 * k + 1];
            Widths += Code49WordWidths(Word, r + 1 < Rows && kOddWords[r][k]);
        }
        Widths += '4';
        Modules.push_back(StackedModules(Widths));
    }
    return StackedPattern(Modules, kRowHeight);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code49);

} // namespace stavora
