// Codablock-F: the rows against the reference program's for text in each code set, with
// shifts and changes, at the row limits and with the number of columns chosen; where the
// reference chooses otherwise, our symbol read back by the reader below; the refusals.

#include "barcode/linear/pCode128.h"
#include "barcode/stacked/pCodablockF.h"
#include "tests/stacked/StackedTestSupport.h"
#include "tests/support/ZintMatrix.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace stavora {
using namespace test;
namespace {

constexpr int kZintCodablockF = 74;

// The symbol values 0..106 by their element widths, and the element widths of a row.
int ValueOf(const std::string& Modules) {
    static const std::map<std::string, int> Table = [] {
        std::map<std::string, int> t;
        for (int v = 0; v <= 106; ++v) {
            std::string w;
            for (char16_t c : Code128ValueWidths(v))
                w += char(c);
            t[w] = v;
        }
        return t;
    }();
    const auto found = Table.find(Runs(Modules));
    return found == Table.end() ? -1 : found->second;
}

// The number a character of code set A or B stands for in a row indicator or check
// character: the control characters, then the characters from the space without the digits.
int NumberOf(int Value, bool InC) {
    if (InC) return Value;
    if (Value >= 64) return Value - 64;
    return Value < 16 ? Value + 32 : Value + 22;
}

// A reader of our own rows: checks every row's code set, indicator and check character and
// the two check characters of the text, and gives back the text or what is wrong.
std::string ReadCodablockF(const std::vector<std::string>& Rows) {
    std::string text;
    std::vector<int> last;
    for (size_t r = 0; r < Rows.size(); ++r) {
        const std::string& row = Rows[r];
        if ((row.size() - 13) % 11 != 0) return "row " + std::to_string(r) + " width";
        std::vector<int> values;
        for (size_t i = 0; i + 13 < row.size(); i += 11)
            values.push_back(ValueOf(row.substr(i, 11)));
        if (Runs(row.substr(row.size() - 13)) != "2331112") return "stop of row " + std::to_string(r);
        if (values[0] != 103) return "start of row " + std::to_string(r);
        int sum = 103;
        for (size_t i = 1; i + 1 < values.size(); ++i)
            sum += int(i) * values[i];
        if (sum % 103 != values.back()) return "check character of row " + std::to_string(r);
        int set = values[1] == 98 ? 0 : values[1] == 100 ? 1 : values[1] == 99 ? 2 : -1;
        if (set < 0) return "code set of row " + std::to_string(r);
        const int indicator = NumberOf(values[2], set == 2);
        if (indicator != (r == 0 ? int(Rows.size()) - 2 : int(r) + 42))
            return "indicator of row " + std::to_string(r);
        const bool lastRow = r + 1 == Rows.size();
        const size_t end = values.size() - 1 - (lastRow ? 2 : 0);
        int shifted = -1;
        bool extended = false;
        for (size_t i = 3; i < end; ++i) {
            const int v = values[i];
            const int now = shifted >= 0 ? shifted : set;
            shifted = -1;
            if (now == 2 && v < 100) {
                text += char('0' + v / 10);
                text += char('0' + v % 10);
            } else if ((v == 100 && now == 1) || (v == 101 && now == 0)) {
                extended = true; // FNC4
            } else if (v == 98) {
                shifted = 1 - now;
            } else if (v == 99) {
                set = 2;
            } else if (v == 100) {
                set = 1;
            } else if (v == 101) {
                set = 0;
            } else if (v < 96) {
                text += char((now == 0 && v >= 64 ? v - 64 : v + 32) + (extended ? 128 : 0));
                extended = false;
            } else {
                return "function character " + std::to_string(v);
            }
        }
        if (lastRow) last = {values[end], values[end + 1], set};
    }
    int first = 0, second = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        first += int(i + 1) * uint8_t(text[i]);
        second += int(i) * uint8_t(text[i]);
    }
    if (last.size() != 3 || NumberOf(last[0], last[2] == 2) != first % 86 ||
        NumberOf(last[1], last[2] == 2) != second % 86)
        return "check characters of the text";
    return text;
}

