#pragma once
// What a TPrinter holds: the QPrinter (made on first use, so that a print dialog can be
// shown on it), the painter of the open document and the page canvas.

#include "QtCanvas.h"

#include <QPainter>
#include <QPrinter>

#include <memory>
#include <string>

namespace stavora {

class TPrinterPrivate {
public:
    // The job's printer: the default one, or a PDF writer when none is installed.
    QPrinter& Qt();

    std::unique_ptr<QPrinter> Device;
    QPainter Painter;
    TQtCanvas Canvas;
    std::string FileName;
    int32_t Resolution = 0; // 0: the printer's own
    bool Printing = false;
};

} // namespace stavora
