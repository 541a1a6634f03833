// stavora-cli --dump: the module matrix of a symbol, compared with the reference program's.
#include "CliProcess.h"
#include "tests/support/ZintDump.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace stavora::test;
using testing::HasSubstr;

namespace {

std::vector<std::string> LinesOf(const std::string& Text) {
    std::vector<std::string> Lines;
    std::istringstream Stream(Text);
    for (std::string Line; std::getline(Stream, Line);)
        Lines.push_back(Line);
    return Lines;
}

} // namespace

TEST(Dump, OneRowAndHeightModulatedSymbolsGiveTheReferenceMatrix) {
    struct Case {
        const char* Symbology;
        const char* Data;
        int ZintSymbology;
        const char* ZintData;
        size_t Rows;
    };
    const Case Cases[] = {
        {"Code-128", "AB-42", 20, "AB-42", 1},
        {"EAN-13", "590123412345", 13, "590123412345", 1},
        {"EAN-8", "1234567", 13, "1234567", 1},
        {"PostNet", "1234567890", 40, "1234567890", 2}, // two heights: tall bars, every bar
        {"PLANET", "1234567890", 82, "1234567890", 2},
        {"RM4SCC", "ABC123", 70, "ABC123", 3}, // 4-state: ascender, tracker, descender
        {"KIX4S", "ABC123", 90, "ABC123", 3},
    };
    for (const Case& c : Cases) {
        const CliResult Ours = RunCli({"-s", c.Symbology, "-d", c.Data, "--dump"});
        ASSERT_EQ(Ours.ExitCode, 0) << c.Symbology << ": " << Ours.Err;
        const std::vector<std::string> Rows = LinesOf(Ours.Out);
        EXPECT_EQ(Rows.size(), c.Rows) << c.Symbology;
        const ZintResult Reference = ZintDump(c.ZintSymbology, c.ZintData);
        ASSERT_TRUE(Reference.Ran) << Reference.Error;
        EXPECT_EQ(PadToNibbles(Rows), Reference.Rows) << c.Symbology;
    }
}

TEST(Dump, BarHeightAndModuleLeaveTheMatrixAlone) {
    const CliResult Plain = RunCli({"-s", "Code-128", "-d", "AB-42", "--dump"});
    const CliResult Tall =
        RunCli({"-s", "Code-128", "-d", "AB-42", "--set", "Height=300", "--set", "Module=3", "--dump"});
    ASSERT_EQ(Plain.ExitCode, 0) << Plain.Err;
    EXPECT_EQ(Tall.Out, Plain.Out);
}

TEST(Dump, InvalidBarcodesAndWrongCombinationsAreRefused) {
    const CliResult Invalid = RunCli({"-s", "EAN-13", "-d", "59012341234A", "--dump"});
    EXPECT_EQ(Invalid.ExitCode, 1);
    EXPECT_THAT(Invalid.Err, HasSubstr("Invalid character(12): A"));
    EXPECT_EQ(Invalid.Out, "");

    for (const QStringList& Args :
         {QStringList{"-s", "EAN-13", "--dump", "-o", "x.png"},
          QStringList{"-s", "EAN-13", "--dump", "--encoded"}, QStringList{"--list", "--dump"}}) {
        const CliResult Wrong = RunCli(Args);
        EXPECT_EQ(Wrong.ExitCode, 2) << Args.join(' ').toStdString();
        EXPECT_EQ(Wrong.Out, "");
    }
}
