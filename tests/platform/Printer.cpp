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
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int PageCount(const QByteArray& Pdf) {
    return int(QString::fromLatin1(Pdf).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

} // namespace

TEST(Printer, PrintsPagesIntoAPdfFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath("job.pdf");

    TPrinter printer;
    printer.SetOutputFileName(path.toStdString());
    EXPECT_EQ(printer.OutputFileName(), path.toStdString());
    EXPECT_EQ(printer.HorizontalDPI(), 300);
    EXPECT_EQ(printer.VerticalDPI(), 300);

    ASSERT_TRUE(printer.BeginDoc());
    EXPECT_TRUE(printer.Printing());
    EXPECT_FALSE(printer.BeginDoc()) << "one job at a time";
    TCanvas& canvas = printer.Canvas();
    EXPECT_EQ(canvas.HorizontalDPI(), 300);
    EXPECT_EQ(canvas.SelectedFont().Height, -33); // the canvas font at the page's resolution
    canvas.Brush = TBrush{clBlack, bsSolid};
    canvas.FillRect(Rect(300, 300, 600, 900));
    const TPoint bar[] = {{700, 300}, {700, 899}, {719, 899}, {719, 300}};
    canvas.Polygon(bar);
    canvas.SetBkMode(bkTransparent);
    canvas.TextOut(300, 950, u"Stavora", {});
    EXPECT_GT(canvas.TextWidth(u"Stavora"), 0);
    printer.NewPage();
    canvas.SetPixel(10, 10, clBlack);
    ASSERT_TRUE(printer.EndDoc());
    EXPECT_FALSE(printer.Printing());
    EXPECT_FALSE(printer.EndDoc());

    const QByteArray pdf = ReadFile(path);
    ASSERT_TRUE(pdf.startsWith("%PDF")) << pdf.left(16).toStdString();
    EXPECT_EQ(PageCount(pdf), 2);
}

TEST(Printer, ResolutionCanBeChosenAndAJobAborted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TPrinter printer;
    printer.SetResolution(600);
    printer.SetOutputFileName(QDir(dir.path()).filePath("aborted.pdf").toStdString());
    EXPECT_EQ(printer.HorizontalDPI(), 600);
    // Between jobs the canvas measures at the printer's resolution.
    EXPECT_EQ(printer.Canvas().VerticalDPI(), 600);

    ASSERT_TRUE(printer.BeginDoc());
    printer.Canvas().FillRect(Rect(0, 0, 100, 100));
    printer.Abort();
    EXPECT_FALSE(printer.Printing());

    // The printer is ready for the next job.
    const QString path = QDir(dir.path()).filePath("second.pdf");
    printer.SetOutputFileName(path.toStdString());
    ASSERT_TRUE(printer.BeginDoc());
    ASSERT_TRUE(printer.EndDoc());
    EXPECT_TRUE(ReadFile(path).startsWith("%PDF"));
}

TEST(Printer, AnUnwritableFileFailsToStart) {
    TPrinter printer;
    printer.SetOutputFileName(QDir::temp().filePath("no/such/dir/job.pdf").toStdString());
    EXPECT_FALSE(printer.BeginDoc());
    EXPECT_FALSE(printer.Printing());
}

TEST(Printer, TheCurrentPrinterIsOneInstance) {
    EXPECT_EQ(&Printer(), &Printer());
    // With or without an installed printer its resolution can be asked for.
    EXPECT_GE(Printer().HorizontalDPI(), 0);
    EXPECT_GT(Printer().Canvas().HorizontalDPI(), 0);
}

TEST(Printer, AnEpsFileHoldsOnePageInsideItsBoundingBox) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* Name;
        TPrintFileFormat Format;
        bool Eps;
    };
    const Case cases[] = {
        {"job.eps", pffByExtension, true},
        {"job.EPS", pffByExtension, true},
        {"job.pdf", pffEps, true}, // a named format wins over the name
        {".job.eps.Xy12.partial", pffEps, true},
        {"job.eps", pffPdf, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = QDir(dir.path()).filePath(c.Name);
        TPrinter printer;
        printer.SetOutputFileName(path.toStdString());
        printer.SetOutputFormat(c.Format);
        ASSERT_TRUE(printer.BeginDoc());
        TCanvas& canvas = printer.Canvas();
        canvas.Brush = TBrush{clBlack, bsSolid};
        // 300 units an inch: one to two inches from the left, one to three from the top.
        canvas.FillRect(Rect(300, 300, 600, 900));
        ASSERT_TRUE(printer.EndDoc());
        const QByteArray file = ReadFile(path);
        if (!c.Eps) {
            EXPECT_TRUE(file.startsWith("%PDF-"));
            continue;
        }
        ASSERT_TRUE(file.startsWith("%!PS-Adobe-3.0 EPSF-3.0\n")) << file.left(40).toStdString();
        // Points up from the bottom edge of the A4 paper, 3508 units or 841.92 points high.
        EXPECT_TRUE(file.contains("\n%%BoundingBox: 72 625 144 770\n")) << file.left(200).toStdString();
        EXPECT_TRUE(file.trimmed().endsWith("%%EOF"));
    }

    // Two pages cannot be one EPS drawing: the job fails and leaves no file.
    const QString path = QDir(dir.path()).filePath("two.eps");
    TPrinter printer;
    printer.SetOutputFileName(path.toStdString());
    ASSERT_TRUE(printer.BeginDoc());
    printer.Canvas().FillRect(Rect(0, 0, 10, 10));
    printer.NewPage();
    EXPECT_FALSE(printer.EndDoc());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Printer, WithoutAFileOrAPrinterBackendNoJobStarts) {
    const TPrinterBackendMaker installed = PrinterBackendMaker();
    SetPrinterBackendMaker(nullptr);
    {
        TPrinter printer;
        EXPECT_EQ(printer.Backend(), nullptr);
        EXPECT_FALSE(printer.BeginDoc());
        EXPECT_FALSE(printer.Printing());
        EXPECT_FALSE(printer.EndDoc());
        // The resolution cannot be asked for; the canvas still measures, at 300 dpi.
        EXPECT_EQ(printer.HorizontalDPI(), 0);
        EXPECT_EQ(printer.Canvas().HorizontalDPI(), 300);
        EXPECT_GT(printer.Canvas().TextWidth(u"Stavora"), 0);
    }
    SetPrinterBackendMaker(installed);
}
