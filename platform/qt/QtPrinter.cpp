#include "platform/qt/QtPrinter.h"

#include "platform/Printer.h"
#include "platform/PrinterBackend.h"
#include "platform/qt/QtCanvas.h"

#include <QPainter>
#include <QPrinter>
#include <QString>

namespace stavora {

namespace {

// Without a resolution of its own a printer that falls back to PDF gets this one.
constexpr int32_t PdfResolution = 300;

class TQtPrinterBackend : public TPrinterBackend {
public:
    // The job's printer: the default one, or Qt's PDF writer when none is installed.
    QPrinter& Qt() {
        if (!FDevice) {
            FDevice = std::make_unique<QPrinter>(QPrinter::HighResolution);
            if (FDevice->outputFormat() == QPrinter::PdfFormat) {
                FDevice->setResolution(FResolution > 0 ? FResolution : PdfResolution);
                FDevice->setFullPage(true);
            }
        }
        return *FDevice;
    }

    void SetResolution(int32_t DPI) override {
        FResolution = DPI;
        Qt().setResolution(DPI);
    }

    bool BeginDoc() override {
        QPrinter& device = Qt();
        // Qt's PDF writer with no file: there is no printer to print on.
        if (device.outputFormat() == QPrinter::PdfFormat && device.outputFileName().isEmpty()) return false;
        if (!FPainter.begin(&device)) return false;
        FPrinting = true;
        FCanvas.SetPainter(&FPainter);
        FCanvas.SetResolution(device.logicalDpiX(), device.logicalDpiY());
        return true;
    }

    void NewPage() override {
        if (FPrinting) Qt().newPage();
    }

    bool EndDoc() override {
        if (!FPrinting) return false;
        FCanvas.SetPainter(nullptr);
        FPrinting = false;
        return FPainter.end();
    }

    void Abort() override {
        if (!FPrinting) return;
        FCanvas.SetPainter(nullptr);
        FPrinting = false;
        Qt().abort();
        if (FPainter.isActive()) FPainter.end();
    }

    TCanvas& Canvas() override {
        if (!FPrinting) {
            // Between jobs the canvas only measures, at the printer's resolution.
            const int32_t H = HorizontalDPI(), V = VerticalDPI();
            FCanvas.SetResolution(H > 0 ? H : PdfResolution, V > 0 ? V : PdfResolution);
        }
        return FCanvas;
    }

    int32_t HorizontalDPI() const override {
        QPrinter& device = const_cast<TQtPrinterBackend*>(this)->Qt();
        if (device.outputFormat() != QPrinter::PdfFormat && !device.isValid()) return 0;
        return FPrinting ? device.logicalDpiX() : device.resolution();
    }

    int32_t VerticalDPI() const override {
        QPrinter& device = const_cast<TQtPrinterBackend*>(this)->Qt();
        if (device.outputFormat() != QPrinter::PdfFormat && !device.isValid()) return 0;
        return FPrinting ? device.logicalDpiY() : device.resolution();
    }

    std::string OutputFileName() const override {
        return FDevice ? FDevice->outputFileName().toStdString() : std::string();
    }

private:
    std::unique_ptr<QPrinter> FDevice;
    QPainter FPainter;
    TQtCanvas FCanvas;
    int32_t FResolution = 0; // 0: the printer's own
    bool FPrinting = false;
};

std::unique_ptr<TPrinterBackend> MakeQtPrinterBackend() {
    return std::make_unique<TQtPrinterBackend>();
}

// Programs that link the Qt layer print on real printers without asking for it.
const bool Installed = (InstallQtPrinterBackend(), true);

} // namespace

void InstallQtPrinterBackend() {
    SetPrinterBackendMaker(&MakeQtPrinterBackend);
}

QPrinter& QtPrinter(TPrinter& Printer) {
    if (!Printer.Backend()) InstallQtPrinterBackend();
    // Every backend this layer makes is a Qt one; another maker's printer gets none here.
    auto* backend = dynamic_cast<TQtPrinterBackend*>(Printer.Backend());
    if (!backend) {
        static QPrinter* const Spare = new QPrinter(QPrinter::HighResolution);
        return *Spare;
    }
    return backend->Qt();
}

QPrinter& QtPrinter() {
    return QtPrinter(Printer());
}

} // namespace stavora
