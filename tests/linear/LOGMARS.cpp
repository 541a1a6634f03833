// LOGMARS: Code 39 at ratio 3 with its check character, as the reference program draws it,
// read back by ZXing, and the 30-character limit.
#include "tests/support/PeerChecks.h"

using namespace stavora::test;

namespace {

constexpr int ZintLOGMARS = 50;
const std::string Longest = "0123456789ABCDEFGHIJKLMNOPQRST";

} // namespace

TEST(LOGMARS, MatrixMatchesTheReference) {
    const std::vector<std::string> WithCheck = {"--vers=1"};
    const std::pair<std::string, std::string> NoCheck = {"AutoCheckDigit", "False"};
    const PeerCase Cases[] = {
        {"ABC123", "", WithCheck},      {"ABC123", "", {}, {NoCheck}}, {"-", "", WithCheck},
        {Longest, "", WithCheck},       {Longest, "", {}, {NoCheck}},  {"A $/+%.Z", "", WithCheck},
        {"NSN 5930-01", "", WithCheck},
    };
    for (const PeerCase& Case : Cases)
        ExpectSameMatrix("LOGMARS", ZintLOGMARS, Case);
}

TEST(LOGMARS, ZXingReadsTheDataAndItsCheckCharacter) {
    const std::pair<std::string, std::string> Cases[] = {
        {"ABC123", "ABC123$"}, // 10 + 11 + 12 + 1 + 2 + 3 = 39: '$'
        {Longest, Longest + "5"},
    };
    for (const auto& [Data, Read] : Cases) {
        const DecodedSymbol Decoded = ReadSymbol("LOGMARS", Data);
        ASSERT_TRUE(Decoded.Valid) << Data;
        EXPECT_EQ(Decoded.Format, "Code39");
        EXPECT_EQ(Decoded.Text, Read);
    }
}

TEST(LOGMARS, LengthAndCharactersAreRefusedWithTheirPosition) {
    const std::tuple<std::string, int32_t, std::string> Cases[] = {
        {Longest + "U", -1, "Invalid barcode length: 31 (1 to 30 characters)"},
        {"", -1, "Invalid barcode length: 0 (1 to 30 characters)"},
        {"ABc", 3, "Invalid character(3): c"},
        {"A*B", 2, "Invalid character(2): *"},
    };
    for (const auto& [Data, Position, Message] : Cases) {
        const auto Error = RefusalOf("LOGMARS", Data);
        ASSERT_TRUE(Error) << Data;
        EXPECT_EQ(Error->Position, Position) << Data;
        EXPECT_EQ(Error->Message, Message);
    }
}
