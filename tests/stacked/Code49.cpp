// Code 49: the rows against the reference program's for each starting mode, numeric runs of
// every length left over, shifts, two to eight rows; our symbols read back by a reader of
// our own that checks the parity of every word, the row checks, the row count and the Z, Y
// and X check words; where the reference is wrong, that reader; the separators; the refusals.

#include "barcode/stacked/common/pCode49Patterns.h"
#include "barcode/stacked/pCode49.h"
#include "tests/stacked/StackedTestSupport.h"
#include "tests/support/ZintMatrix.h"

#include <gmock/gmock.h>

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace stavora {
using namespace test;
namespace {

constexpr int kZintCode49 = 24;

// Word values by their element widths, in each parity.
int WordOf(const std::string& Widths, bool Odd) {
    static const std::array<std::map<std::string, int>, 2> Tables = [] {
        std::array<std::map<std::string, int>, 2> t;
        for (int odd = 0; odd < 2; ++odd)
            for (int v = 0; v < kCode49Words; ++v)
                t[size_t(odd)][std::string(Code49WordWidths(v, odd == 1))] = v;
        return t;
    }();
    const auto& table = Tables[Odd ? 1 : 0];
    const auto found = table.find(Widths);
    return found == table.end() ? -1 : found->second;
}

// The text the numeric characters stand for: three characters five digits (four when 100000
// or more), two three digits, one a digit.
std::string Digits(const std::vector<int>& Values) {
    std::string text;
    size_t i = 0;
    for (; i + 3 <= Values.size(); i += 3) {
        const int v = Values[i] * 2304 + Values[i + 1] * 48 + Values[i + 2];
        const std::string digits = std::to_string(v >= 100000 ? v - 100000 : v);
        text += std::string((v >= 100000 ? 4 : 5) - digits.size(), '0') + digits;
    }
    if (Values.size() - i == 2) {
        const std::string digits = std::to_string(Values[i] * 48 + Values[i + 1]);
        text += std::string(3 - digits.size(), '0') + digits;
    } else if (Values.size() - i == 1) {
        text += char('0' + Values[i]);
    }
    return text;
}

// A reader of our own rows: checks everything the symbol carries and gives back the text,
// or a description of what is wrong.
std::string ReadCode49(const std::vector<std::string>& Rows) {
    constexpr std::array<std::array<bool, 4>, 7> Odd = {{{true, false, false, true},
                                                         {false, true, false, true},
                                                         {true, true, false, false},
                                                         {false, false, true, true},
                                                         {true, false, true, false},
                                                         {false, true, true, false},
                                                         {true, true, true, true}}};
    constexpr std::array<int, 30> Weights = {1,  9,  31, 26, 2, 12, 17, 23, 37, 18, 22, 6, 27, 44, 15,
                                             43, 39, 11, 13, 5, 41, 33, 36, 8,  4,  32, 3, 19, 40, 25};
    if (Rows.size() < 2 || Rows.size() > 8) return "row count " + std::to_string(Rows.size());
    std::vector<int> characters, words;
    for (size_t r = 0; r < Rows.size(); ++r) {
        const std::string& row = Rows[r];
        const bool last = r + 1 == Rows.size();
        if (row.size() != 70 || row.compare(0, 2, "10") != 0 || row.compare(66, 4, "1111") != 0)
            return "frame of row " + std::to_string(r);
        int sum = 0;
        for (size_t k = 0; k < 4; ++k) {
            const int w = WordOf(Runs(row.substr(2 + 16 * k, 16)), !last && Odd[r][k]);
            if (w < 0) return "word " + std::to_string(k) + " of row " + std::to_string(r);
            words.push_back(w);
            characters.push_back(w / 49);
            characters.push_back(w % 49);
            sum += w / 49 + (k < 3 ? w % 49 : 0);
        }
        if (sum % 49 != characters.back()) return "row check of row " + std::to_string(r);
    }
    const size_t n = Rows.size();
    const int indicator = characters[8 * n - 2];
    if (indicator / 7 + 2 != int(n)) return "row count indicator";
    // The checked words: every row but the last, then the last row's first word (data, or X).
    std::vector<int> checked(words.begin(), words.end() - 4);
    checked.push_back(words[4 * n - 4]);
    auto sum = [&](size_t First, size_t Count) {
        int s = 0;
        for (size_t k = 0; k < Count; ++k)
            s = (s + Weights[k + First] * checked[k]) % 2401;
        return s;
    };
    const size_t data = checked.size() - (n > 6 ? 1 : 0);
    if (n > 6 && checked.back() != (sum(2, data) + 38 * indicator) % 2401) return "X";
    if (words[4 * n - 3] != (sum(1, checked.size()) + 16 * indicator) % 2401) return "Y";
    checked.push_back(words[4 * n - 3]);
    if (words[4 * n - 2] != (sum(0, checked.size()) + 20 * indicator) % 2401) return "Z";

    std::vector<int> values;
    for (size_t r = 0; r + 1 < n; ++r)
        values.insert(values.end(), characters.begin() + std::ptrdiff_t(8 * r),
                      characters.begin() + std::ptrdiff_t(8 * r + 7));
    if (n <= 6) values.insert(values.end(), characters.end() - 8, characters.end() - 6);
    while (!values.empty() && values.back() == 48)
        values.pop_back(); // pads
    constexpr std::string_view Basic = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    const std::string shift1("'\x1b\x1c\x1d\x1e\x1f!\"#&\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d"
                             "\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a()\0*,:",
                             42);
    const std::string shift2 = "^;<=>?@[\\]abcdefghijklmnopqrstuvwxyz_`\x7f{|}~";
    const int mode = indicator % 7;
    if (mode != 0 && mode != 2 && mode != 4 && mode != 5) return "mode " + std::to_string(mode);
    std::string text;
    bool numeric = mode == 2;
    int shift = mode == 4 ? 43 : mode == 5 ? 44 : 0;
    std::vector<int> run;
    for (const int v : values) {
        if (numeric) {
            if (v != 48) {
                run.push_back(v);
                continue;
            }
            text += Digits(run);
            run.clear();
            numeric = false;
        } else if (v == 48) {
            if (shift != 0) return "shift before the numeric shift";
            numeric = true;
        } else if (v == 43 || v == 44) {
            shift = v;
        } else if (shift == 43) {
            if (size_t(v) >= shift1.size()) return "shift 1 of " + std::to_string(v);
            text += shift1[size_t(v)];
            shift = 0;
        } else if (shift == 44) {
            if (size_t(v) >= shift2.size()) return "shift 2 of " + std::to_string(v);
            text += shift2[size_t(v)];
            shift = 0;
        } else if (v < 43) {
            text += Basic[size_t(v)];
        } else {
            return "function character " + std::to_string(v);
        }
    }
    if (numeric) text += Digits(run);
    return text;
}

TEST(Code49, RowsMatchTheReference) {
    const std::string cases[] = {
        "A",               // two rows at the least
        "CODE 49",         // alphanumeric
        "ABCDEFGHI",       // two rows full: the last row takes two characters
        "ABCDEFGHIJ",      // three rows
        "12345",           // numeric from the start
        "123456",          // a digit left over
        "1234567",         // two left over: four and three
        "12345678",        // three left over
        "123456789",       // four left over
        "A1234B12345678C", // four digits stay alphanumeric; five or more shift in and out
        "code 49",         // Shift 2 for the first character in the starting mode
        "\x01\x02 data",   // Shift 1
        "Mixed: a~b{c}$%+/-.",
        "12345 abc 67890 XYZ!",
        std::string(37, 'Q'),                                 // six rows, two check words
        std::string(38, 'Q'),                                 // seven rows: X as well
        "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 123456", // eight rows
        std::string(81, '9'),                                 // the most digits
    };
    for (const std::string& data : cases) {
        const ZintResult reference = ZintDump(kZintCode49, data);
        ASSERT_TRUE(reference.Ran) << reference.Error;
        const std::vector<std::string> ours = CharacterRows("Code 49", data);
        EXPECT_EQ(PadToNibbles(ours), reference.Rows) << data;
        EXPECT_EQ(ReadCode49(ours), data);
    }
}

// NUL is Shift 1 and the space's value; the reference takes it written as an escape.
TEST(Code49, NulAmongTheShiftedCharacters) {
    const std::string data("A\0b\x1f", 4);
    const ZintResult reference = ZintDump(kZintCode49, "A\\0b\\x1F", {"--esc"});
    ASSERT_TRUE(reference.Ran) << reference.Error;
    const std::vector<std::string> ours = CharacterRows("Code 49", data);
    EXPECT_EQ(PadToNibbles(ours), reference.Rows);
    EXPECT_EQ(ReadCode49(ours), data);
}

// A character Shift 1 or 2 makes of a digit's value ("!" is Shift 1 and 6), followed by five
// digits or more: the reference takes that value as the first digit of the numeric run and
// leaves the shift in front of the numeric shift, a symbol that reads as neither text.
TEST(Code49, WhereTheReferenceDiffersOurSymbolReadsBack) {
    const std::string cases[] = {"A!12345", "AB#1234567", "x;123456789", "^12345"};
    for (const std::string& data : cases) {
        const ZintResult reference = ZintDump(kZintCode49, data);
        ASSERT_TRUE(reference.Ran) << reference.Error;
        const std::vector<std::string> ours = CharacterRows("Code 49", data);
        EXPECT_NE(PadToNibbles(ours), reference.Rows) << data;
        EXPECT_EQ(ReadCode49(ours), data);
    }
}

TEST(Code49, SymbolCharactersAndRowCount) {
    // "A", pads, the row check; the last row: pads, Y, Z, the row count and mode, its check.
    const std::vector<int32_t> a = TBarcode1D_Code49::SymbolCharacters(u"A");
    ASSERT_EQ(a.size(), 16u);
    EXPECT_EQ(std::vector<int32_t>(a.begin(), a.begin() + 8),
              (std::vector<int32_t>{10, 48, 48, 48, 48, 48, 48, 4}));
    EXPECT_EQ(a[14], 0);
    struct Case {
        std::u16string Text;
        size_t Rows;
        int32_t Indicator; // 7 × (rows − 2) + mode
    };
    const Case cases[] = {
        {u"ABCDEFGHI", 2, 0},
        {u"ABCDEFGHIJ", 3, 7},
        {u"12345", 2, 2},
        {u"a", 2, 5},
        {u"\x01", 2, 4},
        {std::u16string(49, u'Z'), 8, 42},
        {std::u16string(81, u'1'), 8, 44},
    };
    for (const Case& c : cases) {
        const std::vector<int32_t> values = TBarcode1D_Code49::SymbolCharacters(c.Text);
        ASSERT_EQ(values.size(), 8 * c.Rows);
        EXPECT_EQ(values[values.size() - 2], c.Indicator);
    }
}

TEST(Code49, RowsBetweenSeparatorBars) {
    TSymbol symbol("Code 49");
    symbol.SetBarcode("ABCDEFGHIJ");
    const std::vector<std::string> rows = symbol.Dump();
    ASSERT_EQ(rows.size(), 7u); // three rows of characters, four separators
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].size(), 70u);
        EXPECT_EQ(IsSeparator(rows[i]), i % 2 == 0) << i;
    }
}

TEST(Code49, Refusals) {
    struct Case {
        std::string Data;
        std::string Message;
    };
    const Case cases[] = {
        {"ab\xC3\xA9"
         "cd",
         "character(3)"}, // beyond ASCII
        {std::string(50, 'A'), "1 to 49 symbol characters"},
        {std::string(82, '1'), "1 to 49 symbol characters"},
        {std::string(26, 'a'), "1 to 49 symbol characters"}, // the mode shifts the first: 51
        {"", "1 to 49 symbol characters"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(RefusalOf("Code 49", c.Data), ::testing::HasSubstr(c.Message)) << c.Data;
    EXPECT_EQ(RefusalOf("Code 49", std::string(25, 'a')), ""); // 49 characters
}

} // namespace
} // namespace stavora
