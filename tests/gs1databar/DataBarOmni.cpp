// GS1 DataBar Omnidirectional: the reference program's matrix for GTINs over the value range,
// with and without their check digit; read back by ZXing; bad GTINs refused by position.
#include "DataBarTest.h"

#include <gmock/gmock.h>

using namespace stavora::test;

TEST(DataBarOmni, MatrixMatchesTheReference) {
    const ZintCase cases[] = {
        {"0950110153000", ""}, {"09501101530003", "0950110153000"},
        {"0000000000000", ""}, {"9999999999999", ""},
        {"2001234567890", ""}, {"1234567890123", ""},
        {"0000000000001", ""}, {"1000000000000", ""},
        {"3141592653589", ""},
    };
    for (const ZintCase& c : cases)
        ExpectZintMatrix("GS1 DataBar Omnidirectional", 29, c);
}

TEST(DataBarOmni, ZXingReadsTheGTIN) {
    for (const std::string data : {"0950110153000", "09501101530003", "9999999999999"}) {
        const DecodedSymbol read = ReadSymbol("GS1 DataBar Omnidirectional", data);
        ASSERT_TRUE(read.Valid) << data;
        EXPECT_EQ(read.Format, "DataBar");
        EXPECT_THAT(read.Text, testing::HasSubstr(data.substr(0, 13))) << data;
    }
}

TEST(DataBarOmni, TextAndLinkage) {
    stavora::TSymbol symbol("GS1 DataBar Omnidirectional");
    symbol.SetBarcode("0950110153000");
    EXPECT_EQ(symbol.Encoded().Text, "(01)09501101530003");
    const std::vector<std::string> plain = symbol.Dump();
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].size(), 96u);
    // Linked to a composite, the symbol carries another value: the same size, other bars.
    const std::vector<std::string> linked = symbol.Set("Linkage", "True").Dump();
    ASSERT_EQ(linked.size(), 1u);
    EXPECT_EQ(linked[0].size(), 96u);
    EXPECT_NE(linked, plain);
}

TEST(DataBarOmni, BadGTINsAreRefusedNamingIdentifierAndPosition) {
    const std::pair<const char*, const char*> cases[] = {
        {"09501101530004", "AI (01) at character 14: check digit '3' expected, not '4'"},
        {"09501101A3000", "AI (01) at character 9: digit expected, not 'A'"},
        {"095011015300", "Invalid barcode length: 12"},
    };
    for (const auto& [Data, Message] : cases)
        EXPECT_EQ(RefusalOf("GS1 DataBar Omnidirectional", Data), Message) << Data;
}
