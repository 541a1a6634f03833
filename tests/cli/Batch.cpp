// stavora-cli --batch: one file per line, bad lines reported by number and skipped, and
// file names made from patterns.
#include "CliProcess.h"

#include "cli/pBatch.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <map>
#include <sstream>

using namespace stavora;
using namespace stavora::test;

namespace {

// The batch's input file in Folder; "" when it cannot be written.
QString WriteInput(const QTemporaryDir& Folder, const QByteArray& Lines) {
    const QString Input = Folder.filePath("labels.txt");
    QFile File(Input);
    return File.open(QIODevice::WriteOnly) && File.write(Lines) == Lines.size() ? Input : QString();
}

} // namespace

TEST(CliBatch, AThousandLinesWithTwoBadOnesWriteTheOtherNineHundredNinetyEight) {
    QTemporaryDir Folder;
    QByteArray Lines;
    for (int Line = 1; Line <= 1000; ++Line) {
        if (Line == 137)
            Lines += "12345X789012\n"; // a letter
        else if (Line == 904)
            Lines += "1234567890123456\n"; // too long
        else
            Lines += QByteArray::number(100000000000LL + Line) + "\r\n"; // CR LF is a line end too
    }
    const QString Input = WriteInput(Folder, Lines);
    ASSERT_FALSE(Input.isEmpty());
    ASSERT_TRUE(QDir(Folder.path()).mkdir("out"));
    const CliResult Run =
        RunCli({"-s", "EAN-13", "--batch", Input, "-o", Folder.filePath("out/label-%05d.png")});
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_EQ(Run.Err, "line 137: Invalid character(6): X\n"
                       "line 904: Invalid barcode length: 16 (12 or 13 digits)\n"
                       "2 of 1000 lines failed: 137, 904\n");

    const QStringList Files = FolderEntries(Folder.filePath("out"));
    EXPECT_EQ(Files.size(), 998);
    EXPECT_TRUE(Files.contains("label-00001.png"));
    EXPECT_TRUE(Files.contains("label-01000.png"));
    EXPECT_FALSE(Files.contains("label-00137.png"));
    EXPECT_FALSE(Files.contains("label-00904.png"));
    // The number is the line's: file 500 holds line 500.
    TBitmap Bitmap;
    ASSERT_TRUE(LoadBitmap(Folder.filePath("out/label-00500.png"), Bitmap));
    const auto [Width, Height] = ComponentSize("EAN-13", {{"Barcode", "100000000500"}});
    EXPECT_EQ(Bitmap.Width(), Width);
    EXPECT_EQ(Bitmap.Height(), Height);
}

TEST(CliBatch, StandardInputWithTextNamesStaysInTheFolderAndSucceeds) {
    QTemporaryDir Folder;
    const QByteArray Input = "A/B\n../up\n\n.hidden\n50%\nA/B\n";
    const CliResult Run =
        RunCli({"-s", "Code-128", "--batch", "-", "-o", "code-{}.svg"}, Input, Folder.path());
    EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
    EXPECT_EQ(Run.Err, ""); // no progress line: standard error is not a terminal
    // The empty line is skipped; the repeated text writes the same file again.
    QStringList Files = FolderEntries(Folder.path());
    Files.sort();
    EXPECT_EQ(Files,
              (QStringList{"code-%2E.%2Fup.svg", "code-%2Ehidden.svg", "code-50%25.svg", "code-A%2FB.svg"}));
}

