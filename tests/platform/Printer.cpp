// Printing into a PDF or EPS file, which needs no installed printer, and what a printer
// with neither a file nor a printer backend does.
#include "platform/Printer.h"
#include "platform/PrinterBackend.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace stavora;

namespace {

QByteArray ReadFile(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

int PageCount(const QByteArray& Pdf) {
    return int(QString::fromLatin1(Pdf).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

} // namespace

TEST(Printer, PrintsPagesIntoAPdfFile) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Path = QDir(Dir.path()).filePath("job.pdf");

    TPrinter Printer;
    Printer.SetOutputFileName(Path.toStdString());
    EXPECT_EQ(Printer.OutputFileName(), Path.toStdString());
    EXPECT_EQ(Printer.HorizontalDPI(), 300);
    EXPECT_EQ(Printer.VerticalDPI(), 300);

    ASSERT_TRUE(Printer.BeginDoc());
    EXPECT_TRUE(Printer.Printing());
    EXPECT_FALSE(Printer.BeginDoc()) << "one job at a time";
    TCanvas& Canvas = Printer.Canvas();
    EXPECT_EQ(Canvas.HorizontalDPI(), 300);
    EXPECT_EQ(Canvas.SelectedFont().Height, -33); // the canvas font at the page's resolution
    Canvas.Brush = TBrush{clBlack, bsSolid};
    Canvas.FillRect(Rect(300, 300, 600, 900));
    const TPoint Bar[] = {{700, 300}, {700, 899}, {719, 899}, {719, 300}};
    Canvas.Polygon(Bar);
    Canvas.SetBkMode(bkTransparent);
    Canvas.TextOut(300, 950, u"Stavora", {});
    EXPECT_GT(Canvas.TextWidth(u"Stavora"), 0);
    Printer.NewPage();
    Canvas.SetPixel(10, 10, clBlack);
    ASSERT_TRUE(Printer.EndDoc());
    EXPECT_FALSE(Printer.Printing());
    EXPECT_FALSE(Printer.EndDoc());

    const QByteArray Pdf = ReadFile(Path);
    ASSERT_TRUE(Pdf.startsWith("%PDF")) << Pdf.left(16).toStdString();
    EXPECT_EQ(PageCount(Pdf), 2);
}

TEST(Printer, ResolutionCanBeChosenAndAJobAborted) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    TPrinter Printer;
    Printer.SetResolution(600);
    Printer.SetOutputFileName(QDir(Dir.path()).filePath("aborted.pdf").toStdString());
    EXPECT_EQ(Printer.HorizontalDPI(), 600);
    // Between jobs the canvas measures at the printer's resolution.
    EXPECT_EQ(Printer.Canvas().VerticalDPI(), 600);

    ASSERT_TRUE(Printer.BeginDoc());
    Printer.Canvas().FillRect(Rect(0, 0, 100, 100));
    Printer.Abort();
    EXPECT_FALSE(Printer.Printing());

    // The printer is ready for the next job.
    const QString Path = QDir(Dir.path()).filePath("second.pdf");
    Printer.SetOutputFileName(Path.toStdString());
    ASSERT_TRUE(Printer.BeginDoc());
    ASSERT_TRUE(Printer.EndDoc());
    EXPECT_TRUE(ReadFile(Path).startsWith("%PDF"));
}

TEST(Printer, AnUnwritableFileFailsToStart) {
    TPrinter Printer;
    Printer.SetOutputFileName(QDir::temp().filePath("no/such/dir/job.pdf").toStdString());
    EXPECT_FALSE(Printer.BeginDoc());
    EXPECT_FALSE(Printer.Printing());
}

TEST(Printer, TheCurrentPrinterIsOneInstance) {
    EXPECT_EQ(&Printer(), &Printer());
    // With or without an installed printer its resolution can be asked for.
    EXPECT_GE(Printer().HorizontalDPI(), 0);
    EXPECT_GT(Printer().Canvas().HorizontalDPI(), 0);
}

TEST(Printer, AnEpsFileHoldsOnePageInsideItsBoundingBox) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    struct Case {
        const char* Name;
        TPrintFileFormat Format;
        bool Eps;
    };
    const Case Cases[] = {
        {"job.eps", pffByExtension, true},
        {"job.EPS", pffByExtension, true},
        {"job.pdf", pffEps, true}, // a named format wins over the name
        {".job.eps.Xy12.partial", pffEps, true},
        {"job.eps", pffPdf, false},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        const QString Path = QDir(Dir.path()).filePath(c.Name);
        TPrinter Printer;
        Printer.SetOutputFileName(Path.toStdString());
        Printer.SetOutputFormat(c.Format);
        ASSERT_TRUE(Printer.BeginDoc());
        TCanvas& Canvas = Printer.Canvas();
        Canvas.Brush = TBrush{clBlack, bsSolid};
        // 300 units an inch: one to two inches from the left, one to three from the top.
        Canvas.FillRect(Rect(300, 300, 600, 900));
        ASSERT_TRUE(Printer.EndDoc());
        const QByteArray File = ReadFile(Path);
        if (!c.Eps) {
            EXPECT_TRUE(File.startsWith("%PDF-"));
            continue;
        }
        ASSERT_TRUE(File.startsWith("%!PS-Adobe-3.0 EPSF-3.0\n")) << File.left(40).toStdString();
        // Points up from the bottom edge of the A4 paper, 3508 units or 841.92 points high.
        EXPECT_TRUE(File.contains("\n%%BoundingBox: 72 625 144 770\n")) << File.left(200).toStdString();
        EXPECT_TRUE(File.trimmed().endsWith("%%EOF"));
    }

    // Two pages cannot be one EPS drawing: the job fails and leaves no file.
    const QString Path = QDir(Dir.path()).filePath("two.eps");
    TPrinter Printer;
    Printer.SetOutputFileName(Path.toStdString());
    ASSERT_TRUE(Printer.BeginDoc());
    Printer.Canvas().FillRect(Rect(0, 0, 10, 10));
    Printer.NewPage();
    EXPECT_FALSE(Printer.EndDoc());
    EXPECT_FALSE(QFile::exists(Path));
}

TEST(Printer, WithoutAFileOrAPrinterBackendNoJobStarts) {
    const TPrinterBackendMaker Installed = PrinterBackendMaker();
    SetPrinterBackendMaker(nullptr);
    {
        TPrinter Printer;
        EXPECT_EQ(Printer.Backend(), nullptr);
        EXPECT_FALSE(Printer.BeginDoc());
        EXPECT_FALSE(Printer.Printing());
        EXPECT_FALSE(Printer.EndDoc());
        // The resolution cannot be asked for; the canvas still measures, at 300 dpi.
        EXPECT_EQ(Printer.HorizontalDPI(), 0);
        EXPECT_EQ(Printer.Canvas().HorizontalDPI(), 300);
        EXPECT_GT(Printer.Canvas().TextWidth(u"Stavora"), 0);
    }
    SetPrinterBackendMaker(Installed);
}
