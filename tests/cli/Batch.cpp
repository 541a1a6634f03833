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
    const QString input = Folder.filePath("labels.txt");
    QFile file(input);
    // Gives the path only when the file opens and write reports every byte written. Anything else
    // gives an empty string, which callers check before running.
    return file.open(QIODevice::WriteOnly) && file.write(Lines) == Lines.size() ? input : QString();
}

} // namespace

TEST(CliBatch, AThousandLinesWithTwoBadOnesWriteTheOtherNineHundredNinetyEight) {
    QTemporaryDir folder;
    QByteArray lines;
    for (int line = 1; line <= 1000; ++line) {
        if (line == 137)
            lines += "12345X789012\n"; // a letter
        else if (line == 904)
            lines += "1234567890123456\n"; // too long
        else
            lines += QByteArray::number(100000000000LL + line) + "\r\n"; // CR LF is a line end too
    }
    const QString input = WriteInput(folder, lines);
    ASSERT_FALSE(input.isEmpty());
    // The images go into out/, so labels.txt stays out of the entries counted below.
    ASSERT_TRUE(QDir(folder.path()).mkdir("out"));
    const CliResult run =
        RunCli({"-s", "EAN-13", "--batch", input, "-o", folder.filePath("out/label-%05d.png")});
    // Exit code 1 means some lines failed while the others were written. Per-line reports come
    // first, then a summary naming the failed lines in order.
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "line 137: Invalid character(6): X\n"
                       "line 904: Invalid barcode length: 16 (12 or 13 digits)\n"
                       "2 of 1000 lines failed: 137, 904\n");

    const QStringList files = FolderEntries(folder.filePath("out"));
    // 998 is 1000 minus the two refused lines. The numbers 137 and 904 are simply missing, not
    // taken by the next line.
    EXPECT_EQ(files.size(), 998);
    EXPECT_TRUE(files.contains("label-00001.png"));
    EXPECT_TRUE(files.contains("label-01000.png"));
    EXPECT_FALSE(files.contains("label-00137.png"));
    EXPECT_FALSE(files.contains("label-00904.png"));
    // The number is the line's: file 500 holds line 500.
    TBitmap bitmap;
    ASSERT_TRUE(LoadBitmap(folder.filePath("out/label-00500.png"), bitmap));
    const auto [Width, Height] = ComponentSize("EAN-13", {{"Barcode", "100000000500"}});
    EXPECT_EQ(bitmap.Width(), Width);
    EXPECT_EQ(bitmap.Height(), Height);
}

TEST(CliBatch, StandardInputWithTextNamesStaysInTheFolderAndSucceeds) {
    QTemporaryDir folder;
    // Six lines: a slash, a parent path, an empty line, a leading dot, a percent sign, and a
    // repeat of A/B.
    const QByteArray input = "A/B\n../up\n\n.hidden\n50%\nA/B\n";
    // "-" reads the lines from standard input. The relative pattern lands in the working
    // directory, which is the temporary folder.
    const CliResult run =
        RunCli({"-s", "Code-128", "--batch", "-", "-o", "code-{}.svg"}, input, folder.path());
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, ""); // no progress line: standard error is not a terminal
    // The empty line is skipped; the repeated text writes the same file again.
    QStringList files = FolderEntries(folder.path());
    files.sort();
    // {} escapes '/' as %2F, '%' as %25 and a leading '.' as %2E, so "../up" and ".hidden" stay
    // plain names in the folder. The five non-empty lines give four names, because A/B repeats.
    EXPECT_EQ(files,
              (QStringList{"code-%2E.%2Fup.svg", "code-%2Ehidden.svg", "code-50%25.svg", "code-A%2FB.svg"}));
}

