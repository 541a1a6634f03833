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
    const size_t Dot = FileName.rfind('.');
    if (Dot == std::string::npos || FileName.find('/', Dot) != std::string::npos) return false;
    std::string Extension = FileName.substr(Dot + 1);
    for (char& c : Extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return Extension == "eps";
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
        TPrinterBackend* Device = Backend();
        if (!Device || !Device->BeginDoc()) return false;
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

    TVectorDocument Document;
    Document.Pages = d->Canvas.Pages();
    Document.DPI = d->FileDPI();
    Document.PageWidth = PageSide(PaperWidth, Document.DPI);
    Document.PageHeight = PageSide(PaperHeight, Document.DPI);
    d->Canvas.Restart();
    // An EPS file holds one page: a longer job cannot be one.
    const std::string Bytes = d->Eps ? (Document.Pages.size() == 1 ? EpsFromPage(Document) : std::string())
                                     : PdfFromPages(Document);
    bool Written = !Bytes.empty() && std::fwrite(Bytes.data(), 1, Bytes.size(), d->File) == Bytes.size();
    Written = std::fclose(d->File) == 0 && Written;
    d->File = nullptr;
    if (!Written) std::remove(d->FileName.c_str());
    return Written;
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
    if (TPrinterBackend* Device = Backend()) return Device->Canvas();
    // Nothing to print on: the canvas measures at the resolution a file would have.
    return d->Canvas;
}

int32_t TPrinter::HorizontalDPI() const {
    if (d->WritesFile()) return d->FileDPI();
    const TPrinterBackend* Device = Backend();
    return Device ? Device->HorizontalDPI() : 0;
}

int32_t TPrinter::VerticalDPI() const {
    if (d->WritesFile()) return d->FileDPI();
    const TPrinterBackend* Device = Backend();
    return Device ? Device->VerticalDPI() : 0;
}

TPrinter& Printer() {
    // Made once and never destroyed: a toolkit's backend may outlive what it needs at exit.
    static TPrinter* const Current = new TPrinter;
    return *Current;
}

} // namespace stavora
