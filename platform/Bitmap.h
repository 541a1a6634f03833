#pragma once
// TBitmap: a 32-bit image with a canvas to draw on. Empty until it has a size.

#include "Canvas.h"

#include <memory>

namespace stavora {

class TBitmapPrivate;

class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int32_t Width() const;
    int32_t Height() const;
    bool Empty() const;
    // Resizes the image, keeping what lies inside both sizes; new pixels are white.
    void SetSize(int32_t Width, int32_t Height);
    // Resolution the canvas reports (and written into saved files); 96 by default.
    void SetDPI(int32_t DPI);
    int32_t DPI() const;

    TCanvas& Canvas();
    TColor Pixel(int32_t X, int32_t Y) const;

    // Writes the image; the format follows the extension (.bmp, .png). False on failure.
    bool SaveToFile(const std::string& FileName) const;

    TBitmapPrivate& Private() const { return *d; }

private:
    std::unique_ptr<TBitmapPrivate> d;
};

} // namespace stavora
