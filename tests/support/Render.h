#pragma once
// Renders a component's symbol into a fresh bitmap with a white quiet zone around it,
// through the component's own DrawToSize and DrawTo, for pixel checks and decoding.

#include "barcode/component/pBarcode1D.h"
#include "platform/Bitmap.h"

class QImage;

namespace stavora::test {

// Returns the result code; Bitmap holds the symbol at (QuietZone, QuietZone).
int32_t RenderSymbol(TBarcode1D& Barcode, TBitmap& Bitmap, int32_t Module = 2, int32_t Angle = 0,
                     int32_t QuietZone = 20);

// Picture with a white margin, MarginX columns left and right and MarginY rows above and
// below, as a bitmap for the ZXing reader.
TBitmap FramedForReading(const QImage& Picture, int32_t MarginX, int32_t MarginY);

} // namespace stavora::test
