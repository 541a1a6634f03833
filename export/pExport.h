#pragma once
// Writing a symbol into a file: PNG or BMP (a bitmap of exactly the size Size reports, at
// the chosen resolution), SVG (the same geometry as vectors), or PDF and EPS (vector files
// through the print path, with lengths in millimetres). Files appear complete or not at all.

#include "catalogue/pPrintParameters.h"
#include "export/pExportSymbol.h"
#include "platform/Bitmap.h"

#include <optional>
#include <string>
#include <vector>

namespace stavora {

enum TExportFormat : uint8_t { efPng, efBmp, efSvg, efPdf, efEps };

// The format a file name asks for by its extension (case-insensitive).
std::optional<TExportFormat> FormatOfFileName(const std::string& FileName);

// Draws the symbol into Bitmap, sized as Size reports at the symbol's resolution. False
// with the message when the barcode is invalid or the bitmap cannot be made.
bool RenderBitmap(TExportSymbol& Symbol, TBitmap& Bitmap, std::string& Message);
// Whether RenderBitmap can draw the symbol, without drawing it: false with its message.
bool BitmapDrawable(TExportSymbol& Symbol, std::string& Message);
// The SVG document of the symbol; false with the message when the barcode is invalid.
bool RenderSvg(TExportSymbol& Symbol, std::string& Document, std::string& Message);

// Why a reader may refuse the symbol written in Format, though every row is within its range
// (catalogue/pScannability.h): one sentence a warning, none for a valid symbol the
// symbology's standard allows. The barcode must have been measured as valid (Measure).
std::vector<std::string> ExportWarnings(TExportSymbol& Symbol, TExportFormat Format,
                                        const TPrintParameters& Print);

// Writes the symbol into FileName in Format. False with the message: the window's text for
// an invalid barcode, or the path and the reason when the file cannot be written.
bool ExportSymbol(TExportSymbol& Symbol, const std::string& FileName, TExportFormat Format,
                  const TPrintParameters& Print, std::string& Message);

} // namespace stavora
