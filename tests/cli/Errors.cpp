// stavora-cli failures: the window's messages for invalid barcodes, errors that name the
// property or the path, the exit codes, and never a file (or a left-over) behind.
#include "CliProcess.h"
#include "export/pPendingFile.h"
#include "export/pSymbol.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>

#include <csignal>
#include <iterator>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace stavora::test;
using testing::HasSubstr;

namespace {

bool WriteFile(const QString& FileName, const QByteArray& Bytes) {
    QFile file(FileName);
    return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size();
}

QByteArray ReadFile(const QString& FileName) {
    QFile file(FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(CliErrors, InvalidBarcodesGiveTheWindowsMessagesAndLeaveNoFile) {
    struct Case {
        QString Symbology, Text, Extension;
        std::string Message;
        QStringList Options = {};
    };
    const Case cases[] = {
        {"EAN-13", "12345A789012", "png", "Invalid character(6): A"},
        {"EAN-13", "12345678901234", "svg", "Invalid barcode length: 14 (12 or 13 digits)"},
        {"EAN-13", "5901234123458", "png", "Invalid character(13): 8 (check digit 7 expected)"},
        {"UPC-A",
         "03600029145",
         "png",
         "Invalid barcode length: 11 (12 digits)",
         {"--set", "AutoCheckDigit=False"}},
        {"Code39", "AB\tC", "pdf", "Invalid character(3): %09"},
        // A font no engine draws is refused, not drawn as empty boxes.
        {"Code-128",
         "AB",
         "svg",
         "Symbol too large: font size 20000 px (limit 16384 px)",
         {"--dpi", "72", "--set", "DisplayText=dtBarcode", "--set", "TextFont=\"DejaVu Sans\", 20000"}},
        {"Code25Interleaved", "12x4", "bmp", "Invalid character(3): x"},
        // A character without a byte is invalid, not encoded as '?'.
        {"Code-128", QString::fromUtf8("AB\xC4\x80"), "png", "Invalid character(3): \xC4\x80"},
        {"EAN-128", QString::fromUtf8("AB\xE2\x84\xA2\xC4\x80"), "png", "Invalid character(4): \xC4\x80"},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        const CliResult run =
            RunCli(QStringList{"-s", c.Symbology, "-d", c.Text, "-o", folder.filePath("out." + c.Extension)} +
                   c.Options);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Err, c.Message + "\n");
        EXPECT_EQ(FolderEntries(folder.path()), QStringList{});
    }
    // --encoded says the same, and prints nothing on standard output.
    const CliResult encoded = RunCli({"-s", "EAN-13", "-d", "12345A789012", "--encoded"});
    EXPECT_EQ(encoded.ExitCode, 1);
    EXPECT_EQ(encoded.Err, "Invalid character(6): A\n");
    EXPECT_EQ(encoded.Out, "");
}

// An empty text is no symbol in any symbology: the invalid length, exit status 1, no file,
// and --encoded prints no empty pattern.
TEST(CliErrors, AnEmptyTextIsAnInvalidLengthInEverySymbology) {
    QTemporaryDir folder;
    for (const std::string& name : stavora::TSymbol::Symbologies()) {
        if (!stavora::TSymbol(name).HasProperty("Barcode")) continue; // its text comes from rows of its own
        SCOPED_TRACE(name);
        const QString symbology = QString::fromStdString(name);
        const CliResult written = RunCli({"-s", symbology, "-d", "", "-o", folder.filePath("empty.png")});
        EXPECT_EQ(written.ExitCode, 1);
        EXPECT_THAT(written.Err, testing::StartsWith("Invalid barcode length: 0"));
        EXPECT_EQ(FolderEntries(folder.path()), QStringList{});
        const CliResult encoded = RunCli({"-s", symbology, "-d", "", "--encoded"});
        EXPECT_EQ(encoded.ExitCode, 1);
        EXPECT_THAT(encoded.Err, testing::StartsWith("Invalid barcode length: 0"));
        EXPECT_EQ(encoded.Out, "");
    }
}

TEST(CliErrors, AFailedExportLeavesAnExistingFileAsItWas) {
    QTemporaryDir folder;
    const QString target = folder.filePath("label.png");
    ASSERT_TRUE(WriteFile(target, "previous label"));
    const CliResult run = RunCli({"-s", "EAN-13", "-d", "1234", "--set", "Module=abc", "-o", target});
    EXPECT_EQ(run.ExitCode, 2);
    const CliResult invalid = RunCli({"-s", "EAN-13", "-d", "12345A789012", "-o", target});
    EXPECT_EQ(invalid.ExitCode, 1);
    EXPECT_EQ(ReadFile(target), "previous label");
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{"label.png"});
    // A valid run replaces it whole.
    ASSERT_EQ(RunCli({"-s", "EAN-13", "-o", target}).ExitCode, 0);
    EXPECT_TRUE(ReadFile(target).startsWith("\x89PNG"));
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{"label.png"});
}

