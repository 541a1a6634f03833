// Compact PDF417: the module matrix against the reference program's (no right row indicator,
// one closing bar) and the symbols read back by ZXing.
#include "PDF417Test.h"

using namespace stavora::test;

namespace {

std::vector<PDF417Case> Cases() {
    std::string allBytes;
    for (int i = 0; i < 256; ++i)
        allBytes += char(i);
    return {
        {"Hello World"},
        {"12345678901234567890123456789012345678901234"},
        {allBytes},
        {"Compact, five columns", {{"Columns", "5"}}, {"--cols=5"}},
        {"Compact, one column", {{"Columns", "1"}}, {"--cols=1"}},
        {"Compact level 6", {{"ECLevel", "6"}}, {"--secure=6"}},
        {"Compact rows", {{"Rows", "12"}}, {"--rows=12"}},
    };
}

} // namespace

TEST(PDF417Compact, MatrixMatchesTheReference) {
    for (const PDF417Case& testCase : Cases())
        ExpectZintMatrix("Compact PDF417", 56, testCase);
}

TEST(PDF417Compact, ZXingReadsEverySavedSymbolBack) {
    ExpectReadBack("Compact PDF417", Cases());
}

TEST(PDF417Compact, RowsEndInOneBarWithoutTheRightIndicator) {
    stavora::TSymbol full("PDF417"), compact("Compact PDF417");
    full.SetBarcode("Same data").Set("Columns", "3");
    compact.SetBarcode("Same data").Set("Columns", "3");
    const std::vector<std::string> fullRows = full.Dump(), compactRows = compact.Dump();
    ASSERT_EQ(fullRows.size(), compactRows.size());
    for (size_t r = 0; r < fullRows.size(); ++r) {
        // Start, left indicator and the three data columns are the same; then one bar.
        EXPECT_EQ(compactRows[r], fullRows[r].substr(0, 17 * 5) + "1");
    }
}
