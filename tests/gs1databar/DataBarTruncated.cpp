// GS1 DataBar Truncated: the Omnidirectional symbol's modules on a row 13 modules high.
#include "DataBarTest.h"

#include <gmock/gmock.h>

using namespace stavora::test;

TEST(DataBarTruncated, MatrixMatchesTheReference) {
    // The reference program draws the truncated form as the omnidirectional one made shorter.
    const ZintCase Cases[] = {
        {"0950110153000", ""}, {"09501101530003", "0950110153000"}, {"7777777777777", ""}};
    for (const ZintCase& c : Cases)
        ExpectZintMatrix("GS1 DataBar Truncated", 29, c);
}

TEST(DataBarTruncated, IsThirteenModulesHighAndZXingReadsIt) {
    stavora::TSymbol Symbol("GS1 DataBar Truncated");
    Symbol.SetBarcode("0950110153000").Set("DisplayText", "dtNone").Set("Module", "3");
    const QImage Image = ToQImage(Symbol.Image());
    EXPECT_EQ(Image.width(), 96 * 3);
    EXPECT_EQ(Image.height(), 13 * 3);
    const DecodedSymbol Read = ReadSymbol("GS1 DataBar Truncated", "0950110153000");
    ASSERT_TRUE(Read.Valid);
    EXPECT_THAT(Read.Text, testing::HasSubstr("0950110153000"));
}
