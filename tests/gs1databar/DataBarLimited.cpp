// GS1 DataBar Limited: GTINs beginning with 0 or 1, up to the top of that range, as the
// reference program draws them; other indicator digits refused. (The ZXing release the
// tests run with reads no Limited symbols.)
#include "DataBarTest.h"

using namespace stavora::test;

TEST(DataBarLimited, MatrixMatchesTheReference) {
    const ZintCase cases[] = {
        {"0950110153000", ""}, {"09501101530003", "0950110153000"},
        {"0000000000000", ""}, {"1999999999999", ""},
        {"1000000000000", ""}, {"0999999999999", ""},
        {"1234567890123", ""}, {"0123456789012", ""},
        {"1500000000000", ""}, {"0000000000001", ""},
    };
    for (const ZintCase& c : cases)
        ExpectZintMatrix("GS1 DataBar Limited", 30, c);
}

TEST(DataBarLimited, OneRowOfSeventyNineModules) {
    stavora::TSymbol symbol("GS1 DataBar Limited");
    const std::vector<std::string> rows = symbol.SetBarcode("1999999999999").Dump();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].size(), 79u);
    EXPECT_NE(symbol.Set("Linkage", "True").Dump(), rows);
}

TEST(DataBarLimited, IndicatorsAboveOneAndBadCheckDigitsAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"2000000000000",
         "AI (01) at character 1: GS1 DataBar Limited takes a GTIN beginning with 0 or 1, not '2'"},
        {"90000000000003",
         "AI (01) at character 1: GS1 DataBar Limited takes a GTIN beginning with 0 or 1, not '9'"},
        {"19999999999990", "AI (01) at character 14: check digit '1' expected, not '0'"},
    };
    for (const auto& [Data, Message] : cases)
        EXPECT_EQ(RefusalOf("GS1 DataBar Limited", Data), Message) << Data;
}