TEST(CodablockF, RowsMatchTheReference) {
    struct Case {
        std::string Data;
        int Columns; // 0: chosen from the length
    };
    const Case cases[] = {
        {"A", 0}, // two rows at the least, the checks on the second
        {"AB", 0},
        {"ABCDEFGH", 0}, // a full row: the checks on a row of their own
        {"abc", 0},
        {"123", 0},
        {"1234567890", 0},   // C, then B for the last two digits
        {"123456789012", 0}, // the checks in code set C
        {"12345678901234", 0},
        {"ABCD1234", 0},
        {"A\x01", 0}, // code set A
        {"\x01\x02\x03\x04\x05", 0},
        {"ABCDE\x01", 0},
        {"abc\x01"
         "d",
         0}, // a Shift does not fit at the end of the row
        {"abc\x01\x02", 0},
        {"ab\x01"
         "cdefgh",
         0}, // Shift to A
        {"ab\x01\x02"
         "cdefgh",
         0}, // change to A and back
        {"abcde\x01", 0},
        {"ABCDEFGHIJa", 0},
        {"AB1234", 0},
        {"ABC12345678", 0},
        {"AB12345678901234567890", 0},
        {"abcdefghijklmnopq12345678901234567890xyz", 0},
        {"Codablock-F 0123456789", 0},
        {std::string(26, 'A'), 0},   // five columns
        {std::string(1500, 'A'), 0}, // 38 columns, 40 rows
        {std::string(500, 'a'), 0},
        {std::string(2000, '1'), 0}, // 44 columns, 23 rows
        {std::string(1900, 'A'), 0}, // 44 rows of 44 columns, one more than the length asks
        {std::string(2700, 'A'), 0}, // 44 rows of 62 columns: the most
        {"The quick brown fox jumps over the lazy dog 0123456789", 4},
        {"The quick brown fox jumps over the lazy dog 0123456789", 10}, // C within a row
        {"The quick brown fox jumps over the lazy dog 0123456789", 62},
    };
    for (const Case& c : cases) {
        // The reference counts the columns of a row with its start, code set, indicator,
        // check and stop characters.
        const std::vector<std::string> args =
            c.Columns ? std::vector<std::string>{"--cols=" + std::to_string(c.Columns + 5)}
                      : std::vector<std::string>{};
        const ZintResult reference = ZintDump(kZintCodablockF, c.Data, args);
        ASSERT_TRUE(reference.Ran) << reference.Error;
        TSymbol symbol("Codablock-F");
        symbol.SetBarcode(c.Data).Set("Columns", std::to_string(c.Columns));
        std::vector<std::string> ours;
        for (std::string& row : symbol.Dump())
            if (!IsSeparator(row)) ours.push_back(std::move(row));
        EXPECT_EQ(PadToNibbles(ours), reference.Rows) << c.Data << " columns " << c.Columns;
        EXPECT_EQ(ReadCodablockF(ours), c.Data);
    }
}

// Latin-1 characters after FNC4: the reference takes them as bytes, written as escapes.
TEST(CodablockF, ExtendedCharactersMatchTheReference) {
    struct Case {
        std::string Utf8, Escaped, Latin1;
    };
    const Case cases[] = {
        {"ab\xC3\xA9"
         "cd",
         "ab\\xE9cd",
         "ab\xE9"
         "cd"},
        {"\xC3\xA9\xC3\xA8", "\\xE9\\xE8", "\xE9\xE8"},
        {"AB\xC3\x81\x01", "AB\\xC1\\x01", "AB\xC1\x01"}, // in code set A
        {"abc\xC3\xA9", "abc\\xE9", "abc\xE9"},           // FNC4 and its character do not fit the row's end
    };
    for (const Case& c : cases) {
        const ZintResult reference = ZintDump(kZintCodablockF, c.Escaped, {"--binary", "--esc"});
        ASSERT_TRUE(reference.Ran) << reference.Error;
        const std::vector<std::string> ours = CharacterRows("Codablock-F", c.Utf8);
        EXPECT_EQ(PadToNibbles(ours), reference.Rows) << c.Utf8;
        EXPECT_EQ(ReadCodablockF(ours), c.Latin1);
    }
}

// The reference changes to C for two digits where A or B take them in the same room: both
// are valid; ours reads back, one row shorter.
TEST(CodablockF, WhereTheReferenceChoosesOtherwiseOurSymbolReadsBack) {
    const std::string data = "Hello, World! 2024-01-01 \x1f\x1e test";
    const ZintResult reference = ZintDump(kZintCodablockF, data);
    ASSERT_TRUE(reference.Ran) << reference.Error;
    const std::vector<std::string> ours = CharacterRows("Codablock-F", data);
    EXPECT_EQ(reference.Rows.size(), 8u);
    EXPECT_EQ(ours.size(), 7u);
    EXPECT_EQ(ReadCodablockF(ours), data);
}

TEST(CodablockF, ColumnsAndRefusals) {
    TBarcode1D_CodablockF b;
    EXPECT_THROW(b.SetColumns(3), EBarcode1DError);
    EXPECT_THROW(b.SetColumns(63), EBarcode1DError);
    b.SetColumns(62);
    EXPECT_EQ(b.Columns(), 62);
    b.SetColumns(0);

    struct Case {
        std::string Data;
        std::string Columns;
        std::string Message; // a part of it
    };
    const Case cases[] = {
        {"ab\xE2\x82\xAC"
         "cd",
         "0", "character(3)"}, // beyond Latin-1
        {"", "0", "1 character to 44 rows"},
        // Ten columns cannot take 500 characters in 44 rows; the reference widens the rows
        // instead of keeping the columns asked for.
        {std::string(500, 'a'), "10", "1 character to 44 rows"},
        {std::string(2800, 'a'), "0", "1 character to 44 rows"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(RefusalOf("Codablock-F", c.Data, {{"Columns", c.Columns}}),
                    ::testing::HasSubstr(c.Message))
            << c.Data.size();
    }
}

} // namespace
} // namespace stavora
