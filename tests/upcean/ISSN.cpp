// ISSN: the serial number with its issue number as the 977 EAN-13 symbol (the reference
// program has no ISSN: its EAN-13 of the same digits is the reference), read by ZXing; the
// ISSN line above the bars; a wrong ISSN check character refused at its position.
#include "barcode/upcean/pISSN.h"
#include "platform/RecordingCanvas.h"
#include "tests/support/PeerChecks.h"
#include "tests/support/Utf8.h"
#include "tests/upcean/UPCTestSupport.h"

using namespace stavora;
using namespace stavora::test;

namespace {

constexpr int ZintEAN = 13;
const std::pair<std::string, std::string> NoCheck = {"AutoCheckDigit", "False"};

} // namespace

// Worked by the ISSN rule for 0317847: weights 8 down to 2 give 120, which is 10 modulo 11, so the
// check is 11 − 10 = 1. For 9999999 the sum is 315, which is 7 modulo 11, giving 4.
TEST(ISSN, CheckCharacter) {
    const std::pair<const char*, char16_t> cases[] = {
        {"0317847", u'1'}, {"2049363", u'0'}, {"0000000", u'0'}, {"9999999", u'4'}, {"0378595", u'5'}};
    for (const auto& [Digits, Check] : cases)
        EXPECT_EQ(TBarcode1D_ISSN::ISSNCheck(Str(Digits)), Check) << Digits;
}

// The EAN is 977, then the seven ISSN digits without their check character, then the two-digit
// issue number (00 if none is typed), then a new EAN check digit, so 0317-8471 05 gives
// 9770317847056. Twelve digits gain the check digit, and thirteen are taken as they stand.
TEST(ISSN, MatrixMatchesTheEANOfTheSameDigits) {
    const PeerCase cases[] = {
        {"0317-8471", "9770317847001"},       {"03178471", "9770317847001", {}, {NoCheck}},
        {"0317847", "9770317847001"},         {"0317-8471 05", "9770317847056"},
        {"0317847 05", "9770317847056"},      {"2049-3630", "9772049363002"},
        {"9999-9994 99", "9779999999992"},    {"0000-0000", "9770000000003"},
        {"9770317847001", "9770317847001"},   {"977031784700", "9770317847001"},
        {"0317-8471+12", "9770317847001+12"}, {"0317-8471 05+51299", "9770317847056+51299"},
    };
    for (const PeerCase& testCase : cases)
        ExpectSameMatrix("ISSN", ZintEAN, testCase);
}

TEST(ISSN, ZXingReadsTheEAN) {
    for (const auto& [Data, Text] : {std::pair<std::string, std::string>{"0317-8471", "9770317847001"},
                                     {"0317-8471 05", "9770317847056"}}) {
        const DecodedSymbol decoded = ReadSymbol("ISSN", Data);
        ASSERT_TRUE(decoded.Valid) << Data;
        EXPECT_EQ(decoded.Format, "EAN-13");
        EXPECT_EQ(decoded.Text, Text);
    }
}

TEST(ISSN, TheLineAboveTheBarsIsTheISSN) {
    for (const char* typed : {"0317-8471", "0317847", "9770317847056", "0317 8471 05+12"}) {
        TBarcode1D_ISSN barcode;
        barcode.SetBarcode(Str(typed));
        // The add-on is cut off before the headline is built. Every form, the plain EAN included,
        // gives the hyphenated ISSN with its check character recomputed.
        EXPECT_EQ(Utf8(barcode.Headline(barcode.FullEncoded().substr(0, 13))), "ISSN 0317-8471") << typed;
    }
}

// Positions are 1-based over the typed text, and lengths count characters, so 0317-84 is 7. A
// one-digit add-on is refused at its + sign, position 10, rather than at a digit.
TEST(ISSN, BadNumbersAreRefusedWithTheirPosition) {
    const std::tuple<std::string, std::vector<std::pair<std::string, std::string>>, int32_t, std::string>
        cases[] = {
            {"0317-8472", {}, 9, "Invalid character(9): 2 (ISSN check character 1 expected)"},
            {"0317-847X", {}, 9, "Invalid character(9): X (ISSN check character 1 expected)"},
            {"9780317847001", {}, 3, "Invalid character(3): 8 (a serial's EAN begins with 977)"},
            {"9770317847002", {}, 13, "Invalid character(13): 2 (check digit 1 expected)"},
            {"0317-8471 0A", {}, 12, "Invalid character(12): A"},
            {"0317-84", {}, -1, "Invalid barcode length: 7 (7 to 10, 12 or 13 characters)"},
            {"0317847", {NoCheck}, -1, "Invalid barcode length: 7 (8, 10 or 13 characters)"},
            {"0317-8471+1", {}, 10, "Invalid character(10): + (an add-on has 2 or 5 digits)"},
        };
    for (const auto& [Data, Sets, Position, Message] : cases) {
        const auto error = RefusalOf("ISSN", Data, Sets);
        ASSERT_TRUE(error) << Data;
        EXPECT_EQ(error->Position, Position) << Data;
        EXPECT_EQ(error->Message, Message);
    }
}
