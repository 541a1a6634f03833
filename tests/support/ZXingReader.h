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

// Decodes the bitmap with ZXing's default hints (every linear format it knows). With
// AddOns, an EAN/UPC symbol is read with its EAN-2 or EAN-5 add-on, which must be there.
DecodedSymbol ReadBarcode(const TBitmap& Bitmap, bool AddOns = false);

} // namespace stavora::test
