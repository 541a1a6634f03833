#include "platform/Printer.h"

#include "PrinterPrivate.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

namespace stavora {

namespace {

// PDF output gets this resolution unless told otherwise.
constexpr int32_t PdfResolution = 300;

} // namespace

// Programs without a Qt application of their own (the command line, TSymbol) still print
// through Qt for now: they get an offscreen one, made once, when a printer is first needed.
void EnsureApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int Argc = 1;
    static char Name[] = "stavora";
    static char* Argv[] = {Name, nullptr};
    // Qt's own chatter (platform plugin notes, font fallbacks) is not for a script's stderr.
    qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext&, const QString& Message) {
        if (Type == QtCriticalMsg || Type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(Message));
    });
    static QGuiApplication* Application = new QGuiApplication(Argc, Argv);
    (void)Application;
}

QPrinter& TPrinterPrivate::Qt() {
    EnsureApplication();
    if (!Device) {
        Device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Without an installed printer Qt falls back to PDF output.
        if (Device->outputFormat() == QPrinter::PdfFormat) {
            Device->setResolution(Resolution > 0 ? Resolution : PdfResolution);
            Device->setFullPage(true);
        }
    }
    return *Device;
}

TPrinter::TPrinter() : d(std::make_unique<TPrinterPrivate>()) {}

TPrinter::~TPrinter() {
    if (d->Printing) Abort();
}

void TPrinter::SetOutputFileName(const std::string& FileName) {
    if (d->Printing) return;
    d->FileName = FileName;
    QPrinter& Device = d->Qt();
    if (FileName.empty()) {
        Device.setOutputFileName(QString());
        return;
    }
    // A PDF measures from the paper's edge, at the chosen resolution.
    Device.setOutputFormat(QPrinter::PdfFormat);
    Device.setOutputFileName(QString::fromStdString(FileName));
    Device.setFullPage(true);
    Device.setResolution(d->Resolution > 0 ? d->Resolution : PdfResolution);
}

const std::string& TPrinter::OutputFileName() const {
    // A print dialog may have chosen a file on the QPrinter itself.
    if (d->Device) d->FileName = d->Device->outputFileName().toStdString();
    return d->FileName;
}

void TPrinter::SetResolution(int32_t DPI) {
    if (d->Printing || DPI <= 0) return;
    d->Resolution = DPI;
    d->Qt().setResolution(DPI);
}

bool TPrinter::Printing() const {
    return d->Printing;
}

bool TPrinter::BeginDoc() {
    if (d->Printing) return false;
    QPrinter& Device = d->Qt();
    if (Device.outputFormat() == QPrinter::PdfFormat && Device.outputFileName().isEmpty()) return false;
    if (!d->Painter.begin(&Device)) return false;
    d->Printing = true;
    d->Canvas.SetPainter(&d->Painter);
    d->Canvas.SetResolution(Device.logicalDpiX(), Device.logicalDpiY());
    return true;
}

void TPrinter::NewPage() {
    if (d->Printing) d->Qt().newPage();
}

bool TPrinter::EndDoc() {
    if (!d->Printing) return false;
    d->Canvas.SetPainter(nullptr);
    d->Printing = false;
    return d->Painter.end();
}

void TPrinter::Abort() {
    if (!d->Printing) return;
    d->Canvas.SetPainter(nullptr);
    d->Printing = false;
    d->Qt().abort();
    if (d->Painter.isActive()) d->Painter.end();
}

TCanvas& TPrinter::Canvas() {
    if (!d->Printing) {
        // Between jobs the canvas only measures, at the printer's resolution.
        const int32_t H = HorizontalDPI(), V = VerticalDPI();
        d->Canvas.SetResolution(H > 0 ? H : PdfResolution, V > 0 ? V : PdfResolution);
    }
    return d->Canvas;
}

int32_t TPrinter::HorizontalDPI() const {
    QPrinter& Device = d->Qt();
    if (Device.outputFormat() != QPrinter::PdfFormat && !Device.isValid()) return 0;
    return d->Printing ? Device.logicalDpiX() : Device.resolution();
}

int32_t TPrinter::VerticalDPI() const {
    QPrinter& Device = d->Qt();
    if (Device.outputFormat() != QPrinter::PdfFormat && !Device.isValid()) return 0;
    return d->Printing ? Device.logicalDpiY() : Device.resolution();
}

namespace {

TPrinter* CurrentPrinter = nullptr;

// The printer goes with the application object, while Qt can still tear it down.
void DestroyCurrentPrinter() {
    delete CurrentPrinter;
    CurrentPrinter = nullptr;
}

} // namespace

TPrinter& Printer() {
    if (!CurrentPrinter) {
        CurrentPrinter = new TPrinter;
        if (QCoreApplication::instance()) qAddPostRoutine(DestroyCurrentPrinter);
    }
    return *CurrentPrinter;
}

} // namespace stavora
