// stavora-cli --list, --properties, --encoded, --help and --version.
#include "CliProcess.h"

#include "catalogue/pCatalogue.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace stavora;
using namespace stavora::test;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The columns of a --properties line (separated by two or more blanks).
std::vector<std::string> Columns(const std::string& Line) {
    // Splits at runs of two or more blanks, so single blanks such as "1 to 99" stay inside a
    // column. When the line ends in blanks, find_first_not_of gives npos and the loop stops
    // without an empty column. A line with an empty last column therefore yields one entry fewer
    // (see the Barcode row).
    std::vector<std::string> result;
    size_t at = 0;
    while (at < Line.size()) {
        const size_t gap = Line.find("  ", at);
        result.push_back(Line.substr(at, gap - at));
        // On the last column gap is npos, and substr with a length of npos - at takes the rest of
        // the line.
        if (gap == std::string::npos) break;
        at = Line.find_first_not_of(' ', gap);
    }
    return result;
}

} // namespace

TEST(CliListing, ListShowsEveryAvailableSymbologyInCatalogueOrder) {
    const CliResult run = RunCli({"--list"});
    ASSERT_EQ(run.ExitCode, 0);
    std::vector<std::string> expected;
    // The expected lines are built from the catalogue itself, so the test follows its order and
    // contents.
    for (const TCatalogueEntry* row : AvailableComponents())
        expected.push_back(StringToUtf8(row->Name));
    EXPECT_EQ(LinesOf(run.Out), expected);
    EXPECT_EQ(LinesOf(run.Out).front(), "Codabar");
}

TEST(CliListing, PropertiesShowTheWindowsRowsWithDefaultsAndRanges) {
    const CliResult run = RunCli({"--properties", "-s", "codabar"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> lines = LinesOf(run.Out);
    // Both the heading and each row are compared column by column through Columns, not as whole
    // lines.
    ASSERT_EQ(lines.size(), 1u + 24u); // a heading and the 24 rows of the grid
    EXPECT_EQ(Columns(lines[0]), (std::vector<std::string>{"Name", "Type", "Default", "Range or list"}));
    // Only three columns: the Barcode row has no range, and its trailing blanks produce no empty
    // fourth column.
    EXPECT_EQ(Columns(lines[1]), (std::vector<std::string>{"Barcode", "String", "1234567890"}));
    EXPECT_EQ(Columns(lines[2]), (std::vector<std::string>{"Module", "Integer", "1", "1 to 99"}));
    EXPECT_EQ(Columns(lines[3]), (std::vector<std::string>{"Ratio", "Double", "2.0", "1 to 10, 1 decimal"}));
    EXPECT_EQ(Columns(lines[13]),
              (std::vector<std::string>{"Orientation", "Enumeration", "boLeftRight",
                                        "boLeftRight, boRightLeft, boTopBottom, boBottomTop"}));
    EXPECT_EQ(Columns(lines[22]), (std::vector<std::string>{"StartCode", "Character", "A", "A, B, C, D"}));
    EXPECT_THAT(lines.back(), StartsWith("Locked"));

    // Overrides show their own defaults.
    const CliResult ean = RunCli({"--properties", "-s", "EAN-13"});
    const std::vector<std::string> eanLines = LinesOf(ean.Out);
    // Ensures index 15 exists before the EAN-13 row is read.
    ASSERT_GT(eanLines.size(), 16u);
    EXPECT_EQ(Columns(eanLines[15]), (std::vector<std::string>{"DisplayText", "Enumeration", "dtFullEncoded",
                                                               "dtNone, dtBarcode, dtFullEncoded"}));
}

TEST(CliListing, EncodedPrintsTheFullTextAndTheElementPattern) {
    const CliResult run = RunCli({"-s", "EAN-13", "-d", "590123412345", "--encoded"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // The peers' names reach the same symbology.
    EXPECT_EQ(RunCli({"-s", "BARCODE_EANX", "-d", "590123412345", "--encoded"}).Out, run.Out);
    const std::vector<std::string> lines = LinesOf(run.Out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "FullEncoded: 5901234123457");
    ASSERT_THAT(lines[1], StartsWith("Pattern: "));
    // 95 modules: three guards and twelve digits of seven modules.
    EXPECT_EQ(PatternWidth(Utf8ToString(lines[1].substr(9)), 1, 2.0), 95);

    // Control characters stay on their line, escaped as the window shows them.
    const CliResult tab = RunCli({"-s", "Code-128", "-d", "A%09B", "--encoded"});
    ASSERT_EQ(tab.ExitCode, 0) << tab.Err;
    EXPECT_THAT(tab.Out, StartsWith("FullEncoded: A%09B"));
    // %09 is the tab. It must not split the FullEncoded line, so the output stays at exactly two
    // lines.
    EXPECT_EQ(LinesOf(tab.Out).size(), 2u);
}

TEST(CliListing, HelpAndVersion) {
    const CliResult help = RunCli({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_THAT(help.Out, HasSubstr("stavora-cli -s NAME [--set PROP=VALUE]... --batch INPUT -o PATTERN"));
    EXPECT_THAT(help.Out, HasSubstr("Exit status"));
    const CliResult version = RunCli({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_THAT(version.Out, HasSubstr("stavora-cli 8.0.1"));
    // The version output also carries the library's own version string.
    EXPECT_THAT(version.Out, HasSubstr(StringToUtf8(TBarcode1D::Version())));
}
