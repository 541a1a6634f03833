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
    QFile File(FileName);
    return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size();
}

QByteArray ReadFile(const QString& FileName) {
    QFile File(FileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

} // namespace

TEST(CliErrors, InvalidBarcodesGiveTheWindowsMessagesAndLeaveNoFile) {
    struct Case {
        QString Symbology, Text, Extension;
        std::string Message;
        QStringList Options = {};
    };
    const Case Cases[] = {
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
    QTemporaryDir Folder;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Message);
        const CliResult Run =
            RunCli(QStringList{"-s", c.Symbology, "-d", c.Text, "-o", Folder.filePath("out." + c.Extension)} +
                   c.Options);
        EXPECT_EQ(Run.ExitCode, 1);
        EXPECT_EQ(Run.Err, c.Message + "\n");
        EXPECT_EQ(FolderEntries(Folder.path()), QStringList{});
    }
    // --encoded says the same, and prints nothing on standard output.
    const CliResult Encoded = RunCli({"-s", "EAN-13", "-d", "12345A789012", "--encoded"});
    EXPECT_EQ(Encoded.ExitCode, 1);
    EXPECT_EQ(Encoded.Err, "Invalid character(6): A\n");
    EXPECT_EQ(Encoded.Out, "");
}

// An empty text is no symbol in any symbology: the invalid length, exit status 1, no file,
// and --encoded prints no empty pattern.
TEST(CliErrors, AnEmptyTextIsAnInvalidLengthInEverySymbology) {
    QTemporaryDir Folder;
    for (const std::string& Name : stavora::TSymbol::Symbologies()) {
        if (!stavora::TSymbol(Name).HasProperty("Barcode")) continue; // its text comes from rows of its own
        SCOPED_TRACE(Name);
        const QString Symbology = QString::fromStdString(Name);
        const CliResult Written = RunCli({"-s", Symbology, "-d", "", "-o", Folder.filePath("empty.png")});
        EXPECT_EQ(Written.ExitCode, 1);
        EXPECT_THAT(Written.Err, testing::StartsWith("Invalid barcode length: 0"));
        EXPECT_EQ(FolderEntries(Folder.path()), QStringList{});
        const CliResult Encoded = RunCli({"-s", Symbology, "-d", "", "--encoded"});
        EXPECT_EQ(Encoded.ExitCode, 1);
        EXPECT_THAT(Encoded.Err, testing::StartsWith("Invalid barcode length: 0"));
        EXPECT_EQ(Encoded.Out, "");
    }
}

TEST(CliErrors, AFailedExportLeavesAnExistingFileAsItWas) {
    QTemporaryDir Folder;
    const QString Target = Folder.filePath("label.png");
    ASSERT_TRUE(WriteFile(Target, "previous label"));
    const CliResult Run = RunCli({"-s", "EAN-13", "-d", "1234", "--set", "Module=abc", "-o", Target});
    EXPECT_EQ(Run.ExitCode, 2);
    const CliResult Invalid = RunCli({"-s", "EAN-13", "-d", "12345A789012", "-o", Target});
    EXPECT_EQ(Invalid.ExitCode, 1);
    EXPECT_EQ(ReadFile(Target), "previous label");
    EXPECT_EQ(FolderEntries(Folder.path()), QStringList{"label.png"});
    // A valid run replaces it whole.
    ASSERT_EQ(RunCli({"-s", "EAN-13", "-o", Target}).ExitCode, 0);
    EXPECT_TRUE(ReadFile(Target).startsWith("\x89PNG"));
    EXPECT_EQ(FolderEntries(Folder.path()), QStringList{"label.png"});
}

TEST(CliErrors, UnwritableOutputsNameThePathAndTheReason) {
    QTemporaryDir Folder;
    ASSERT_TRUE(QDir(Folder.path()).mkdir("closed"));
    ASSERT_TRUE(QDir(Folder.path()).mkdir("taken.png"));
    const bool Root = ::geteuid() == 0; // permissions do not stop root
    ASSERT_EQ(::chmod(QFile::encodeName(Folder.filePath("closed")).constData(), 0555), 0);

    struct Case {
        QString Output;
        std::string Reason;
        bool Applies;
    };
    const Case Cases[] = {
        {Folder.filePath("missing/label.png"), "No such file or directory", true},
        {Folder.filePath("missing/label.pdf"), "No such file or directory", true},
        {Folder.filePath("taken.png"), "Is a directory", true},
        {Folder.filePath("closed/label.svg"), "Permission denied", !Root},
    };
    for (const Case& c : Cases) {
        if (!c.Applies) continue;
        SCOPED_TRACE(c.Output.toStdString());
        const CliResult Run = RunCli({"-s", "Code39", "-o", c.Output});
        EXPECT_EQ(Run.ExitCode, 1);
        EXPECT_EQ(Run.Err, "Cannot write " + c.Output.toStdString() + ": " + c.Reason + "\n");
    }
    EXPECT_EQ(FolderEntries(Folder.path()), (QStringList{"closed", "taken.png"}));
    EXPECT_EQ(FolderEntries(Folder.filePath("closed")), QStringList{});
    EXPECT_EQ(FolderEntries(Folder.filePath("taken.png")), QStringList{});
    ::chmod(QFile::encodeName(Folder.filePath("closed")).constData(), 0755);
}