TEST(CliErrors, UnwritableOutputsNameThePathAndTheReason) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("closed"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.png"));
    const bool root = ::geteuid() == 0; // permissions do not stop root
    ASSERT_EQ(::chmod(QFile::encodeName(folder.filePath("closed")).constData(), 0555), 0);

    struct Case {
        QString Output;
        std::string Reason;
        bool Applies;
    };
    const Case cases[] = {
        {folder.filePath("missing/label.png"), "No such file or directory", true},
        {folder.filePath("missing/label.pdf"), "No such file or directory", true},
        {folder.filePath("taken.png"), "Is a directory", true},
        {folder.filePath("closed/label.svg"), "Permission denied", !root},
    };
    for (const Case& c : cases) {
        if (!c.Applies) continue;
        SCOPED_TRACE(c.Output.toStdString());
        const CliResult run = RunCli({"-s", "Code39", "-o", c.Output});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Err, "Cannot write " + c.Output.toStdString() + ": " + c.Reason + "\n");
    }
    EXPECT_EQ(FolderEntries(folder.path()), (QStringList{"closed", "taken.png"}));
    EXPECT_EQ(FolderEntries(folder.filePath("closed")), QStringList{});
    EXPECT_EQ(FolderEntries(folder.filePath("taken.png")), QStringList{});
    ::chmod(QFile::encodeName(folder.filePath("closed")).constData(), 0755);
}

TEST(CliErrors, WrongInvocationsExitWithTwoAndSayWhatIsWrong) {
    struct Case {
        QStringList Args;
        std::string Message;
    };
    const Case cases[] = {
        {{"-s", "eam13", "-o", "x.png"}, "Unknown symbology \"eam13\". Close names: EAN-13"},
        {{"-s", "Kode39", "-o", "x.png"}, "Close names: Code39"},
        {{"-s", "Nothing", "-o", "x.png"}, "stavora-cli --list shows every name"},
        {{"-s", "Code39", "--set", "Modul=2", "-o", "x.png"}, "Unknown property \"Modul\" for Code39"},
        {{"-s", "Code39", "--set", "StartCode=A", "-o", "x.png"},
         "Unknown property \"StartCode\" for Code39"},
        {{"-s", "Code39", "--set", "Module=abc", "-o", "x.png"}, "Invalid property: Module: abc"},
        {{"-s", "Code39", "--set", "Module=100", "-o", "x.png"},
         "Invalid property: Module: 100 (outside 1 to 99)"},
        {{"-s", "Code39", "--set", "Module=", "-o", "x.png"}, "Invalid property: Module:"},
        {{"-s", "Code39", "--set", "Ratio=11", "-o", "x.png"}, "Invalid property: Ratio: 11"},
        {{"-s", "Code39", "--set", "BarColor=clPurpleish", "-o", "x.png"},
         "Invalid property: BarColor: clPurpleish"},
        {{"-s", "Code39", "--set", "Orientation=sideways", "-o", "x.png"},
         "Invalid property: Orientation: sideways"},
        {{"-s", "Code39", "--set", "Stretch=maybe", "-o", "x.png"}, "Invalid property: Stretch: maybe"},
        {{"-s", "Code39", "--set", "TextFont=Tahoma, big", "-o", "x.png"},
         "Invalid property: TextFont: Tahoma, big"},
        {{"-s", "Codabar", "--set", "StartCode=X", "-o", "x.png"}, "Invalid property: StartCode: X"},
        {{"-s", "PharmacodeOneTrack", "--set", "BarColors=clRed,nope", "-o", "x.png"},
         "Invalid property: BarColors: clRed,nope"},
        {{"-s", "Code39", "-o", "x.gif"}, "must end in .png, .bmp, .svg, .pdf or .eps"},
        {{"-s", "Code39"}, "-o FILE"},
        {{"-o", "x.png"}, "-s NAME"},
        {{"-s", "Code39", "--dpi", "0", "-o", "x.png"}, "--dpi takes an integer"},
        {{"-s", "Code39", "--print-params", "1,2,3", "-o", "x.pdf"}, "--print-params takes six values"},
        {{"-s", "Code39", "--print-params", "1,2,0.2,40,30,0", "-o", "x.png"},
         "applies to .pdf and .eps output only"},
        {{"-s", "Code39", "--frobnicate"}, "Unknown option --frobnicate"},
        // Text of the user's in a message never reaches the terminal as control characters.
        {{"-s", "Code39", "--frob\x1B[2J"}, "Unknown option --frob%1B[2J"},
        {{"-s", "Code39", "-d", "AB", "--set", "Module=\x1B[31m", "-o", "x.png"},
         "Invalid property: Module: %1B[31m"},
        {{"-s", "Code39", "--batch", "-", "-d", "X", "-o", "%d.png"}, "leave out -d"},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        const CliResult run = RunCli(c.Args, {}, folder.path());
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_THAT(run.Err, HasSubstr(c.Message));
        EXPECT_EQ(run.Out, "");
    }
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{});
}

