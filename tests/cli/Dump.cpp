// stavora-cli --dump: the module matrix of a symbol, compared with the reference program's.
#include "CliProcess.h"
#include "tests/support/ZintDump.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace stavora::test;
using testing::HasSubstr;

// For each case the program's --dump lines are counted, then passed through PadToNibbles and
// compared with the rows ZintDump gets from the reference program for ZintSymbology and ZintData.
TEST(Dump, OneRowAndHeightModulatedSymbolsGiveTheReferenceMatrix) {
    struct Case {
        const char* Symbology;
        const char* Data;
        int ZintSymbology;
        const char* ZintData;
        // How many lines the dump must print: one for a one-row symbol, more for the
        // height-modulated ones.
        size_t Rows;
    };
    const Case cases[] = {
        {"Code-128", "AB-42", 20, "AB-42", 1},
        {"EAN-13", "590123412345", 13, "590123412345", 1},
        {"EAN-8", "1234567", 13, "1234567", 1},
        {"PostNet", "1234567890", 40, "1234567890", 2}, // two heights: tall bars, every bar
        {"PLANET", "1234567890", 82, "1234567890", 2},
        {"RM4SCC", "ABC123", 70, "ABC123", 3}, // 4-state: ascender, tracker, descender
        {"KIX4S", "ABC123", 90, "ABC123", 3},
    };
    for (const Case& c : cases) {
        const CliResult ours = RunCli({"-s", c.Symbology, "-d", c.Data, "--dump"});
        ASSERT_EQ(ours.ExitCode, 0) << c.Symbology << ": " << ours.Err;
        const std::vector<std::string> rows = LinesOf(ours.Out);
        // EXPECT rather than ASSERT, so a wrong row count still reaches the matrix comparison and
        // shows where the rows differ.
        EXPECT_EQ(rows.size(), c.Rows) << c.Symbology;
        const ZintResult reference = ZintDump(c.ZintSymbology, c.ZintData);
        // Ran is false when the reference could not be run; the test stops here rather than
        // compare against it.
        ASSERT_TRUE(reference.Ran) << reference.Error;
        EXPECT_EQ(PadToNibbles(rows), reference.Rows) << c.Symbology;
    }
}

// Height and Module change only how large the symbol is drawn, so the dumped matrix must equal the
// plain run's byte for byte.
TEST(Dump, BarHeightAndModuleLeaveTheMatrixAlone) {
    const CliResult plain = RunCli({"-s", "Code-128", "-d", "AB-42", "--dump"});
    const CliResult tall =
        RunCli({"-s", "Code-128", "-d", "AB-42", "--set", "Height=300", "--set", "Module=3", "--dump"});
    ASSERT_EQ(plain.ExitCode, 0) << plain.Err;
    EXPECT_EQ(tall.Out, plain.Out);
}

TEST(Dump, InvalidBarcodesAndWrongCombinationsAreRefused) {
    const CliResult invalid = RunCli({"-s", "EAN-13", "-d", "59012341234A", "--dump"});
    EXPECT_EQ(invalid.ExitCode, 1);
    EXPECT_THAT(invalid.Err, HasSubstr("Invalid character(12): A"));
    EXPECT_EQ(invalid.Out, "");

    // Combining --dump with a file, with --encoded or with --list is a wrong invocation: exit
    // status 2 and nothing on standard output.
    for (const QStringList& args :
         {QStringList{"-s", "EAN-13", "--dump", "-o", "x.png"},
          QStringList{"-s", "EAN-13", "--dump", "--encoded"}, QStringList{"--list", "--dump"}}) {
        const CliResult wrong = RunCli(args);
        EXPECT_EQ(wrong.ExitCode, 2) << args.join(' ').toStdString();
        EXPECT_EQ(wrong.Out, "");
    }
}
