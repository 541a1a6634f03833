// GS1 element strings in brackets from the command line: EAN-128 refuses a faulty text with
// the fault named, --gs1-check checks texts without drawing, and the written symbol reads
// back as GS1 data.
#include "CliProcess.h"
#include "tests/support/ZXingReader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace stavora;
using namespace stavora::test;

TEST(CliGS1, EAN128RefusesAFaultyBracketedTextWithItsMessage) {
    QTemporaryDir Folder;
    struct Case {
        QString Text;
        std::string Message;
    };
    const Case Cases[] = {
        {"(01)09501101530004(10)A", "AI (01) at character 18: check digit '3' expected, not '4'"},
        {"(01)09501101530003(23)1", "AI (23) at character 20: unknown application identifier"},
        {"[10]ABCDEFGHIJKLMNOPQRSTU", "AI (10) at character 25: at most 20 characters expected, 21 found"},
        {"(01)09501101530003(10", "Character 19: the bracket opened here is not closed"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Message);
        const CliResult Run = RunCli({"-s", "EAN-128", "-d", c.Text, "-o", Folder.filePath("label.png")});
        EXPECT_EQ(Run.ExitCode, 1);
        EXPECT_EQ(Run.Err, c.Message + "\n");
        EXPECT_EQ(FolderEntries(Folder.path()), QStringList{});
        const CliResult Encoded = RunCli({"-s", "EAN-128", "-d", c.Text, "--encoded"});
        EXPECT_EQ(Encoded.ExitCode, 1);
        EXPECT_EQ(Encoded.Err, c.Message + "\n");
    }
    // A raw text is reported as before.
    const CliResult Raw = RunCli({"-s", "EAN-128", "-d", "AB\\x", "--encoded"});
    EXPECT_EQ(Raw.ExitCode, 1);
    EXPECT_EQ(Raw.Err, "Invalid character(4): x\n");
}

TEST(CliGS1, BracketedTextIsWrittenAsGS1DataAndShownAsPrinted) {
    QTemporaryDir Folder;
    const QString Label = Folder.filePath("label.png");
    const CliResult Run = RunCli({"-s", "EAN-128", "-d", "[01]09501101530003[10]AB-123[21]7", "-o", Label});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    TBitmap Bitmap;
    ASSERT_TRUE(LoadBitmap(Label, Bitmap, 20));
    const DecodedSymbol Read = ReadBarcode(Bitmap);
    ASSERT_TRUE(Read.Valid);
    EXPECT_EQ(Read.Text, "0109501101530003"
                         "10AB-123\x1D"
                         "217");

    const CliResult Encoded = RunCli({"-s", "EAN-128", "-d", "[01]09501101530003[10]AB-123", "--encoded"});
    EXPECT_EQ(Encoded.ExitCode, 0);
    EXPECT_EQ(Encoded.Out.substr(0, Encoded.Out.find('\n')), "FullEncoded: (01)09501101530003(10)AB-123");
    // Raw on request: the brackets are data and the GS1 digit over the whole text is appended.
    const CliResult Raw = RunCli(
        {"-s", "EAN-128", "-d", "(10)7", "--set", "DataSyntax=dsRaw", "--set", "CheckStart=1", "--encoded"});
    EXPECT_EQ(Raw.ExitCode, 0) << Raw.Err;
    EXPECT_EQ(Raw.Out.substr(0, Raw.Out.find('\n')), "FullEncoded: (10)79");
}

TEST(CliGS1, CheckOptionJudgesTextsWithoutDrawing) {
    const CliResult Good = RunCli({"--gs1-check", "-d", "[01]09501101530003[17]140700[10]AB-123"});
    EXPECT_EQ(Good.ExitCode, 0);
    EXPECT_EQ(Good.Out, "GS1: (01)09501101530003(17)140700(10)AB-123\n");
    EXPECT_EQ(Good.Err, "");

    const CliResult Bad = RunCli({"--gs1-check", "-d", "(17)141304"});
    EXPECT_EQ(Bad.ExitCode, 1);
    EXPECT_EQ(Bad.Out, "");
    EXPECT_EQ(Bad.Err, "AI (17) at character 7: month 01 to 12 expected, not 13\n");

    // Control characters in the text are shown escaped, whether typed as %XX or read raw.
    const CliResult Escaped = RunCli({"--gs1-check", "-d", "(10)%1B[31mX"});
    EXPECT_EQ(Escaped.Err, "AI (10) at character 5: a character of GS1 set 82 expected, not '%1B'\n");
    const CliResult RawLine = RunCli({"--gs1-check", "--batch", "-"}, "(1\x1B"
                                                                      "0)X\n");
    EXPECT_EQ(RawLine.Err, "line 1: Character 2: an application identifier of two to four digits expected in "
                           "brackets, not \"1%1B0\"\n");

    // A batch reports each bad line by its number; empty lines are skipped.
    const CliResult Batch =
        RunCli({"--gs1-check", "--batch", "-"},
               "(01)09501101530003\n\n(01)0950110153000A\n(10)\n[01]09501101530003[10]A\r\n");
    EXPECT_EQ(Batch.ExitCode, 1);
    EXPECT_EQ(Batch.Out, "");
    EXPECT_EQ(Batch.Err, "line 3: AI (01) at character 18: a digit expected, not 'A'\n"
                         "line 4: AI (10) at character 4: data expected after the identifier\n");
    EXPECT_EQ(RunCli({"--gs1-check", "--batch", "-"}, "(01)09501101530003\n").ExitCode, 0);

    for (const QStringList& Args :
         {QStringList{"--gs1-check"}, QStringList{"--gs1-check", "-d", "x", "--batch", "-"},
          QStringList{"--gs1-check", "-s", "EAN-128", "-d", "(10)A"},
          QStringList{"--gs1-check", "-d", "(10)A", "-o", "x.png"}}) {
        const CliResult Usage = RunCli(Args);
        EXPECT_EQ(Usage.ExitCode, 2) << Args.join(' ').toStdString();
    }
}
