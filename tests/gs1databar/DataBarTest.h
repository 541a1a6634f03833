#pragma once
// What the GS1 DataBar tests share: a symbol's module matrix set against the reference
// program's, a symbol read back by ZXing, and the message a bad text is refused with.

#include "export/pSymbol.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtImage.h"
#include "tests/support/Render.h"
#include "tests/support/ZXingReader.h"
#include "tests/support/ZintMatrix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stavora::test {

// The symbol at module 2 with a quiet zone around it, as ZXing reads it.
inline DecodedSymbol ReadSymbol(const std::string& Symbology, const std::string& Data) {
    TSymbol symbol(Symbology);
    symbol.SetBarcode(Data).Set("Module", "2");
    const QImage image = ToQImage(symbol.Image());
    const TBitmap bitmap = FramedForReading(image, 20, 20);
    return ReadBarcode(bitmap);
}

} // namespace stavora::test
