// GS1 DataBar Omnidirectional: the reference program's matrix for GTINs over the value range,
// with and without their check digit; read back by ZXing; bad GTINs refused by position.
#include "DataBarTest.h"

#include <gmock/gmock.h>

using namespace stavora::test;

TEST(DataBarOmni, MatrixMatchesTheReference) {
    const ZintCase Cases[] = {
        {"0950110153000", ""}, {"09501101530003", "0950110153000"},
        {"0000000000000", ""}, {"9999999999999", ""},
        {"2001234567890", ""}, {"1234567890123", ""},
        {"0000000000001", ""}, {"1000000000000", ""},
        {"3141592653589", ""},
    };
    for (const ZintCase& c : Cases)
        ExpectZintMatrix("GS1 DataBar Omnidirectional", 29, c);
}

TEST(DataBarOmni, ZXingReadsTheGTIN) {
    for (const std::string Data : {"0950110153000", "09501101530003", "9999999999999"}) {
        const DecodedSymbol Read = ReadSymbol("GS1 DataBar Omnidirectional", Data);
        ASSERT_TRUE(Read.Valid) << Data;
        EXPECT_EQ(Read.Format, "DataBar");
        EXPECT_THAT(Read.Text, testing::HasSubstr(Data.substr(0, 13))) << Data;
    }
}

TEST(DataBarOmni, TextAndLinkage) {
    stavora::TSymbol Symbol("GS1 DataBar Omnidirectional");
    Symbol.SetBarcode("0950110153000");
    EXPECT_EQ(Symbol.Encoded().Text, "(01)09501101530003");
    const std::vector<std::string> Plain = Symbol.Dump();
    ASSERT_EQ(Plain.size(), 1u);
    EXPECT_EQ(Plain[0].size(), 96u);
    // Linked to a composite, the symbol carries another value: the same size, other bars.
    const std::vector<std::string> Linked = Symbol.Set("Linkage", "True").Dump();
    ASSERT_EQ(Linked.size(), 1u);
    EXPECT_EQ(Linked[0].size(), 96u);
    EXPECT_NE(Linked, Plain);
}

TEST(DataBarOmni, BadGTINsAreRefusedNamingIdentifierAndPosition) {
    const std::pair<const char*, const char*> Cases[] = {
        {"09501101530004", "AI (01) at character 14: check digit '3' expected, not '4'"},
        {"09501101A3000", "AI (01) at character 9: digit expected, not 'A'"},
        {"095011015300", "Invalid barcode length: 12"},
    };
    for (const auto& [Data, Message] : Cases)
        EXPECT_EQ(RefusalOf("GS1 DataBar Omnidirectional", Data), Message) << Data;
}
