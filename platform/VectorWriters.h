#pragma once
// The files a vector job becomes: a PDF document of its pages, or an EPS file of its one
// page. Both map one device unit to 72 / DPI points, the page's top-left corner to the
// top-left of the paper, and keep every colour exact.

#include "VectorPage.h"

#include <string>

namespace stavora {

// The PDF file; empty when it cannot be made (a stream that zlib refuses).
std::string PdfFromPages(const TVectorDocument& Document);
// The EPS file of the first page, its bounding box the box the marks cover (the page's
// coordinates are kept, so placed on that page the marks land where the PDF has them).
std::string EpsFromPage(const TVectorDocument& Document);

} // namespace stavora
