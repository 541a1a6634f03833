// HIBC Code 128: the '+' flag and the modulo-43 check character around the typed data in
// Code 128, as the reference program draws it and ZXing reads it; the 110-character limit.
#include "tests/support/PeerChecks.h"

using namespace stavora::test;

namespace {

constexpr int ZintHIBC128 = 98;
const std::string Longest(110, '1');

} // namespace

TEST(HIBC128, MatrixMatchesTheReference) {
    const PeerCase cases[] = {
        {"A123BJC5D6E71"},       {"H123ABC01234567890"}, {"1"},         {Longest},
        {std::string(109, '1')}, {"$$52001510X3"},       {"A-. $/+%Z"}, {"12345678ABCD"},
    };
    for (const PeerCase& testCase : cases)
        ExpectSameMatrix("HIBC Code 128", ZintHIBC128, testCase);
}

TEST(HIBC128, ZXingReadsTheFlaggedData) {
    const std::pair<std::string, std::string> cases[] = {
        {"A123BJC5D6E71", "+A123BJC5D6E71G"},
        {"H123ABC01234567890", "+H123ABC01234567890D"},
    };
    for (const auto& [Data, Read] : cases) {
        const DecodedSymbol decoded = ReadSymbol("HIBC Code 128", Data);
        ASSERT_TRUE(decoded.Valid) << Data;
        EXPECT_EQ(decoded.Format, "Code128");
        EXPECT_EQ(decoded.Text, Read);
    }
}

TEST(HIBC128, LengthAndCharactersAreRefusedWithTheirPosition) {
    const std::tuple<std::string, int32_t, std::string> cases[] = {
        {Longest + "1", -1, "Invalid barcode length: 111 (1 to 110 characters)"},
        {"A123bJC", 5, "Invalid character(5): b"},
        {"A1#", 3, "Invalid character(3): #"},
    };
    for (const auto& [Data, Position, Message] : cases) {
        const auto error = RefusalOf("HIBC Code 128", Data);
        ASSERT_TRUE(error) << Data;
        EXPECT_EQ(error->Position, Position) << Data;
        EXPECT_EQ(error->Message, Message);
    }
}
