#pragma once
// PNG and BMP files of a drawn bitmap with the fewest bits per pixel that hold its colours:
// a palette of 2, 4, 16 or 256 entries (1, 2, 4 or 8 bits; BMP has no 2-bit form), or
// 24-bit colour beyond 256 colours. A symbol of two colours thus takes one bit a pixel.
// The resolution of the image is written into the file; read back, every pixel is the
// one drawn.

#include <string>

namespace stavora {

class TBitmap;

// The whole file of Image; empty for an empty image or when compression fails.
std::string EncodePng(const TBitmap& Image);
std::string EncodeBmp(const TBitmap& Image);

} // namespace stavora