TEST(CliErrors, WrongInvocationsExitWithTwoAndSayWhatIsWrong) {
    struct Case {
        QStringList Args;
        std::string Message;
    };
    const Case Cases[] = {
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
    QTemporaryDir Folder;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        const CliResult Run = RunCli(c.Args, {}, Folder.path());
        EXPECT_EQ(Run.ExitCode, 2);
        EXPECT_THAT(Run.Err, HasSubstr(c.Message));
        EXPECT_EQ(Run.Out, "");
    }
    EXPECT_EQ(FolderEntries(Folder.path()), QStringList{});
}

TEST(CliErrors, SymbologiesWithoutABarcodeRowTakeNoText) {
    // FIM, Patch Code and OneCode show no Barcode row.
    const stavora::TCatalogueEntry* Row = stavora::FindCatalogueRow(u"FIM");
    if (!Row || !stavora::IsBarcodeClassRegistered(Row->ClassType)) GTEST_SKIP() << "FIM is not built yet";
    QTemporaryDir Folder;
    const CliResult Text = RunCli({"-s", "FIM", "-d", "A", "-o", "fim.png"}, {}, Folder.path());
    EXPECT_EQ(Text.ExitCode, 2);
    EXPECT_THAT(Text.Err, HasSubstr("FIM takes no barcode text"));
    const CliResult Batch = RunCli({"-s", "FIM", "--batch", "-", "-o", "%d.png"}, "A\n", Folder.path());
    EXPECT_EQ(Batch.ExitCode, 2);
    EXPECT_EQ(FolderEntries(Folder.path()), QStringList{});
    // Its own rows still apply.
    EXPECT_EQ(RunCli({"-s", "FIM", "--set", "FIMType=C", "-o", "fim.png"}, {}, Folder.path()).ExitCode, 0);
}

// Sizes inside the rows' ranges that once ran for many seconds and gigabytes: each is now
// refused before anything is allocated, with the size in the message, and nothing is left.
TEST(CliErrors, OversizedSymbolsAreRefusedWithTheirSize) {
    struct Case {
        QStringList Args;
        std::string Message;
    };
    const Case Cases[] = {
        {{"-s", "RM4SCC", "--set", "Module=99", "--set", "Height=1280", "--set", "Stretch=True", "-o",
          "x.png"},
         "Symbol too large: "},
        {{"-s", "ITF-6", "--set", "Module=50", "--set", "Height=1280", "-o", "x.png"}, "Symbol too large: "},
        {{"-s", "ITF-6", "--set", "Module=50", "--set", "Height=1280", "-o", "x.bmp"},
         "(limit 32 megapixels)"},
        {{"-s", "BC412", "-d", QString(2000, 'A'), "--set", "Module=20", "-o", "x.png"},
         "Symbol too large: "},
    };
    QTemporaryDir Folder;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Args.join(' ').left(120).toStdString());
        const CliResult Run = RunCli(c.Args, {}, Folder.path());
        EXPECT_EQ(Run.ExitCode, 1);
        EXPECT_THAT(Run.Err, HasSubstr(c.Message));
        EXPECT_EQ(FolderEntries(Folder.path()), QStringList{});
    }
}

// The print parameters of the first reports: the window's ranges refuse them here too.
TEST(CliErrors, PrintParametersOutsideTheWindowsRangesAreRefused) {
    struct Case {
        QStringList Args;
        std::string Message;
    };
    const Case Cases[] = {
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
    QTemporaryDir Folder;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Message);
        const CliResult Run = RunCli(c.Args, {}, Folder.path());
        EXPECT_EQ(Run.ExitCode, 2);
        EXPECT_THAT(Run.Err, HasSubstr(c.Message));
        EXPECT_EQ(FolderEntries(Folder.path()), QStringList{});
    }
    // The edges of the ranges print, and Width 0 leaves the width to the module.
    const CliResult Edges =
        RunCli({"-s", "EAN-8", "--print-params", "0,200,10,0,0,-360", "-o", Folder.filePath("edge.pdf")});
    EXPECT_EQ(Edges.ExitCode, 0) << Edges.Err;
}

