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

std::vector<std::string> LinesOf(const std::string& Text) {
    std::vector<std::string> Lines;
    std::istringstream Stream(Text);
    for (std::string Line; std::getline(Stream, Line);)
        Lines.push_back(Line);
    return Lines;
}

// The columns of a --properties line (separated by two or more blanks).
std::vector<std::string> Columns(const std::string& Line) {
    std::vector<std::string> Result;
    size_t At = 0;
    while (At < Line.size()) {
        const size_t Gap = Line.find("  ", At);
        Result.push_back(Line.substr(At, Gap - At));
        if (Gap == std::string::npos) break;
        At = Line.find_first_not_of(' ', Gap);
    }
    return Result;
}

} // namespace

TEST(CliListing, ListShowsEveryAvailableSymbologyInCatalogueOrder) {
    const CliResult Run = RunCli({"--list"});
    ASSERT_EQ(Run.ExitCode, 0);
    std::vector<std::string> Expected;
    for (const TCatalogueEntry* Row : AvailableComponents())
        Expected.push_back(StringToUtf8(Row->Name));
    EXPECT_EQ(LinesOf(Run.Out), Expected);
    EXPECT_EQ(LinesOf(Run.Out).front(), "Codabar");
}

TEST(CliListing, PropertiesShowTheWindowsRowsWithDefaultsAndRanges) {
    const CliResult Run = RunCli({"--properties", "-s", "codabar"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    const std::vector<std::string> Lines = LinesOf(Run.Out);
    ASSERT_EQ(Lines.size(), 1u + 24u); // a heading and the 24 rows of the grid
    EXPECT_EQ(Columns(Lines[0]), (std::vector<std::string>{"Name", "Type", "Default", "Range or list"}));
    EXPECT_EQ(Columns(Lines[1]), (std::vector<std::string>{"Barcode", "String", "1234567890"}));
    EXPECT_EQ(Columns(Lines[2]), (std::vector<std::string>{"Module", "Integer", "1", "1 to 99"}));
    EXPECT_EQ(Columns(Lines[3]), (std::vector<std::string>{"Ratio", "Double", "2.0", "1 to 10, 1 decimal"}));
    EXPECT_EQ(Columns(Lines[13]),
              (std::vector<std::string>{"Orientation", "Enumeration", "boLeftRight",
                                        "boLeftRight, boRightLeft, boTopBottom, boBottomTop"}));
    EXPECT_EQ(Columns(Lines[22]), (std::vector<std::string>{"StartCode", "Character", "A", "A, B, C, D"}));
    EXPECT_THAT(Lines.back(), StartsWith("Locked"));

    // Overrides show their own defaults.
    const CliResult Ean = RunCli({"--properties", "-s", "EAN-13"});
    const std::vector<std::string> EanLines = LinesOf(Ean.Out);
    ASSERT_GT(EanLines.size(), 16u);
    EXPECT_EQ(Columns(EanLines[15]), (std::vector<std::string>{"DisplayText", "Enumeration", "dtFullEncoded",
                                                               "dtNone, dtBarcode, dtFullEncoded"}));
}

TEST(CliListing, EncodedPrintsTheFullTextAndTheElementPattern) {
    const CliResult Run = RunCli({"-s", "EAN-13", "-d", "590123412345", "--encoded"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    // The peers' names reach the same symbology.
    EXPECT_EQ(RunCli({"-s", "BARCODE_EANX", "-d", "590123412345", "--encoded"}).Out, Run.Out);
    const std::vector<std::string> Lines = LinesOf(Run.Out);
    ASSERT_EQ(Lines.size(), 2u);
    EXPECT_EQ(Lines[0], "FullEncoded: 5901234123457");
    ASSERT_THAT(Lines[1], StartsWith("Pattern: "));
    // 95 modules: three guards and twelve digits of seven modules.
    EXPECT_EQ(PatternWidth(Utf8ToString(Lines[1].substr(9)), 1, 2.0), 95);

    // Control characters stay on their line, escaped as the window shows them.
    const CliResult Tab = RunCli({"-s", "Code-128", "-d", "A%09B", "--encoded"});
    ASSERT_EQ(Tab.ExitCode, 0) << Tab.Err;
    EXPECT_THAT(Tab.Out, StartsWith("FullEncoded: A%09B"));
    EXPECT_EQ(LinesOf(Tab.Out).size(), 2u);
}

TEST(CliListing, HelpAndVersion) {
    const CliResult Help = RunCli({"--help"});
    EXPECT_EQ(Help.ExitCode, 0);
    EXPECT_THAT(Help.Out, HasSubstr("stavora-cli -s NAME [--set PROP=VALUE]... --batch INPUT -o PATTERN"));
    EXPECT_THAT(Help.Out, HasSubstr("Exit status"));
    const CliResult Version = RunCli({"--version"});
    EXPECT_EQ(Version.ExitCode, 0);
    EXPECT_THAT(Version.Out, HasSubstr("stavora-cli 8.0.1"));
    EXPECT_THAT(Version.Out, HasSubstr(StringToUtf8(TBarcode1D::Version())));
}
