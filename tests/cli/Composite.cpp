// stavora-cli --composite: the 2D part above the symbol of -s in every output, the kind the
// linear symbology's Link2D row asks for, and the refusals with their messages and exit codes.
#include "CliProcess.h"
#include "tests/support/ZXingReader.h"
#include "tests/support/ZintDump.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include <sstream>

using namespace stavora;
using namespace stavora::test;
using testing::HasSubstr;

TEST(CliComposite, DumpGivesTheReferenceMatrixOfTheKindAskedFor) {
    struct Case {
        QStringList Args;
        int ZintSymbology;
        std::string Primary, Mode;
    };
    const Case cases[] = {
        {{"-s", "EAN-13", "-d", "331234567890"}, 130, "331234567890", "1"},
        {{"-s", "gs1-128", "-d", "(01)03312345678903", "--set", "Link2D=ldCCC"},
         131,
         "[01]03312345678903",
         "3"},
        {{"-s", "GS1 DataBar Limited", "-d", "0331234567890"}, 133, "0331234567890", "1"},
    };
    for (const Case& c : cases) {
        const CliResult ours = RunCli(QStringList(c.Args) << "--composite"
                                                          << "(99)1234-abcd"
                                                          << "--dump");
        ASSERT_EQ(ours.ExitCode, 0) << ours.Err;
        const ZintResult reference =
            ZintDump(c.ZintSymbology, "[99]1234-abcd", {"--primary=" + c.Primary, "--mode=" + c.Mode});
        ASSERT_TRUE(reference.Ran) << reference.Error;
        EXPECT_EQ(PadToNibbles(LinesOf(ours.Out)), reference.Rows) << c.Primary;
    }
}

TEST(CliComposite, APngOfAnEAN13CompositeReadsAsItsGTIN) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("x.png");
    const CliResult ours = RunCli({"-s", "EAN-13", "-d", "331234567890", "--composite", "(99)1234-abcd",
                                   "--set", "Module=3", "--quiet-zones", "20", "-o", file});
    ASSERT_EQ(ours.ExitCode, 0) << ours.Err;
    TBitmap bitmap;
    AssignQImage(bitmap, QImage(file));
    const DecodedSymbol read = ReadBarcode(bitmap);
    ASSERT_TRUE(read.Valid);
    EXPECT_EQ(read.Format, "EAN-13");
    EXPECT_EQ(read.Text, "3312345678903");
}

TEST(CliComposite, ARefusedSymbolLeavesNoFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("x.png");
    const CliResult ours = RunCli(
        {"-s", "UPC-E", "-d", "0123456", "--composite",
         "(91)" + QString(90, '7') + "(92)" + QString(90, '7') + "(93)" + QString(90, '7'), "-o", file});
    EXPECT_EQ(ours.ExitCode, 1);
    EXPECT_THAT(ours.Err, HasSubstr("CC-B at most"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(CliComposite, TheCompositeRowIsTheOptionWithItsTextEscapedAsTheOtherRows) {
    // --composite takes the text as it is; the row, as every text row, reads %XX escapes.
    const CliResult option =
        RunCli({"-s", "EAN-13", "-d", "331234567890", "--composite", "(99)50%OFF", "--dump"});
    ASSERT_EQ(option.ExitCode, 0) << option.Err;
    const CliResult row =
        RunCli({"-s", "EAN-13", "-d", "331234567890", "--set", "Composite=(99)50%25OFF", "--dump"});
    ASSERT_EQ(row.ExitCode, 0) << row.Err;
    EXPECT_EQ(row.Out, option.Out);
    const ZintResult reference = ZintDump(130, "[99]50%OFF", {"--primary=331234567890", "--mode=1"});
    ASSERT_TRUE(reference.Ran) << reference.Error;
    EXPECT_EQ(PadToNibbles(LinesOf(row.Out)), reference.Rows);

    // Listed with the rows of the symbologies that take a 2D part, and only of those.
    EXPECT_THAT(RunCli({"--properties", "-s", "GS1 DataBar Limited"}).Out, HasSubstr("\nComposite "));
    const CliResult code39 = RunCli({"-s", "Code39", "-d", "ABC", "--set", "Composite=(99)12", "--dump"});
    EXPECT_EQ(code39.ExitCode, 2);
    EXPECT_THAT(code39.Err, HasSubstr("Unknown property \"Composite\" for Code39"));
}

TEST(CliComposite, RefusalsSayWhy) {
    struct Case {
        QStringList Args;
        int ExitCode;
        std::string Message;
    };
    const Case cases[] = {
        // A symbology without a composite form: a usage error naming it.
        {{"-s", "Code39", "-d", "ABC", "--composite", "(99)12", "--dump"},
         2,
         "Code39 takes no composite 2D part"},
        // Data the kind asked for cannot hold: the limit.
        {{"-s", "EAN-128", "-d", "(01)03312345678903", "--set", "Link2D=ldCCA", "--composite",
          "(99)" + QString(60, '1'), "--dump"},
         1,
         "The 2D data need 218 bits; with 4 columns CC-A holds at most 197 bits"},
        // A bad element string: the identifier and the position.
        {{"-s", "UPC-A", "-d", "12345678901", "--composite", "(17)261332", "--dump"},
         1,
         "2D data: AI (17) at character 7: month 01 to 12 expected, not 13"},
        {{"-s", "EAN-8", "-d", "1234567", "--composite", "99)12", "--dump"}, 1, "identifiers in brackets"},
        // The linear symbol's own faults come first.
        {{"-s", "EAN-13", "-d", "33123456789A", "--composite", "(99)12", "--dump"},
         1,
         "Invalid character(12): A"},
        {{"--list", "--composite", "(99)12"}, 2, "--list takes no other options"},
    };
    for (const Case& c : cases) {
        const CliResult ours = RunCli(c.Args);
        EXPECT_EQ(ours.ExitCode, c.ExitCode) << c.Args.join(' ').toStdString();
        EXPECT_THAT(ours.Err, HasSubstr(c.Message)) << c.Args.join(' ').toStdString();
        EXPECT_TRUE(ours.Out.empty()) << c.Args.join(' ').toStdString(); // nothing half drawn
    }
}
