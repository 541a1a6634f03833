// LOGMARS: Code 39 at ratio 3 with its check character, as the reference program draws it,
// read back by ZXing, and the 30-character limit.
#include "tests/support/PeerChecks.h"

using namespace stavora::test;

namespace {

constexpr int ZintLOGMARS = 50;
const std::string Longest = "0123456789ABCDEFGHIJKLMNOPQRST";

} // namespace

TEST(LOGMARS, MatrixMatchesTheReference) {
    const std::vector<std::string> withCheck = {"--vers=1"};
    const std::pair<std::string, std::string> noCheck = {"AutoCheckDigit", "False"};
    const PeerCase cases[] = {
        {"ABC123", "", withCheck},      {"ABC123", "", {}, {noCheck}}, {"-", "", withCheck},
        {Longest, "", withCheck},       {Longest, "", {}, {noCheck}},  {"A $/+%.Z", "", withCheck},
        {"NSN 5930-01", "", withCheck},
    };
    for (const PeerCase& testCase : cases)
        ExpectSameMatrix("LOGMARS", ZintLOGMARS, testCase);
}

TEST(LOGMARS, ZXingReadsTheDataAndItsCheckCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"ABC123", "ABC123$"}, // 10 + 11 + 12 + 1 + 2 + 3 = 39: '$'
        {Longest, Longest + "5"},
    };
    for (const auto& [Data, Read] : cases) {
        const DecodedSymbol decoded = ReadSymbol("LOGMARS", Data);
        ASSERT_TRUE(decoded.Valid) << Data;
        EXPECT_EQ(decoded.Format, "Code39");
        EXPECT_EQ(decoded.Text, Read);
    }
}

TEST(LOGMARS, LengthAndCharactersAreRefusedWithTheirPosition) {
    const std::tuple<std::string, int32_t, std::string> cases[] = {
        {Longest + "U", -1, "Invalid barcode length: 31 (1 to 30 characters)"},
        {"", -1, "Invalid barcode length: 0 (1 to 30 characters)"},
        {"ABc", 3, "Invalid character(3): c"},
        {"A*B", 2, "Invalid character(2): *"},
    };
    for (const auto& [Data, Position, Message] : cases) {
        const auto error = RefusalOf("LOGMARS", Data);
        ASSERT_TRUE(error) << Data;
        EXPECT_EQ(error->Position, Position) << Data;
        EXPECT_EQ(error->Message, Message);
    }
}
