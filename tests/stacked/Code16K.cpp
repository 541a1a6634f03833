// Code 16K: the rows against the reference program's for each starting code set, at the
// length limits and with shifts and code set changes; where the reference is wrong, our
// symbol read back by the reader below; the separator bars; the refusals.

#include "barcode/linear/pCode128.h"
#include "barcode/stacked/pCode16K.h"
#include "tests/stacked/StackedTestSupport.h"
#include "tests/support/ZintMatrix.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace stavora {
using namespace test;
namespace {

constexpr int kZintCode16K = 23;

// The symbol values 0..106 by their element widths, as Code 128 draws them.
const std::map<std::string, int>& ValueOfWidths() {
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
    return Table;
}

// A reader of our own rows: checks the row marks and the two check characters and gives back
// the text, or a description of what is wrong.
std::string ReadCode16K(const std::vector<std::string>& Rows) {
    constexpr std::array<const char*, 8> Marks = {"3211", "2221", "2122", "1411",
                                                  "1132", "1231", "1114", "3112"};
    constexpr std::array<int, 16> Stops = {0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 6, 7, 0, 1, 2, 3};
    std::vector<int> values;
    for (size_t r = 0; r < Rows.size(); ++r) {
        const std::string& row = Rows[r];
        if (row.size() != 70)
            return "row " + std::to_string(r) + " is " + std::to_string(row.size()) + " wide";
        if (Runs(row.substr(0, 7)) != Marks[r % 8]) return "start of row " + std::to_string(r);
        if (Runs(row.substr(63, 7)) != Marks[size_t(Stops[r])]) return "stop of row " + std::to_string(r);
        if (row[7] != '1') return "guard bar of row " + std::to_string(r);
        for (size_t c = 0; c < 5; ++c) {
            const auto found = ValueOfWidths().find(Runs(row.substr(8 + 11 * c, 11)));
            if (found == ValueOfWidths().end()) return "no character in row " + std::to_string(r);
            values.push_back(found->second);
        }
    }
    if (values.size() < 10) return "too few characters";
    const size_t data = values.size() - 2;
    int first = 0, second = 0;
    for (size_t i = 0; i < data; ++i) {
        first += int(i + 2) * values[i];
        second += int(i + 1) * values[i];
    }
    second += int(data + 1) * (first % 107);
    if (values[data] != first % 107 || values[data + 1] != second % 107) return "check characters";
    if (values[0] / 7 + 2 != int(Rows.size())) return "row count";

    std::string text;
    // Modes 0 to 2 start in A, B or C; 5 and 6 in C with the first one or two characters in B.
    const int mode = values[0] % 7;
    if (mode == 3 || mode == 4) return "mode " + std::to_string(mode);
    int set = mode <= 2 ? mode : 2;
    int inB = mode == 5 ? 1 : mode == 6 ? 2 : 0;
    int shifted = -1;
    bool extended = false;
    for (size_t i = 1; i < data; ++i) {
        const int v = values[i];
        int now = shifted >= 0 ? shifted : set;
        if (inB > 0) {
            now = 1;
            if (v < 96) --inB; // a character, not its FNC4
        }
        shifted = -1;
        if (v == 103) continue; // pad
        if (now == 2 && v < 100) {
            text += char('0' + v / 10);
            text += char('0' + v % 10);
            continue;
        }
        if (v == 98) {
            shifted = 1 - now;
        } else if (v == 99) {
            set = 2;
        } else if (v == 100 && now == 1) {
            extended = true;
        } else if (v == 101 && now == 0) {
            extended = true;
        } else if (v == 100) {
            set = 1;
        } else if (v == 101) {
            set = 0;
        } else if (v < 96) {
            int c = now == 0 ? (v < 64 ? v + 32 : v - 64) : v + 32;
            if (extended) c += 128;
            extended = false;
            text += char(c);
        } else {
            return "function character " + std::to_string(v);
        }
    }
    return text;
}

TEST(Code16K, RowsMatchTheReference) {
    const std::string cases[] = {
        "A",   // two rows at the least
        "12",  // code set C from the start
        "abc", // code set B
        "\x01\x02"
        "abc", // code set A, then B
        "Code 16K 0123456789",
        "ABCdef1234567890", // B, then C for the digits
        "aB1cD23eF456",
        "1234aaaa",
        "aaaa1234bbbb", // C in the middle
        "aaaaaaaaaa123456",
        "123456789012345678",
        "12a34",   // B for two leading digits
        "a1234",   // C with its first character in B
        "a12345b", // C with two characters in B: the odd digit goes first
        "ab1234",
        std::string(77, 'A'), // sixteen rows: the most characters
        std::string(77, 'a'),
        std::string(154, '7'), // the most digits
        std::string(151, '1'), // C, then B for the odd digit
    };
    for (const std::string& data : cases) {
        const ZintResult reference = ZintDump(kZintCode16K, data);
        ASSERT_TRUE(reference.Ran) << reference.Error;
        EXPECT_EQ(PadToNibbles(CharacterRows("Code 16K", data)), reference.Rows) << data;
        EXPECT_EQ(ReadCode16K(CharacterRows("Code 16K", data)), data);
    }
}

// Where the reference is wrong or chooses otherwise, our symbol reads back to its text.
TEST(Code16K, WhereTheReferenceDiffersOurSymbolReadsBack) {
    struct Case {
        std::string Data;
        size_t ReferenceRows; // the reference's row count
        size_t ourRows;
    };
    const Case cases[] = {
        // The data leaves one place before the check characters: the reference counts one
        // place too few and ends its last row in data and a pad, without the two check
        // characters every symbol must end in.
        {"1234567890123456", 2, 3},
        {"aaaaaaaaaa1234", 3, 4},
        // After a Shift the reference writes a code set change to the set already in force,
        // which in code set B is FNC4 and makes the next character an extended one.
        {"Ab\x01"
         "cd",
         2, 2},
        {"\x1f"
         "abc\x1f"
         "DEF",
         3, 3},
    };
    for (const Case& c : cases) {
        const ZintResult reference = ZintDump(kZintCode16K, c.Data);
        ASSERT_TRUE(reference.Ran) << reference.Error;
        EXPECT_EQ(reference.Rows.size(), c.ReferenceRows) << c.Data;
        const std::vector<std::string> ours = CharacterRows("Code 16K", c.Data);
        EXPECT_EQ(ours.size(), c.ourRows) << c.Data;
        EXPECT_EQ(ReadCode16K(ours), c.Data);
    }
}

// Latin-1 characters after FNC4: the reference takes them as bytes, written as escapes.
TEST(Code16K, ExtendedCharactersThroughFNC4) {
    struct Case {
        std::string Utf8, Escaped, Latin1;
    };
    const Case cases[] = {
        {"ab\xC3\xA9"
         "cd",
         "ab\\xE9cd",
         "ab\xE9"
         "cd"},
        {"\xC3\xA9\xC3\xA8", "\\xE9\\xE8", "\xE9\xE8"}, // C with two characters in B
        {"AB\xC3\x81\x01"
         "x",
         "AB\\xC1\\x01x",
         "AB\xC1\x01"
         "x"}, // in code set A
    };
    for (const Case& c : cases) {
        const ZintResult reference = ZintDump(kZintCode16K, c.Escaped, {"--binary", "--esc"});
        ASSERT_TRUE(reference.Ran) << reference.Error;
        const std::vector<std::string> ours = CharacterRows("Code 16K", c.Utf8);
        EXPECT_EQ(PadToNibbles(ours), reference.Rows) << c.Utf8;
        EXPECT_EQ(ReadCode16K(ours), c.Latin1);
    }
    // The reference counts one place too few here as well (see below).
    EXPECT_EQ(ReadCode16K(CharacterRows("Code 16K", "\xC3\xA9"
                                                    "1234abc")),
              "\xE9"
              "1234abc");
}

TEST(Code16K, RowsBetweenSeparatorBars) {
    TSymbol symbol("Code 16K");
    symbol.SetBarcode("abcdefghij");
    const std::vector<std::string> rows = symbol.Dump();
    ASSERT_EQ(rows.size(), 7u); // three rows of characters, four separators
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].size(), 70u);
        EXPECT_EQ(IsSeparator(rows[i]), i % 2 == 0) << i;
    }
    // The separators stay one module high whatever the height of the symbol.
    TBarcode1D_Code16K b;
    String full;
    const std::vector<TPatternRow> pattern = SplitPatternRows(b.Encode(u"abcdefghij", false, full));
    ASSERT_EQ(pattern.size(), 7u);
    for (size_t i = 0; i < pattern.size(); ++i)
        EXPECT_EQ(pattern[i].Fixed, i % 2 == 0) << i;
}

TEST(Code16K, Refusals) {
    struct Case {
        std::string Data;
        std::string Message;
    };
    const Case cases[] = {
        {"ab\xE2\x82\xAC"
         "cd",
         "character(3)"}, // beyond Latin-1
        {std::string(78, 'a'), "1 to 77 symbol characters"},
        {std::string(155, '1'), "1 to 77 symbol characters"},
        {std::string(153, '1'), "1 to 77 symbol characters"}, // 76 pairs, a change to B and a digit
        {"", "1 to 77 symbol characters"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(RefusalOf("Code 16K", c.Data), ::testing::HasSubstr(c.Message)) << c.Data;
}

} // namespace
} // namespace stavora