TEST(CliErrors, SymbologiesWithoutABarcodeRowTakeNoText) {
    // FIM, Patch Code and OneCode show no Barcode row.
    const stavora::TCatalogueEntry* row = stavora::FindCatalogueRow(u"FIM");
    if (!row || !stavora::IsBarcodeClassRegistered(row->ClassType)) GTEST_SKIP() << "FIM is not built yet";
    QTemporaryDir folder;
    const CliResult text = RunCli({"-s", "FIM", "-d", "A", "-o", "fim.png"}, {}, folder.path());
    EXPECT_EQ(text.ExitCode, 2);
    EXPECT_THAT(text.Err, HasSubstr("FIM takes no barcode text"));
    const CliResult batch = RunCli({"-s", "FIM", "--batch", "-", "-o", "%d.png"}, "A\n", folder.path());
    EXPECT_EQ(batch.ExitCode, 2);
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{});
    // Its own rows still apply.
    EXPECT_EQ(RunCli({"-s", "FIM", "--set", "FIMType=C", "-o", "fim.png"}, {}, folder.path()).ExitCode, 0);
}

// Sizes inside the rows' ranges that once ran for many seconds and gigabytes: each is now
// refused before anything is allocated, with the size in the message, and nothing is left.
TEST(CliErrors, OversizedSymbolsAreRefusedWithTheirSize) {
    struct Case {
        QStringList Args;
        std::string Message;
    };
    const Case cases[] = {
        {{"-s", "RM4SCC", "--set", "Module=99", "--set", "Height=1280", "--set", "Stretch=True", "-o",
          "x.png"},
         "Symbol too large: "},
        {{"-s", "ITF-6", "--set", "Module=50", "--set", "Height=1280", "-o", "x.png"}, "Symbol too large: "},
        {{"-s", "ITF-6", "--set", "Module=50", "--set", "Height=1280", "-o", "x.bmp"},
         "(limit 32 megapixels)"},
        {{"-s", "BC412", "-d", QString(2000, 'A'), "--set", "Module=20", "-o", "x.png"},
         "Symbol too large: "},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args.join(' ').left(120).toStdString());
        const CliResult run = RunCli(c.Args, {}, folder.path());
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_THAT(run.Err, HasSubstr(c.Message));
        EXPECT_EQ(FolderEntries(folder.path()), QStringList{});
    }
}

// The print parameters of the first reports: the window's ranges refuse them here too.
TEST(CliErrors, PrintParametersOutsideTheWindowsRangesAreRefused) {
    struct Case {
        QStringList Args;
        std::string Message;
    };
    const Case cases[] = {
        {{"-s", "EAN-13", "--print-params", "142194.9620,-884886.972,602802.972948,953862.79,-205809.90,-684",
          "-o", "x.pdf"},
         "--print-params: Print parameter Left must be from 0 to 200, not 142194.962"},
        {{"-s", "EAN-8", "--print-params", "20,0.2,-1e6,1e6,0.2,-2147483648", "-o", "x.pdf"},
         "--print-params: Print parameter Module must be from 0.01 to 10, not -1000000"},
        {{"-s", "EAN-8", "--print-params", "20,20,0.2,40,30,-2147483648", "-o", "x.pdf"},
         "Print parameter Angle (degree) must be an integer from -360 to 360, not -2147483648"},
        {{"-s", "EAN-8", "--print-params", "20,20,0.2,0.5,30,0", "-o", "x.pdf"},
         "Print parameter Width must be from 1 to 100 (or 0), not 0.5"},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        const CliResult run = RunCli(c.Args, {}, folder.path());
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_THAT(run.Err, HasSubstr(c.Message));
        EXPECT_EQ(FolderEntries(folder.path()), QStringList{});
    }
    // The edges of the ranges print, and Width 0 leaves the width to the module.
    const CliResult edges =
        RunCli({"-s", "EAN-8", "--print-params", "0,200,10,0,0,-360", "-o", folder.filePath("edge.pdf")});
    EXPECT_EQ(edges.ExitCode, 0) << edges.Err;
}

