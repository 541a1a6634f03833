// GS1 DataBar Expanded Stacked: rows of 2 to 20 segments, rows running the other way, a last
// row moved one module right, a lone last character padded; against the reference program.
#include "DataBarTest.h"

using namespace stavora::test;

TEST(DataBarExpandedStacked, MatrixMatchesTheReferenceForEverySegmentCount) {
    const std::string texts[] = {
        "[01]09501101530003[10]ABC123[21]xyz", // six pairs
        "[01]90012345678908[3103]012233",      // three pairs
        "[01]09501101530003[10]ABC12",         // an odd number of characters
        "[90]123456789012345678901234567",
        "[91]ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLM", // the most characters
        "[01]09501101530003[91]12345678901234567890123456789012345678901234567890123456",
    };
    for (const int segments : {2, 4, 6, 8, 20}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(segments);
            ExpectZintMatrix("GS1 DataBar Expanded Stacked", 81,
                             {text,
                              "",
                              {"--cols=" + std::to_string(segments / 2)},
                              {{"SegmentsPerRow", std::to_string(segments)}}});
        }
    }
}

TEST(DataBarExpandedStacked, RowsAndSeparators) {
    stavora::TSymbol symbol("GS1 DataBar Expanded Stacked");
    symbol.SetBarcode("[01]09501101530003[10]ABC123[21]xyz").Set("SegmentsPerRow", "4");
    // Twelve characters, four a row: three rows and two sets of three separator rows.
    const std::vector<std::string> rows = symbol.Dump();
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(
        rows[2], std::string(4, '0') + [] {
            std::string Middle;
            for (int i = 4; i < 98; ++i)
                Middle += i % 2 == 1 ? '1' : '0';
            return Middle;
        }() + std::string(4, '0'));
    const QImage image = ToQImage(symbol.Set("DisplayText", "dtNone").Image());
    EXPECT_EQ(image.width(), 102);
    EXPECT_EQ(image.height(), 3 * 34 + 2 * 3);
}

TEST(DataBarExpandedStacked, OddSegmentCountsAndTooMuchDataAreRefused) {
    stavora::TSymbol symbol("GS1 DataBar Expanded Stacked");
    for (const char* count : {"3", "1", "22"}) {
        try {
            ToQImage(symbol.Set("SegmentsPerRow", count).Image());
            ADD_FAILURE() << count << " accepted";
        } catch (const stavora::ESymbolError& e) {
            EXPECT_EQ(e.Kind(), stavora::sekProperty) << count;
        }
    }
    EXPECT_EQ(RefusalOf("GS1 DataBar Expanded Stacked", "[91]ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN"),
              "GS1 DataBar Expanded Stacked holds at most 21 data characters (74 digits or 41 letters); this "
              "text needs 22");
}
