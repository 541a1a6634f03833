#pragma once
// TPrinter: the print job. With an output file name the pages become a vector file of
// their own (PDF, or EPS for a one-page job), which needs no printer and no toolkit;
// without one they go to the printer of the installed printer backend (the Qt layer
// installs one). With neither, a job cannot start and the resolution is left to the
// caller's default.

#include "Canvas.h"

#include <memory>
#include <string>

namespace stavora {

class TPrinterBackend;

// Which file an output file name gets: by its extension (".eps" for EPS, anything else PDF),
// or the one named, whatever the name (a temporary name, say).
enum TPrintFileFormat : uint8_t { pffByExtension, pffPdf, pffEps };

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Print into this file instead of a printer ("" = the printer).
    void SetOutputFileName(const std::string& FileName);
    const std::string& OutputFileName() const;
    void SetOutputFormat(TPrintFileFormat Format);
    TPrintFileFormat OutputFormat() const;
    // Resolution of the page in dots per inch (both directions); 300 for files by default.
    void SetResolution(int32_t DPI);

    bool Printing() const;
    bool BeginDoc(); // False when the job cannot start
    void NewPage();
    bool EndDoc(); // False when the job's file or print-out cannot be completed
    void Abort();

    // The page canvas; valid between BeginDoc and EndDoc, a measuring canvas otherwise.
    TCanvas& Canvas();
    // LOGPIXELSX/LOGPIXELSY of the printer; 0 when it cannot be queried.
    int32_t HorizontalDPI() const;
    int32_t VerticalDPI() const;

    // The printer backend of this printer (made on first use), null when none is installed.
    TPrinterBackend* Backend() const;

private:
    struct TState;
    std::unique_ptr<TState> d;
};

// The current printer, created on first use.
TPrinter& Printer();

} // namespace stavora