TEST(CliBatch, PatternsNameFilesByLineNumberAndText) {
    struct Case {
        std::string Pattern;
        int64_t Number;
        String Text;
        std::string Expected;
    };
    // %d takes printf-style width and flags (%05d pads with zeros, %-4d pads with spaces on the
    // right). In {}, letters, digits, '-', '_' and '.' pass, and other bytes become %XX of their
    // UTF-8. "%%" gives one '%'.
    const Case cases[] = {
        {"label-%05d.png", 42, u"x", "label-00042.png"},
        {"%d.png", 7, u"x", "7.png"},
        {"out/%-4d|.svg", 7, u"x", "out/7   |.svg"},
        {"{}.png", 1, u"AB-12_x.y", "AB-12_x.y.png"},
        {"{}.png", 1, u"a b/c\u00e9", "a%20b%2Fc%C3%A9.png"},
        {"%03d-{}-100%%.png", 5, u"..", "005-%2E.-100%.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TOutputPattern(c.Pattern).FileName(c.Number, c.Text), c.Expected) << c.Pattern;

    // Refused: no placeholder at all, %s, two %d, a float conversion, a three-digit width, and a
    // '%' that begins no conversion.
    for (const std::string bad : {"label.png", "%s.png", "%d-%d.png", "%5.2f.png", "%123d.png", "100%.png"}) {
        EXPECT_THROW(TOutputPattern{bad}, ECliError) << bad;
    }
}

TEST(CliBatch, OnATerminalAProgressLineStaysBelowTheReports) {
    QTemporaryDir folder;
    // RunBatch is called directly so its last argument can say standard error is a terminal. A
    // child process with piped output never gets that.
    TExportSymbol symbol(FindSymbology("EAN-13"), 96);
    symbol.Apply();
    std::ostringstream errors;
    // The empty third line is skipped and left out of the total ("of 3"), yet files still take
    // line numbers, so the last text writes 4.png.
    const bool allWritten =
        RunBatch(symbol, {"123456789012", "12X", "", "210987654321"},
                 TOutputPattern(folder.filePath("%d.png").toStdString()), efPng, {}, errors, true);
    EXPECT_FALSE(allWritten);
    // Each report first clears the progress line; the last progress line is cleared at the end.
    EXPECT_EQ(errors.str(), "\rWriting 1 of 3\r\033[Kline 2: Invalid character(3): X\n"
                            "\rWriting 2 of 3\rWriting 3 of 3\r\033[K"
                            "1 of 3 lines failed: 2\n");
    EXPECT_EQ(FolderEntries(folder.path()), (QStringList{"1.png", "4.png"}));
}

TEST(CliBatch, SeveralJobsWriteTheSameFilesAndReportsAsOne) {
    QTemporaryDir folder;
    QByteArray lines;
    for (int line = 1; line <= 400; ++line) {
        if (line == 3)
            lines += "12345X789012\n"; // a letter
        else if (line == 250)
            lines += "\xff\xfe\n"; // not UTF-8
        else if (line == 251)
            lines += "\n";
        else if (line == 399)
            lines += "1234567890123456\n"; // too long
        else
            lines += QByteArray::number(400000000000LL + line % 37) + "\n"; // texts repeat
    }
    const QString input = WriteInput(folder, lines);
    ASSERT_FALSE(input.isEmpty());
    struct Outcome {
        CliResult Run;
        std::map<QString, QByteArray> Files;
    };
    const auto batch = [&](const QString& Jobs, const QString& Pattern) {
        // Each jobs and pattern pair writes into its own folder, so no run sees another's files.
        const QString out = folder.filePath("out-" + Jobs + "-" + QString::number(qHash(Pattern)));
        QDir().mkpath(out);
        Outcome result{RunCli({"-s", "EAN-13", "--batch", input, "-o", out + "/" + Pattern, "--jobs", Jobs}),
                       {}};
        for (const QString& name : FolderEntries(out)) {
            QFile file(out + "/" + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            // The bytes of each file are kept, so the runs must write identical images, not just
            // the same names.
            result.Files[name] = file.readAll();
        }
        return result;
    };
    // By number, and by text, where repeated texts write one file again and again.
    for (const QString pattern : {"%03d.png", "{}.bmp"}) {
        const Outcome one = batch("1", pattern);
        EXPECT_EQ(one.Run.ExitCode, 1);
        EXPECT_THAT(one.Run.Err, testing::MatchesRegex("line 3: [^\n]*\n"
                                                       "line 250: the line is not UTF-8 text: byte 1 [^\n]*\n"
                                                       "line 399: [^\n]*\n"
                                                       "3 of 399 lines failed: 3, 250, 399\n"));
        // 396 is 400 minus three refused lines and one empty line. With {}, only 37 names exist.
        EXPECT_EQ(one.Files.size(), pattern.startsWith("%") ? 396u : 37u);
        // With 2 and 7 jobs, the exit code, the full error text in line order, and every file's
        // bytes must equal the one-job run. This holds even when many lines write the same {}
        // file.
        for (const QString jobs : {"2", "7"}) {
            const Outcome many = batch(jobs, pattern);
            EXPECT_EQ(many.Run.ExitCode, one.Run.ExitCode) << jobs.toStdString();
            EXPECT_EQ(many.Run.Err, one.Run.Err) << jobs.toStdString();
            EXPECT_TRUE(many.Files == one.Files) << jobs.toStdString() << " jobs, " << pattern.toStdString();
        }
    }

    // --jobs 0, and --jobs without --batch, are usage errors with exit code 2, apart from the 1
    // for failed lines.
    EXPECT_EQ(RunCli({"-s", "EAN-13", "--batch", input, "-o", "x%d.png", "--jobs", "0"}).ExitCode, 2);
    EXPECT_EQ(RunCli({"-s", "EAN-13", "-o", "x.png", "--jobs", "2"}).ExitCode, 2);
}

// A line that is not UTF-8 to its end is refused with the byte where it stops being so; no
// line is shortened into another text.
TEST(CliBatch, LinesThatAreNotUtf8AreRefusedWithTheirFaultyByte) {
    QTemporaryDir folder;
    // The lines are: a two-byte sequence cut at byte 3, a cut three-byte sequence, OK, and 0xFF.
    // Bytes are counted within each line, from 1.
    const QString input = WriteInput(folder, "AB\xc3\n\xe2\x82\nOK\n\xff\n");
    ASSERT_FALSE(input.isEmpty());
    ASSERT_TRUE(QDir(folder.path()).mkdir("u"));
    const CliResult run = RunCli({"-s", "Code-128", "--batch", input, "-o", folder.filePath("u/{}-%d.png")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "line 1: the line is not UTF-8 text: byte 3 (0xC3) begins a sequence the text ends in "
                       "the middle of\n"
                       "line 2: the line is not UTF-8 text: byte 1 (0xE2) begins a sequence the text ends in "
                       "the middle of\n"
                       "line 4: the line is not UTF-8 text: byte 1 (0xFF) never begins a UTF-8 sequence\n"
                       "3 of 4 lines failed: 1, 2, 4\n");
    EXPECT_EQ(FolderEntries(folder.filePath("u")), QStringList{"OK-3.png"});
}

// A line whose symbol its standard does not allow (bars too low for its length) is written
// with a warning; --strict leaves it out and fails it, with one job or several.
TEST(CliBatch, WarnedLinesAreWrittenUnlessStrict) {
    // At Height 40, the long text makes a Code39 symbol long enough that 40 falls under 15% of its
    // length. A1 and B2 stay short enough to pass.
    const QByteArray lines = "A1\nLONG-TEXT-MAKES-A-LONG-SYMBOL\nB2\n";
    const std::string warning = "line 2: warning: Height 40 is lower than the 15% of the symbol's length";
    for (const bool strict : {false, true}) {
        for (const char* jobs : {"1", "3"}) {
            SCOPED_TRACE(std::string(strict ? "strict, " : "") + jobs + " jobs");
            QTemporaryDir folder;
            const QString input = WriteInput(folder, lines);
            QStringList args = {"-s",  "Code39", "--set", "Height=40", "--batch",
                                input, "--jobs", jobs,    "-o",        folder.filePath("%d.png")};
            if (strict) args << "--strict";
            const CliResult run = RunCli(args);
            EXPECT_THAT(run.Err, testing::StartsWith(warning));
            // The short lines raise neither warnings nor failures, in either mode.
            EXPECT_EQ(run.Err.find("line 1"), std::string::npos);
            EXPECT_EQ(run.Err.find("line 3"), std::string::npos);
            const QStringList written = FolderEntries(folder.path()).filter(".png");
            if (strict) {
                EXPECT_EQ(run.ExitCode, 1);
                EXPECT_THAT(run.Err,
                            testing::EndsWith("line 2: not written (--strict)\n1 of 3 lines failed: 2\n"));
                EXPECT_EQ(written, (QStringList{"1.png", "3.png"}));
            } else {
                EXPECT_EQ(run.ExitCode, 0);
                EXPECT_EQ(written, (QStringList{"1.png", "2.png", "3.png"}));
            }
        }
    }
}
