// GS1 DataBar Stacked Omnidirectional: two rows 33 modules high with three separator rows.
#include "DataBarTest.h"

using namespace stavora::test;

// Each text's matrix must equal the reference program's, with the check-digit GTIN paired with its
// 13-digit form.
TEST(DataBarStackedOmni, MatrixMatchesTheReference) {
    const ZintCase cases[] = {
        {"0950110153000", ""}, {"09501101530003", "0950110153000"},
        {"9999999999999", ""}, {"1234567890123", ""},
        {"2001234567890", ""}, {"0000000000001", ""},
        {"5555555555555", ""}, {"8888888888888", ""},
    };
    for (const ZintCase& c : cases)
        ExpectZintMatrix("GS1 DataBar Stacked Omnidirectional", 80, c);
}

TEST(DataBarStackedOmni, FiveRowsOfTheNaturalHeights) {
    stavora::TSymbol symbol("GS1 DataBar Stacked Omnidirectional");
    symbol.SetBarcode("0950110153000").Set("DisplayText", "dtNone");
    // The five dumped rows are the two bar rows and the three separator rows between them.
    EXPECT_EQ(symbol.Dump().size(), 5u);
    const QImage image = ToQImage(symbol.Image());
    EXPECT_EQ(image.width(), 50);
    // In pixels, 69 is 33 + 3 + 33, two bar rows 33 high and three one-high separators, on the
    // same 50-module width as the Stacked symbol.
    EXPECT_EQ(image.height(), 69);
}

TEST(DataBarStackedOmni, BadGTINsAreRefused) {
    EXPECT_EQ(RefusalOf("GS1 DataBar Stacked Omnidirectional", "09501101530002"),
              "AI (01) at character 14: check digit '3' expected, not '2'");
}
