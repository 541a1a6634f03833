#include "platform/Printer.h"

#include "platform/PrinterBackend.h"
#include "platform/VectorCanvas.h"
#include "platform/VectorWriters.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace stavora {

namespace {

// Files are drawn at this resolution unless told otherwise.
constexpr int32_t FileResolution = 300;
// The paper: A4.
constexpr double PaperWidth = 210, PaperHeight = 297; // mm

// A side of the paper in points, made a whole number of units: a printer (or renderer) whose
// resolution is a multiple of the job's places the top edge, and so every unit, on its dots.
double PageSide(double Millimetres, int32_t DPI) {
    return std::round(Millimetres / 25.4 * DPI) * 72.0 / DPI;
}

TPrinterBackendMaker BackendMaker = nullptr;

bool NamesEps(const std::string& FileName) {
    const size_t dot = FileName.rfind('.');
    if (dot == std::string::npos || FileName.find('/', dot) != std::string::npos) return false;
    std::string extension = FileName.substr(dot + 1);
    for (char& c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension == "eps";
}

} // namespace

void SetPrinterBackendMaker(TPrinterBackendMaker Maker) {
    BackendMaker = Maker;
}

TPrinterBackendMaker PrinterBackendMaker() {
    return BackendMaker;
}

struct TPrinter::TState {
    std::string FileName;
    mutable std::string ShownFileName; // what OutputFileName reports
    TPrintFileFormat Format = pffByExtension;
    int32_t Resolution = 0; // 0: the default of files, or the printer's own
    bool Printing = false;
    bool ToFile = false;  // the running job writes FileName
    FILE* File = nullptr; // open from BeginDoc to EndDoc
    bool Eps = false;     // the running job writes EPS
    TVectorCanvas Canvas;
    mutable std::unique_ptr<TPrinterBackend> Backend;

    int32_t FileDPI() const { return Resolution > 0 ? Resolution : FileResolution; }
    bool WritesFile() const { return Printing ? ToFile : !FileName.empty(); }
};

TPrinter::TPrinter() : d(std::make_unique<TState>()) {
    d->Canvas.SetResolution(FileResolution);
}

TPrinter::~TPrinter() {
    if (d->Printing) Abort();
}

void TPrinter::SetOutputFileName(const std::string& FileName) {
    if (d->Printing) return;
    d->FileName = FileName;
}

const std::string& TPrinter::OutputFileName() const {
    // A print dialog may have told the printer itself to print into a file.
    d->ShownFileName = d->FileName;
    if (d->ShownFileName.empty() && d->Backend) d->ShownFileName = d->Backend->OutputFileName();
    return d->ShownFileName;
}

void TPrinter::SetOutputFormat(TPrintFileFormat Format) {
    if (!d->Printing) d->Format = Format;
}

TPrintFileFormat TPrinter::OutputFormat() const {
    return d->Format;
}

void TPrinter::SetResolution(int32_t DPI) {
    if (d->Printing || DPI <= 0) return;
    d->Resolution = DPI;
    d->Canvas.SetResolution(DPI);
    if (d->Backend) d->Backend->SetResolution(DPI);
}

TPrinterBackend* TPrinter::Backend() const {
    if (!d->Backend && BackendMaker) {
        d->Backend = BackendMaker();
        if (d->Backend && d->Resolution > 0) d->Backend->SetResolution(d->Resolution);
    }
    return d->Backend.get();
}

bool TPrinter::Printing() const {
    return d->Printing;
}

bool TPrinter::BeginDoc() {
    if (d->Printing) return false;
    if (d->FileName.empty()) {
        TPrinterBackend* device = Backend();
        if (!device || !device->BeginDoc()) return false;
        d->ToFile = false;
        d->Printing = true;
        return true;
    }
    // The file is opened now, so that a job that cannot be written never starts.
    d->File = std::fopen(d->FileName.c_str(), "wb");
    if (!d->File) return false;
    d->Eps = d->Format == pffEps || (d->Format == pffByExtension && NamesEps(d->FileName));
    d->Canvas.SetResolution(d->FileDPI());
    d->Canvas.Restart();
    d->ToFile = true;
    d->Printing = true;
    return true;
}

void TPrinter::NewPage() {
    if (!d->Printing) return;
    if (d->ToFile)
        d->Canvas.NewPage();
    else
        d->Backend->NewPage();
}

bool TPrinter::EndDoc() {
    if (!d->Printing) return false;
    d->Printing = false;
    if (!d->ToFile) return d->Backend->EndDoc();

    TVectorDocument document;
    document.Pages = d->Canvas.Pages();
    document.DPI = d->FileDPI();
    document.PageWidth = PageSide(PaperWidth, document.DPI);
    document.PageHeight = PageSide(PaperHeight, document.DPI);
    d->Canvas.Restart();
    // An EPS file holds one page: a longer job cannot be one.
    const std::string bytes = d->Eps ? (document.Pages.size() == 1 ? EpsFromPage(document) : std::string())
                                     : PdfFromPages(document);
    bool written = !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), d->File) == bytes.size();
    written = std::fclose(d->File) == 0 && written;
    d->File = nullptr;
    if (!written) std::remove(d->FileName.c_str());
    return written;
}

void TPrinter::Abort() {
    if (!d->Printing) return;
    d->Printing = false;
    if (!d->ToFile) {
        d->Backend->Abort();
        return;
    }
    std::fclose(d->File);
    d->File = nullptr;
    std::remove(d->FileName.c_str());
    d->Canvas.Restart();
}

TCanvas& TPrinter::Canvas() {
    if (d->WritesFile()) {
        if (!d->Printing) d->Canvas.SetResolution(d->FileDPI());
        return d->Canvas;
    }
    if (TPrinterBackend* device = Backend()) return device->Canvas();
    // Nothing to print on: the canvas measures at the resolution a file would have.
    return d->Canvas;
}

int32_t TPrinter::HorizontalDPI() const {
    if (d->WritesFile()) return d->FileDPI();
    const TPrinterBackend* device = Backend();
    return device ? device->HorizontalDPI() : 0;
}

int32_t TPrinter::VerticalDPI() const {
    if (d->WritesFile()) return d->FileDPI();
    const TPrinterBackend* device = Backend();
    return device ? device->VerticalDPI() : 0;
}

TPrinter& Printer() {
    // Made once and never destroyed: a toolkit's backend may outlive what it needs at exit.
    static TPrinter* const Current = new TPrinter;
    return *Current;
}

} // namespace stavora
