#pragma once
// Writing a symbol into a file: PNG or BMP (a bitmap of exactly the size Size reports, at
// the chosen resolution), SVG (the same geometry as vectors) or PDF (through the print path
// with lengths in millimetres). Files appear complete or not at all.

#include "export/pCliSymbol.h"
#include "platform/Bitmap.h"

#include <optional>
#include <string>

namespace stavora {

enum TExportFormat : uint8_t { efPng, efBmp, efSvg, efPdf };

// The format a file name asks for by its extension (case-insensitive).
std::optional<TExportFormat> FormatOfFileName(const std::string& FileName);

// The six print parameters, millimetres and degrees, with the window's defaults.
struct TPrintParameters {
    double Left = 20;
    double Top = 20;
    double Module = 0.2;
    double Width = 40;
    double Height = 30;
    int32_t Angle = 0;
};

// Draws the symbol into Bitmap, sized as Size reports at the symbol's resolution. False
// with the message when the barcode is invalid or the bitmap cannot be made.
bool RenderBitmap(TCliSymbol& Symbol, TBitmap& Bitmap, std::string& Message);
// The SVG document of the symbol; false with the message when the barcode is invalid.
bool RenderSvg(TCliSymbol& Symbol, std::string& Document, std::string& Message);

// Writes the symbol into FileName in Format. False with the message: the window's text for
// an invalid barcode, or the path and the reason when the file cannot be written.
bool ExportSymbol(TCliSymbol& Symbol, const std::string& FileName, TExportFormat Format,
                  const TPrintParameters& Print, std::string& Message);

} // namespace stavora
