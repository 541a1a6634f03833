#pragma once
// TPrinter: the print job. Pages go to the chosen printer or, with an output file name,
// into a PDF file, which works with no printer installed.

#include "Canvas.h"

#include <memory>
#include <string>

namespace stavora {

class TPrinterPrivate;

class TPrinter {
public:
    TPrinter();
    ~TPrinter();

    // Print into this PDF file instead of a printer ("" = the printer).
    void SetOutputFileName(const std::string& FileName);
    const std::string& OutputFileName() const;
    // Resolution of the page in dots per inch (both directions).
    void SetResolution(int32_t DPI);

    bool Printing() const;
    bool BeginDoc(); // False when the job cannot start
    void NewPage();
    bool EndDoc();
    void Abort();

    // The page canvas; valid between BeginDoc and EndDoc, a measuring canvas otherwise.
    TCanvas& Canvas();
    // LOGPIXELSX/LOGPIXELSY of the printer; 0 when it cannot be queried.
    int32_t HorizontalDPI() const;
    int32_t VerticalDPI() const;

    TPrinterPrivate& Private() const { return *d; }

private:
    std::unique_ptr<TPrinterPrivate> d;
};

// The current printer, created on first use.
TPrinter& Printer();

} // namespace stavora
