// stavora-cli failures: the window's messages for invalid barcodes, errors that name the
// property or the path, the exit codes, and never a file (or a left-over) behind.
#include "CliProcess.h"
#include "export/pPendingFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>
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
    };
    const Case Cases[] = {
        {"EAN-13", "12345A789012", "png", "Invalid character(6): A"},
        {"EAN-13", "12345678901234", "svg", "Invalid barcode length: 14"},
        {"Code39", "AB\tC", "pdf", "Invalid character(3): %09"},
        {"Code25Interleaved", "12x4", "bmp", "Invalid character(3): x"},
    };
    QTemporaryDir Folder;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Message);
        const CliResult Run =
            RunCli({"-s", c.Symbology, "-d", c.Text, "-o", Folder.filePath("out." + c.Extension)});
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
        {{"-s", "Code39", "--print-params", "1,2,0.2,40,30,0", "-o", "x.png"}, "applies to .pdf and .eps output only"},
        {{"-s", "Code39", "--frobnicate"}, "Unknown option --frobnicate"},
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
