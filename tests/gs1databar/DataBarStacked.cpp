// GS1 DataBar Stacked: two rows 5 and 7 modules high and the separator between them.
#include "DataBarTest.h"

#include <QColor>

using namespace stavora::test;

// Each text's matrix must equal the reference program's, and the GTIN with its check digit is
// paired with its 13-digit form.
TEST(DataBarStacked, MatrixMatchesTheReference) {
    const ZintCase cases[] = {
        {"0950110153000", ""}, {"09501101530003", "0950110153000"},
        {"0000000000000", ""}, {"9999999999999", ""},
        {"1234567890123", ""}, {"2001234567890", ""},
        {"5555555555555", ""}, {"0123456789012", ""},
    };
    for (const ZintCase& c : cases)
        ExpectZintMatrix("GS1 DataBar Stacked", 79, c);
}

TEST(DataBarStacked, RowsTakeTheirHeightsAndTheSeparatorStaysOneModule) {
    stavora::TSymbol symbol("GS1 DataBar Stacked");
    symbol.SetBarcode("0950110153000").Set("DisplayText", "dtNone").Set("Module", "2");
    const std::vector<std::string> rows = symbol.Dump();
    // There are three dumped rows: top, separator and bottom, and the 13 modules of height are 5 +
    // 1 + 7, doubled at Module 2.
    ASSERT_EQ(rows.size(), 3u);
    const QImage natural = ToQImage(symbol.Image());
    EXPECT_EQ(natural.width(), 50 * 2);
    EXPECT_EQ(natural.height(), 13 * 2);
    // Twice as high: the rows grow, the separator does not.
    const QImage tall = ToQImage(symbol.Set("Height", "25").Image());
    ASSERT_EQ(tall.height(), 25 * 2);
    auto rowAt = [&](int y) {
        std::string row;
        // It takes one sample per 2-pixel module and counts a pixel as dark when its gray is below
        // 128.
        for (int x = 0; x < tall.width(); x += 2)
            row += qGray(tall.pixel(x, y)) < 128 ? '1' : '0';
        return row;
    };
    // Height 25 doubles the bar rows to 10 and 14 modules and keeps the separator at 1, so 10 + 1
    // + 14 = 25, which is pixel rows 0–19, 20–21 and 22–49.
    EXPECT_EQ(rowAt(0), rows[0]);
    EXPECT_EQ(rowAt(19), rows[0]);
    EXPECT_EQ(rowAt(20), rows[1]);
    EXPECT_EQ(rowAt(21), rows[1]);
    EXPECT_EQ(rowAt(22), rows[2]);
    EXPECT_EQ(rowAt(49), rows[2]);
}
