// GS1 DataBar Stacked Omnidirectional: two rows 33 modules high with three separator rows.
#include "DataBarTest.h"

using namespace stavora::test;

TEST(DataBarStackedOmni, MatrixMatchesTheReference) {
    const ZintCase Cases[] = {
        {"0950110153000", ""}, {"09501101530003", "0950110153000"},
        {"9999999999999", ""}, {"1234567890123", ""},
        {"2001234567890", ""}, {"0000000000001", ""},
        {"5555555555555", ""}, {"8888888888888", ""},
    };
    for (const ZintCase& c : Cases)
        ExpectZintMatrix("GS1 DataBar Stacked Omnidirectional", 80, c);
}

TEST(DataBarStackedOmni, FiveRowsOfTheNaturalHeights) {
    stavora::TSymbol Symbol("GS1 DataBar Stacked Omnidirectional");
    Symbol.SetBarcode("0950110153000").Set("DisplayText", "dtNone");
    EXPECT_EQ(Symbol.Dump().size(), 5u);
    const QImage Image = ToQImage(Symbol.Image());
    EXPECT_EQ(Image.width(), 50);
    EXPECT_EQ(Image.height(), 69);
}

TEST(DataBarStackedOmni, BadGTINsAreRefused) {
    EXPECT_EQ(RefusalOf("GS1 DataBar Stacked Omnidirectional", "09501101530002"),
              "AI (01) at character 14: check digit '3' expected, not '2'");
}
