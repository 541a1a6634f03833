#pragma once
// TPrinterBackend: what prints a job on a real printer. The core has none; a toolkit
// layer installs a maker of backends, and each TPrinter makes its own when it first
// prints without an output file.

#include "Canvas.h"

#include <memory>
#include <string>

namespace stavora {

class TPrinterBackend {
public:
    virtual ~TPrinterBackend() = default;

    virtual void SetResolution(int32_t DPI) = 0;
    virtual bool BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual bool EndDoc() = 0;
    virtual void Abort() = 0;
    // The page canvas during a job, a measuring canvas at the printer's resolution otherwise.
    virtual TCanvas& Canvas() = 0;
    // 0 when there is no usable printer.
    virtual int32_t HorizontalDPI() const = 0;
    virtual int32_t VerticalDPI() const = 0;
    // A file the printer itself was told to print into (a print dialog's choice), or "".
    virtual std::string OutputFileName() const = 0;
};

using TPrinterBackendMaker = std::unique_ptr<TPrinterBackend> (*)();

// Installs the maker of printer backends (nullptr: none); printers made later use it.
void SetPrinterBackendMaker(TPrinterBackendMaker Maker);
TPrinterBackendMaker PrinterBackendMaker();

} // namespace stavora