// A run ended by a signal while its file is pending removes the temporary file on its way out.
TEST(CliErrors, ASignalDuringAnExportLeavesNothingBehind) {
    QTemporaryDir folder;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const std::string target = folder.filePath("label.pdf").toStdString();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            stavora::TPendingFile file(target);
            std::string error;
            if (!file.Create(error) || !file.Write("half a PDF", error)) ::_exit(3);
            std::raise(signal);
            ::_exit(4); // not reached: the signal ends the process
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        EXPECT_EQ(FolderEntries(folder.path()), QStringList{});
    }
    // While pending, the temporary file is hidden and ends in .partial.
    stavora::TPendingFile file(folder.filePath("label.png").toStdString());
    std::string error;
    ASSERT_TRUE(file.Create(error)) << error;
    EXPECT_THAT(file.TemporaryPath(), testing::MatchesRegex(".*/\\.label\\.png\\.[A-Za-z0-9]{6}\\.partial"));
}

// The real program in a batch, signalled at random moments while its jobs write files: no
// run leaves a temporary file, whatever the number of jobs and whichever ending signal.
TEST(CliErrors, ASignalDuringABatchOfSeveralJobsLeavesNoTemporaryFile) {
    QTemporaryDir folder;
    QByteArray lines;
    for (int i = 1; i <= 20000; ++i)
        lines += "STV-" + QByteArray::number(i) + "\n";
    const QString input = folder.filePath("in.txt");
    {
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(lines), lines.size());
    }
    const int signalList[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
    std::mt19937 random(20260613);
    int run = 0;
    for (const char* jobs : {"1", "2", "8"})
        for (int repeat = 0; repeat < 25; ++repeat, ++run) {
            const int signal = signalList[size_t(run) % std::size(signalList)];
            SCOPED_TRACE(std::string("--jobs ") + jobs + ", signal " + std::to_string(signal));
            const QString output = folder.filePath("out" + QString::number(run));
            ASSERT_TRUE(QDir().mkpath(output));
            QProcess process;
            process.start(QStringLiteral(STAVORA_CLI),
                          {"-s", "Code-128", "--batch", input, "--jobs", jobs, "-o", output + "/l-%05d.png"});
            ASSERT_TRUE(process.waitForStarted(30000));
            // Once files are being written, at a random moment among them.
            for (int waited = 0; waited < 10000 && FolderEntries(output).size() < 2; waited += 5)
                QThread::msleep(5);
            QThread::msleep(std::uniform_int_distribution<unsigned long>(0, 40)(random));
            ::kill(pid_t(process.processId()), signal);
            ASSERT_TRUE(process.waitForFinished(60000));
            EXPECT_EQ(FolderEntries(output).filter(".partial"), QStringList{});
        }
}

// A file beyond the size limit (a full quota) fails like any unwritable file: a message,
// status 1 and no temporary file, instead of the run ended by SIGXFSZ.
TEST(CliErrors, AFileBeyondTheFileSizeLimitFailsAndLeavesNothing) {
    QTemporaryDir folder;
    const std::string output = folder.filePath("big.svg").toStdString();
    const std::string text(3000, 'A');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const struct rlimit limit { 4096, 4096 };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::execl(STAVORA_CLI, STAVORA_CLI, "-s", "Code-128", "-d", text.c_str(), "--set", "Module=3", "-o",
                output.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{});
}

// Any name the file system takes is a target: the temporary name beside it keeps within the
// longest name, hidden and ending in .partial all the same.
TEST(CliErrors, TheLongestFileNameIsWritten) {
    QTemporaryDir folder;
    for (const QString& name : {QString(251, 'a') + ".png", QString(124, QChar(0x00E9)) + "abc.svg"}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(name.toUtf8().size(), 255);
        const QString target = folder.filePath(name);
        const CliResult run = RunCli({"-s", "Code-128", "-d", "AB", "-o", target});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(FolderEntries(folder.path()), QStringList{name});
        stavora::TPendingFile file(target.toStdString());
        std::string error;
        ASSERT_TRUE(file.Create(error)) << error;
        const std::string temporary = file.TemporaryPath().substr(file.TemporaryPath().rfind('/') + 1);
        EXPECT_LE(temporary.size(), 255u);
        EXPECT_THAT(temporary, testing::MatchesRegex("\\..*\\.[A-Za-z0-9]{6}\\.partial"));
        // Cut at a character boundary: the name is still UTF-8.
        EXPECT_EQ(QString::fromUtf8(temporary.c_str()).toUtf8().toStdString(), temporary);
        QFile(target).remove();
    }
}
