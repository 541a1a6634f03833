// GS1 DataBar Stacked: two rows 5 and 7 modules high and the separator between them.
#include "DataBarTest.h"

#include <QColor>

using namespace stavora::test;

TEST(DataBarStacked, MatrixMatchesTheReference) {
    const ZintCase Cases[] = {
        {"0950110153000", ""}, {"09501101530003", "0950110153000"},
        {"0000000000000", ""}, {"9999999999999", ""},
        {"1234567890123", ""}, {"2001234567890", ""},
        {"5555555555555", ""}, {"0123456789012", ""},
    };
    for (const ZintCase& c : Cases)
        ExpectZintMatrix("GS1 DataBar Stacked", 79, c);
}

TEST(DataBarStacked, RowsTakeTheirHeightsAndTheSeparatorStaysOneModule) {
    stavora::TSymbol Symbol("GS1 DataBar Stacked");
    Symbol.SetBarcode("0950110153000").Set("DisplayText", "dtNone").Set("Module", "2");
    const std::vector<std::string> Rows = Symbol.Dump();
    ASSERT_EQ(Rows.size(), 3u);
    const QImage Natural = ToQImage(Symbol.Image());
    EXPECT_EQ(Natural.width(), 50 * 2);
    EXPECT_EQ(Natural.height(), 13 * 2);
    // Twice as high: the rows grow, the separator does not.
    const QImage Tall = ToQImage(Symbol.Set("Height", "25").Image());
    ASSERT_EQ(Tall.height(), 25 * 2);
    auto rowAt = [&](int y) {
        std::string Row;
        for (int x = 0; x < Tall.width(); x += 2)
            Row += qGray(Tall.pixel(x, y)) < 128 ? '1' : '0';
        return Row;
    };
    EXPECT_EQ(rowAt(0), Rows[0]);
    EXPECT_EQ(rowAt(19), Rows[0]);
    EXPECT_EQ(rowAt(20), Rows[1]);
    EXPECT_EQ(rowAt(21), Rows[1]);
    EXPECT_EQ(rowAt(22), Rows[2]);
    EXPECT_EQ(rowAt(49), Rows[2]);
}
