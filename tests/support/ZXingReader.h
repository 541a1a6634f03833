#pragma once
// Reads a rendered symbol back with ZXing-cpp, the way a default scanner would.

#include "platform/Bitmap.h"

#include <string>

namespace stavora::test {

struct DecodedSymbol {
    bool Valid = false;
    std::string Format; // ZXing's name of the symbology ("Code39", "EAN-13", ...)
    std::string Text;   // UTF-8 content as ZXing reports it
    std::string Bytes;  // the content's bytes before any character set conversion
};

// Decodes the bitmap with ZXing's default hints (every linear format it knows).
DecodedSymbol ReadBarcode(const TBitmap& Bitmap);

} // namespace stavora::test