// A run ended by a signal while its file is pending removes the temporary file on its way out.
TEST(CliErrors, ASignalDuringAnExportLeavesNothingBehind) {
    QTemporaryDir Folder;
    for (const int Signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(Signal);
        const std::string Target = Folder.filePath("label.pdf").toStdString();
        const pid_t Child = ::fork();
        ASSERT_GE(Child, 0);
        if (Child == 0) {
            stavora::TPendingFile File(Target);
            std::string Error;
            if (!File.Create(Error) || !File.Write("half a PDF", Error)) ::_exit(3);
            std::raise(Signal);
            ::_exit(4); // not reached: the signal ends the process
        }
        int Status = 0;
        ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
        EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == Signal) << "status " << Status;
        EXPECT_EQ(FolderEntries(Folder.path()), QStringList{});
    }
    // While pending, the temporary file is hidden and ends in .partial.
    stavora::TPendingFile File(Folder.filePath("label.png").toStdString());
    std::string Error;
    ASSERT_TRUE(File.Create(Error)) << Error;
    EXPECT_THAT(File.TemporaryPath(), testing::MatchesRegex(".*/\\.label\\.png\\.[A-Za-z0-9]{6}\\.partial"));
}

// The real program in a batch, signalled at random moments while its jobs write files: no
// run leaves a temporary file, whatever the number of jobs and whichever ending signal.
TEST(CliErrors, ASignalDuringABatchOfSeveralJobsLeavesNoTemporaryFile) {
    QTemporaryDir Folder;
    QByteArray Lines;
    for (int i = 1; i <= 20000; ++i)
        Lines += "STV-" + QByteArray::number(i) + "\n";
    const QString Input = Folder.filePath("in.txt");
    {
        QFile File(Input);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        ASSERT_EQ(File.write(Lines), Lines.size());
    }
    const int Signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
    std::mt19937 Random(20260613);
    int Run = 0;
    for (const char* Jobs : {"1", "2", "8"})
        for (int Repeat = 0; Repeat < 25; ++Repeat, ++Run) {
            const int Signal = Signals[size_t(Run) % std::size(Signals)];
            SCOPED_TRACE(std::string("--jobs ") + Jobs + ", signal " + std::to_string(Signal));
            const QString Output = Folder.filePath("out" + QString::number(Run));
            ASSERT_TRUE(QDir().mkpath(Output));
            QProcess Process;
            Process.start(QStringLiteral(STAVORA_CLI),
                          {"-s", "Code-128", "--batch", Input, "--jobs", Jobs, "-o", Output + "/l-%05d.png"});
            ASSERT_TRUE(Process.waitForStarted(30000));
            // Once files are being written, at a random moment among them.
            for (int Waited = 0; Waited < 10000 && FolderEntries(Output).size() < 2; Waited += 5)
                QThread::msleep(5);
            QThread::msleep(std::uniform_int_distribution<unsigned long>(0, 40)(Random));
            ::kill(pid_t(Process.processId()), Signal);
            ASSERT_TRUE(Process.waitForFinished(60000));
            EXPECT_EQ(FolderEntries(Output).filter(".partial"), QStringList{});
        }
}

// A file beyond the size limit (a full quota) fails like any unwritable file: a message,
// status 1 and no temporary file, instead of the run ended by SIGXFSZ.
TEST(CliErrors, AFileBeyondTheFileSizeLimitFailsAndLeavesNothing) {
    QTemporaryDir Folder;
    const std::string Output = Folder.filePath("big.svg").toStdString();
    const std::string Text(3000, 'A');
    const pid_t Child = ::fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        const struct rlimit Limit { 4096, 4096 };
        ::setrlimit(RLIMIT_FSIZE, &Limit);
        ::execl(STAVORA_CLI, STAVORA_CLI, "-s", "Code-128", "-d", Text.c_str(), "--set", "Module=3", "-o",
                Output.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int Status = 0;
    ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 1) << "status " << Status;
    EXPECT_EQ(FolderEntries(Folder.path()), QStringList{});
}

// Any name the file system takes is a target: the temporary name beside it keeps within the
// longest name, hidden and ending in .partial all the same.
TEST(CliErrors, TheLongestFileNameIsWritten) {
    QTemporaryDir Folder;
    for (const QString& Name : {QString(251, 'a') + ".png", QString(124, QChar(0x00E9)) + "abc.svg"}) {
        SCOPED_TRACE(Name.toStdString());
        ASSERT_EQ(Name.toUtf8().size(), 255);
        const QString Target = Folder.filePath(Name);
        const CliResult Run = RunCli({"-s", "Code-128", "-d", "AB", "-o", Target});
        EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
        EXPECT_EQ(FolderEntries(Folder.path()), QStringList{Name});
        stavora::TPendingFile File(Target.toStdString());
        std::string Error;
        ASSERT_TRUE(File.Create(Error)) << Error;
        const std::string Temporary = File.TemporaryPath().substr(File.TemporaryPath().rfind('/') + 1);
        EXPECT_LE(Temporary.size(), 255u);
        EXPECT_THAT(Temporary, testing::MatchesRegex("\\..*\\.[A-Za-z0-9]{6}\\.partial"));
        // Cut at a character boundary: the name is still UTF-8.
        EXPECT_EQ(QString::fromUtf8(Temporary.c_str()).toUtf8().toStdString(), Temporary);
        QFile(Target).remove();
    }
}
