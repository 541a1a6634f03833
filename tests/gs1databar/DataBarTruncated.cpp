// GS1 DataBar Truncated: the Omnidirectional symbol's modules on a row 13 modules high.
#include "DataBarTest.h"

#include <gmock/gmock.h>

using namespace stavora::test;

TEST(DataBarTruncated, MatrixMatchesTheReference) {
    // The reference program draws the truncated form as the omnidirectional one made shorter.
    const ZintCase cases[] = {
        {"0950110153000", ""}, {"09501101530003", "0950110153000"}, {"7777777777777", ""}};
    for (const ZintCase& c : cases)
        ExpectZintMatrix("GS1 DataBar Truncated", 29, c);
}

TEST(DataBarTruncated, IsThirteenModulesHighAndZXingReadsIt) {
    stavora::TSymbol symbol("GS1 DataBar Truncated");
    symbol.SetBarcode("0950110153000").Set("DisplayText", "dtNone").Set("Module", "3");
    const QImage image = ToQImage(symbol.Image());
    EXPECT_EQ(image.width(), 96 * 3);
    EXPECT_EQ(image.height(), 13 * 3);
    const DecodedSymbol read = ReadSymbol("GS1 DataBar Truncated", "0950110153000");
    ASSERT_TRUE(read.Valid);
    EXPECT_THAT(read.Text, testing::HasSubstr("0950110153000"));
}