TEST(CliBatch, PatternsNameFilesByLineNumberAndText) {
    struct Case {
        std::string Pattern;
        int64_t Number;
        String Text;
        std::string Expected;
    };
    const Case Cases[] = {
        {"label-%05d.png", 42, u"x", "label-00042.png"},
        {"%d.png", 7, u"x", "7.png"},
        {"out/%-4d|.svg", 7, u"x", "out/7   |.svg"},
        {"{}.png", 1, u"AB-12_x.y", "AB-12_x.y.png"},
        {"{}.png", 1, u"a b/c\u00e9", "a%20b%2Fc%C3%A9.png"},
        {"%03d-{}-100%%.png", 5, u"..", "005-%2E.-100%.png"},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(TOutputPattern(c.Pattern).FileName(c.Number, c.Text), c.Expected) << c.Pattern;

    for (const std::string Bad : {"label.png", "%s.png", "%d-%d.png", "%5.2f.png", "%123d.png", "100%.png"}) {
        EXPECT_THROW(TOutputPattern{Bad}, ECliError) << Bad;
    }
}

TEST(CliBatch, OnATerminalAProgressLineStaysBelowTheReports) {
    QTemporaryDir Folder;
    TExportSymbol Symbol(FindSymbology("EAN-13"), 96);
    Symbol.Apply();
    std::ostringstream Errors;
    const bool AllWritten =
        RunBatch(Symbol, {"123456789012", "12X", "", "210987654321"},
                 TOutputPattern(Folder.filePath("%d.png").toStdString()), efPng, {}, Errors, true);
    EXPECT_FALSE(AllWritten);
    // Each report first clears the progress line; the last progress line is cleared at the end.
    EXPECT_EQ(Errors.str(), "\rWriting 1 of 3\r\033[Kline 2: Invalid character(3): X\n"
                            "\rWriting 2 of 3\rWriting 3 of 3\r\033[K"
                            "1 of 3 lines failed: 2\n");
    EXPECT_EQ(FolderEntries(Folder.path()), (QStringList{"1.png", "4.png"}));
}

TEST(CliBatch, SeveralJobsWriteTheSameFilesAndReportsAsOne) {
    QTemporaryDir Folder;
    QByteArray Lines;
    for (int Line = 1; Line <= 400; ++Line) {
        if (Line == 3)
            Lines += "12345X789012\n"; // a letter
        else if (Line == 250)
            Lines += "\xff\xfe\n"; // not UTF-8
        else if (Line == 251)
            Lines += "\n";
        else if (Line == 399)
            Lines += "1234567890123456\n"; // too long
        else
            Lines += QByteArray::number(400000000000LL + Line % 37) + "\n"; // texts repeat
    }
    const QString Input = WriteInput(Folder, Lines);
    ASSERT_FALSE(Input.isEmpty());
    struct Outcome {
        CliResult Run;
        std::map<QString, QByteArray> Files;
    };
    const auto Batch = [&](const QString& Jobs, const QString& Pattern) {
        const QString Out = Folder.filePath("out-" + Jobs + "-" + QString::number(qHash(Pattern)));
        QDir().mkpath(Out);
        Outcome Result{RunCli({"-s", "EAN-13", "--batch", Input, "-o", Out + "/" + Pattern, "--jobs", Jobs}),
                       {}};
        for (const QString& Name : FolderEntries(Out)) {
            QFile File(Out + "/" + Name);
            EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Name.toStdString();
            Result.Files[Name] = File.readAll();
        }
        return Result;
    };
    // By number, and by text, where repeated texts write one file again and again.
    for (const QString Pattern : {"%03d.png", "{}.bmp"}) {
        const Outcome One = Batch("1", Pattern);
        EXPECT_EQ(One.Run.ExitCode, 1);
        EXPECT_THAT(One.Run.Err, testing::MatchesRegex("line 3: [^\n]*\n"
                                                       "line 250: the line is not UTF-8 text: byte 1 [^\n]*\n"
                                                       "line 399: [^\n]*\n"
                                                       "3 of 399 lines failed: 3, 250, 399\n"));
        EXPECT_EQ(One.Files.size(), Pattern.startsWith("%") ? 396u : 37u);
        for (const QString Jobs : {"2", "7"}) {
            const Outcome Many = Batch(Jobs, Pattern);
            EXPECT_EQ(Many.Run.ExitCode, One.Run.ExitCode) << Jobs.toStdString();
            EXPECT_EQ(Many.Run.Err, One.Run.Err) << Jobs.toStdString();
            EXPECT_TRUE(Many.Files == One.Files) << Jobs.toStdString() << " jobs, " << Pattern.toStdString();
        }
    }

    EXPECT_EQ(RunCli({"-s", "EAN-13", "--batch", Input, "-o", "x%d.png", "--jobs", "0"}).ExitCode, 2);
    EXPECT_EQ(RunCli({"-s", "EAN-13", "-o", "x.png", "--jobs", "2"}).ExitCode, 2);
}

// A line that is not UTF-8 to its end is refused with the byte where it stops being so; no
// line is shortened into another text.
TEST(CliBatch, LinesThatAreNotUtf8AreRefusedWithTheirFaultyByte) {
    QTemporaryDir Folder;
    const QString Input = WriteInput(Folder, "AB\xc3\n\xe2\x82\nOK\n\xff\n");
    ASSERT_FALSE(Input.isEmpty());
    ASSERT_TRUE(QDir(Folder.path()).mkdir("u"));
    const CliResult Run = RunCli({"-s", "Code-128", "--batch", Input, "-o", Folder.filePath("u/{}-%d.png")});
    EXPECT_EQ(Run.ExitCode, 1);
    EXPECT_EQ(Run.Err, "line 1: the line is not UTF-8 text: byte 3 (0xC3) begins a sequence the text ends in "
                       "the middle of\n"
                       "line 2: the line is not UTF-8 text: byte 1 (0xE2) begins a sequence the text ends in "
                       "the middle of\n"
                       "line 4: the line is not UTF-8 text: byte 1 (0xFF) never begins a UTF-8 sequence\n"
                       "3 of 4 lines failed: 1, 2, 4\n");
    EXPECT_EQ(FolderEntries(Folder.filePath("u")), QStringList{"OK-3.png"});
}

// A line whose symbol its standard does not allow (bars too low for its length) is written
// with a warning; --strict leaves it out and fails it, with one job or several.
TEST(CliBatch, WarnedLinesAreWrittenUnlessStrict) {
    const QByteArray Lines = "A1\nLONG-TEXT-MAKES-A-LONG-SYMBOL\nB2\n";
    const std::string Warning = "line 2: warning: Height 40 is lower than the 15% of the symbol's length";
    for (const bool Strict : {false, true}) {
        for (const char* Jobs : {"1", "3"}) {
            SCOPED_TRACE(std::string(Strict ? "strict, " : "") + Jobs + " jobs");
            QTemporaryDir Folder;
            const QString Input = WriteInput(Folder, Lines);
            QStringList Args = {"-s",  "Code39", "--set", "Height=40", "--batch",
                                Input, "--jobs", Jobs,    "-o",        Folder.filePath("%d.png")};
            if (Strict) Args << "--strict";
            const CliResult Run = RunCli(Args);
            EXPECT_THAT(Run.Err, testing::StartsWith(Warning));
            EXPECT_EQ(Run.Err.find("line 1"), std::string::npos);
            EXPECT_EQ(Run.Err.find("line 3"), std::string::npos);
            const QStringList Written = FolderEntries(Folder.path()).filter(".png");
            if (Strict) {
                EXPECT_EQ(Run.ExitCode, 1);
                EXPECT_THAT(Run.Err,
                            testing::EndsWith("line 2: not written (--strict)\n1 of 3 lines failed: 2\n"));
                EXPECT_EQ(Written, (QStringList{"1.png", "3.png"}));
            } else {
                EXPECT_EQ(Run.ExitCode, 0);
                EXPECT_EQ(Written, (QStringList{"1.png", "2.png", "3.png"}));
            }
        }
    }
}
