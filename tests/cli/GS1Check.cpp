// GS1 element strings in brackets from the command line: EAN-128 refuses a faulty text with
// the fault named, --gs1-check checks texts without drawing, and the written symbol reads
// back as GS1 data.
#include "CliProcess.h"
#include "tests/support/ZXingReader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace stavora;
using namespace stavora::test;

// Each case is run twice, once for a PNG and once for --encoded, and both runs must end with exit
// code 1 and the same one-line message on stderr.
TEST(CliGS1, EAN128RefusesAFaultyBracketedTextWithItsMessage) {
    QTemporaryDir folder;
    struct Case {
        QString Text;
        std::string Message;
    };
    // Character positions count from 1 over the whole text, brackets included. In the first case
    // "(01)" fills 1 to 4, so the fourteenth digit '4' is character 18. In the third case the 21st
    // letter is character 25.
    const Case cases[] = {
        {"(01)09501101530004(10)A", "AI (01) at character 18: check digit '3' expected, not '4'"},
        {"(01)09501101530003(23)1", "AI (23) at character 20: unknown application identifier"},
        {"[10]ABCDEFGHIJKLMNOPQRSTU", "AI (10) at character 25: at most 20 characters expected, 21 found"},
        {"(01)09501101530003(10", "Character 19: the bracket opened here is not closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        const CliResult run = RunCli({"-s", "EAN-128", "-d", c.Text, "-o", folder.filePath("label.png")});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Err, c.Message + "\n");
        // The refused run must leave the temporary folder empty: no partial label.png is written.
        EXPECT_EQ(FolderEntries(folder.path()), QStringList{});
        const CliResult encoded = RunCli({"-s", "EAN-128", "-d", c.Text, "--encoded"});
        EXPECT_EQ(encoded.ExitCode, 1);
        EXPECT_EQ(encoded.Err, c.Message + "\n");
    }
    // A raw text is reported as before.
    const CliResult raw = RunCli({"-s", "EAN-128", "-d", "AB\\x", "--encoded"});
    EXPECT_EQ(raw.ExitCode, 1);
    EXPECT_EQ(raw.Err, "Invalid character(4): x\n");
}

TEST(CliGS1, BracketedTextIsWrittenAsGS1DataAndShownAsPrinted) {
    QTemporaryDir folder;
    const QString label = folder.filePath("label.png");
    const CliResult run = RunCli({"-s", "EAN-128", "-d", "[01]09501101530003[10]AB-123[21]7", "-o", label});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    TBitmap bitmap;
    ASSERT_TRUE(LoadBitmap(label, bitmap, 20));
    const DecodedSymbol read = ReadBarcode(bitmap);
    ASSERT_TRUE(read.Valid);
    // The literal is split so that \x1D is not read together with the following hex digit '2'. The
    // group separator follows the variable-length (10) data, but not the fixed-length (01) data or
    // the last element.
    EXPECT_EQ(read.Text, "0109501101530003"
                         "10AB-123\x1D"
                         "217");

    const CliResult encoded = RunCli({"-s", "EAN-128", "-d", "[01]09501101530003[10]AB-123", "--encoded"});
    EXPECT_EQ(encoded.ExitCode, 0);
    // Square brackets in the input are shown with round ones. Only the first line of stdout is
    // compared.
    EXPECT_EQ(encoded.Out.substr(0, encoded.Out.find('\n')), "FullEncoded: (01)09501101530003(10)AB-123");
    // Raw on request: the brackets are data and the GS1 digit over the whole text is appended.
    const CliResult raw = RunCli(
        {"-s", "EAN-128", "-d", "(10)7", "--set", "DataSyntax=dsRaw", "--set", "CheckStart=1", "--encoded"});
    EXPECT_EQ(raw.ExitCode, 0) << raw.Err;
    EXPECT_EQ(raw.Out.substr(0, raw.Out.find('\n')), "FullEncoded: (10)79");
}

TEST(CliGS1, CheckOptionJudgesTextsWithoutDrawing) {
    // No -s is given: --gs1-check needs only the text and prints the normalised element string on
    // stdout.
    const CliResult good = RunCli({"--gs1-check", "-d", "[01]09501101530003[17]140700[10]AB-123"});
    EXPECT_EQ(good.ExitCode, 0);
    EXPECT_EQ(good.Out, "GS1: (01)09501101530003(17)140700(10)AB-123\n");
    EXPECT_EQ(good.Err, "");

    const CliResult bad = RunCli({"--gs1-check", "-d", "(17)141304"});
    EXPECT_EQ(bad.ExitCode, 1);
    EXPECT_EQ(bad.Out, "");
    // "(17)" fills characters 1 to 4 and the year "14" fills 5 and 6, so the month "13" starts at
    // character 7.
    EXPECT_EQ(bad.Err, "AI (17) at character 7: month 01 to 12 expected, not 13\n");

    // Control characters in the text are shown escaped, whether typed as %XX or read raw.
    const CliResult escaped = RunCli({"--gs1-check", "-d", "(10)%1B[31mX"});
    EXPECT_EQ(escaped.Err, "AI (10) at character 5: a character of GS1 set 82 expected, not '%1B'\n");
    // The literal is split so that \x1B is not read together with the '0' that follows. Character
    // 2 is the first character after the opening bracket.
    const CliResult rawLine = RunCli({"--gs1-check", "--batch", "-"}, "(1\x1B"
                                                                      "0)X\n");
    EXPECT_EQ(rawLine.Err, "line 1: Character 2: an application identifier of two to four digits expected in "
                           "brackets, not \"1%1B0\"\n");

    // A batch reports each bad line by its number; empty lines are skipped.
    const CliResult batch =
        RunCli({"--gs1-check", "--batch", "-"},
               "(01)09501101530003\n\n(01)0950110153000A\n(10)\n[01]09501101530003[10]A\r\n");
    EXPECT_EQ(batch.ExitCode, 1);
    EXPECT_EQ(batch.Out, "");
    EXPECT_EQ(batch.Err, "line 3: AI (01) at character 18: a digit expected, not 'A'\n"
                         "line 4: AI (10) at character 4: data expected after the identifier\n");
    // A batch with no bad line exits 0.
    EXPECT_EQ(RunCli({"--gs1-check", "--batch", "-"}, "(01)09501101530003\n").ExitCode, 0);

    // Each of these argument sets is a usage error with exit code 2: no input, both -d and
    // --batch, a symbology, or an output file given with --gs1-check.
    for (const QStringList& args :
         {QStringList{"--gs1-check"}, QStringList{"--gs1-check", "-d", "x", "--batch", "-"},
          QStringList{"--gs1-check", "-s", "EAN-128", "-d", "(10)A"},
          QStringList{"--gs1-check", "-d", "(10)A", "-o", "x.png"}}) {
        const CliResult usage = RunCli(args);
        EXPECT_EQ(usage.ExitCode, 2) << args.join(' ').toStdString();
    }
}
