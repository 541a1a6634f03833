#pragma once
// TBitmap: a 32-bit image with a canvas to draw on. Empty until it has a size. Every
// bitmap is drawn by the raster canvas, so a picture shown, copied or written is pixel for
// pixel the same.

#include "Canvas.h"

#include <memory>
#include <vector>

namespace stavora {

class TRasterCanvas;

class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    // Takes over the pixels and resolution; Other is left empty.
    TBitmap(TBitmap&& Other);
    TBitmap& operator=(TBitmap&& Other);

    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }
    // Resizes the image, keeping what lies inside both sizes; new pixels are white.
    void SetSize(int32_t Width, int32_t Height);
    // Resolution the canvas reports (and written into saved files); 96 by default.
    void SetDPI(int32_t DPI);
    int32_t DPI() const { return FDPI; }

    TCanvas& Canvas();
    TColor Pixel(int32_t X, int32_t Y) const;

    // The pixels row after row, Width() a row, each 0xFFRRGGBB; complete (nothing the
    // canvas holds back). Null when empty.
    const uint32_t* Bits() const;
    uint32_t* Bits();
    // Replaces the picture with Width x Height pixels read from Pixels, rows Stride pixels
    // apart (0xAARRGGBB; alpha is ignored).
    void Assign(int32_t Width, int32_t Height, const uint32_t* Pixels, size_t Stride);

    // Writes the image; the format follows the extension (.bmp, .png). False on failure.
    bool SaveToFile(const std::string& FileName) const;

private:
    friend class TRasterCanvas; // draws into the pixels directly

    int32_t FWidth = 0;
    int32_t FHeight = 0;
    int32_t FDPI = 96;
    std::vector<uint32_t> FPixels;
    std::unique_ptr<TRasterCanvas> FCanvas;
};

} // namespace stavora
