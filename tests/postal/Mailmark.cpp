// Mailmark: types C and L against the reference program's matrix (each field at its limits,
// every postcode form, padding left out, lower case), the type by length, and the refusals
// with the position of the first character no form takes.

#include "barcode/postal/pMailmark.h"
#include "tests/postal/PostalTestSupport.h"
#include "tests/support/ZintMatrix.h"

#include <gmock/gmock.h>

#include <string>

namespace stavora {
using namespace test;
namespace {

constexpr int kZintMailmark = 121;

TEST(Mailmark, MatrixMatchesTheReference) {
    const ZintCase cases[] = {
        // Type C: format, version, class, supply chain ID (2), item ID (8), destination (9).
        {"21B4200012345SW1A1AA1A"}, // AA9A 9AA 9A
        {"1100000000000XY11     "}, // abroad, every field at its lowest
        {"1100000000000XY11"},      // the same with the padding left out
        {"44E9999999999Z999ZZ9Z "}, // every field at its highest: the largest number
        {"0100000000000A0A0AA0A"},  // A9A 9AA 9A, the lowest domestic value, padded
        {"31c0712345678b1c1aa1a"},  // lower case, as the reference takes it
        {"1100000000000AB121DD2B"}, // AA99 9AA 9A
        {"2390000000001ZZ99ZZ9Z"},  // AA9 9AA 9A
        // Type L: the supply chain ID has six digits.
        {"41038422416563762EF61AH8T"},  // AA9 9AA 9A, padded
        {"11999999912345678A999ZZ9Z"},  // A99 9AA 9A
        {"23A00012300000001A11AA1A"},   // A9 9AA 9A
        {"14E12345687654321AB121DD2B"}, // all 26 typed
        {"44E99999999999999Z999ZZ9Z "}, // the largest number of type L
        {"01000000000000000XY11  "},    // abroad, partly padded
    };
    for (const ZintCase& c : cases)
        ExpectZintMatrix("Mailmark", kZintMailmark, c);
}

TEST(Mailmark, TypeByLengthWithPaddingAndUpperCase) {
    struct Case {
        String Text;
        size_t Bars;
        String Full;
    };
    const Case cases[] = {
        {u"1100000000000XY11", 66, u"1100000000000XY11     "},
        {u"31c0712345678b1c1aa1a", 66, u"31C0712345678B1C1AA1A "},
        {u"01000000000000000XY11  ", 78, u"01000000000000000XY11     "},
        {u"14E12345687654321AB121DD2B", 78, u"14E12345687654321AB121DD2B"},
    };
    for (const Case& c : cases) {
        TBarcode1D_Mailmark b;
        ASSERT_EQ(Validate(b, c.Text), 0) << Utf8(c.Text);
        String full;
        const String bars = BarValues(b.Encode(c.Text, true, full));
        EXPECT_EQ(bars.size(), c.Bars) << Utf8(c.Text);
        EXPECT_EQ(bars.find_first_not_of(u"0123"), String::npos) << "one-module gaps, four states";
        EXPECT_EQ(full, c.Full);
    }
}

TEST(Mailmark, RefusalsNameThePosition) {
    struct Case {
        std::string Text;
        std::string Message;
    };
    const Case cases[] = {
        {"5100000000000XY11", "character(1): 5 (format 0 to 4)"},
        {"1000000000000XY11", "character(2): 0 (version ID 1 to 4)"},
        {"15000000000000XY11", "character(2): 5"},
        {"11F0000000000XY11", "character(3): F (class 0 to 9 or A to E)"},
        {"110A000000000XY11", "character(4): A (supply chain ID: digits only)"},
        {"11000000000A0XY11", "character(12): A (item ID: digits only)"},
        {"1101234561234567XXY11  ", "character(17): X (item ID: digits only)"}, // an L's item ID
        {"1100000000000XY12     ", "character(18):"}, // "XY12" could only begin AA9 9AA 9A
        {"1100000000000A0A0AAAA", "character(20): A (postcode: a digit expected)"},
        {"1100000000000AB121CD2B", "character(19): C (postcode: a letter other than C, I, K, M, O or V"},
        {"1100000000000AB121DD2I", "character(22): I"},
        {"1100000000000A1AA1A", "character(17): A (postcode: a digit expected)"},
        {"11000000000000000XY11", "character(14): 0 (postcode: a letter expected)"}, // 21 characters: a C
        {"1100000000000A0A0AA0", "Invalid barcode length: 20"},                      // cut short
        {"1100000000000XY1", "Invalid barcode length: 16"},
        {"1100000000000XY12", "Invalid barcode length: 17"}, // the beginning of AA99 9AA 9A
        {"", "Invalid barcode length: 0"},
        {"11000000000000000XY11      ", "Invalid barcode length: 27 (22 characters for barcode C or 26"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(RefusalOf("Mailmark", c.Text), ::testing::HasSubstr(c.Message)) << c.Text;
    // A space inside the postcode: only trailing ones pad it.
    TBarcode1D_Mailmark b;
    EXPECT_EQ(Validate(b, u"1100000000000A0A 0AA0A"), 17);
}

} // namespace
} // namespace stavora
