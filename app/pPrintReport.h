#pragma once
// What a print made of the requested module: printers place bars on whole dots, so a label
// designer is told the module actually printed, in dots and millimetres.

#include "barcode/component/pBarcode1D.h"
#include "export/pExport.h"

namespace stavora {

// The printed module in dots for these print parameters at HDPI x VDPI: from Width when it
// is positive (the module that makes the symbol that wide), else from Module. 0 when the
// symbol cannot be measured.
int32_t PrintedModuleDots(TBarcode1D& Component, const TPrintParameters& Print, int32_t HDPI, int32_t VDPI);

// "Module 0.20 mm = 2 dots = 0.169 mm at 300 dpi", or with a positive Width
// "Width 40.00 mm: module 5 dots = 0.423 mm at 300 dpi".
String PrintedModuleText(const TPrintParameters& Print, int32_t Dots, int32_t HDPI);

} // namespace stavora
