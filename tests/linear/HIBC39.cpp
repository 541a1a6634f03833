// HIBC Code 39: the '+' flag and the modulo-43 check character around the typed data, as the
// reference program draws it and ZXing reads it; the 67-character limit.
#include "barcode/linear/common/pHIBCData.h"
#include "tests/support/PeerChecks.h"
#include "tests/support/Utf8.h"

using namespace stavora;
using namespace stavora::test;

namespace {

constexpr int ZintHIBC39 = 99;
const std::string Longest(67, '7');

} // namespace

TEST(HIBC39, FlagAndCheckCharacter) {
    // Published label examples: supplier data with its link character.
    EXPECT_EQ(Utf8(HIBCData(u"A123BJC5D6E71")), "+A123BJC5D6E71G");
    EXPECT_EQ(Utf8(HIBCData(u"H123ABC01234567890")), "+H123ABC01234567890D");
    EXPECT_EQ(Utf8(HIBCData(u"")), "++");
}

TEST(HIBC39, MatrixMatchesTheReference) {
    const PeerCase cases[] = {
        {"A123BJC5D6E71"}, {"H123ABC01234567890"}, {"1"},
        {Longest},         {"$$52001510X3"}, // a secondary data structure
        {"A-. $/+%Z"},
    };
    for (const PeerCase& testCase : cases)
        ExpectSameMatrix("HIBC Code 39", ZintHIBC39, testCase);
}

TEST(HIBC39, ZXingReadsTheFlaggedData) {
    const std::pair<std::string, std::string> cases[] = {
        {"A123BJC5D6E71", "+A123BJC5D6E71G"},
        {Longest, "+" + Longest + "."},
    };
    for (const auto& [Data, Read] : cases) {
        const DecodedSymbol decoded = ReadSymbol("HIBC Code 39", Data);
        ASSERT_TRUE(decoded.Valid) << Data;
        EXPECT_EQ(decoded.Format, "Code39");
        EXPECT_EQ(decoded.Text, Read);
    }
}

TEST(HIBC39, LengthAndCharactersAreRefusedWithTheirPosition) {
    const std::tuple<std::string, int32_t, std::string> cases[] = {
        {Longest + "7", -1, "Invalid barcode length: 68 (1 to 67 characters)"},
        {"", -1, "Invalid barcode length: 0 (1 to 67 characters)"},
        {"A123bJC", 5, "Invalid character(5): b"},
        {"A1*", 3, "Invalid character(3): *"},
    };
    for (const auto& [Data, Position, Message] : cases) {
        const auto error = RefusalOf("HIBC Code 39", Data);
        ASSERT_TRUE(error) << Data;
        EXPECT_EQ(error->Position, Position) << Data;
        EXPECT_EQ(error->Message, Message);
    }
}
