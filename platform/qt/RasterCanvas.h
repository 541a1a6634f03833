#pragma once
// TRasterCanvas: the Qt canvas for drawing symbols into a 32-bit image quickly. What the
// engine draws at 0, 90, 180 and 270 degrees — rectangles (polygons of four corners with
// a pen of the brush colour), single pixels and text without a background — is written
// straight into the image's pixels; everything else goes through QPainter as on
// TQtCanvas. Both give the same pixels.
//
// Bars side by side over the same rows are laid down on their first row and copied to the
// others when the row of bars ends: the image is complete after Flush, SetImage or the
// canvas's end.

#include "QtCanvas.h"

namespace stavora {

class TRasterCanvas : public TQtCanvas {
public:
    TRasterCanvas() = default;
    ~TRasterCanvas() override;
    TRasterCanvas(const TRasterCanvas&) = delete;
    TRasterCanvas& operator=(const TRasterCanvas&) = delete;

    void SetImage(QImage* Image);
    void SetPainter(QPainter* Painter);
    // Completes the bars still pending.
    void Flush();
    // How many drawing calls were handed to QPainter.
    int32_t Fallbacks() const { return FFallbacks; }

    void FillRect(const TRect& Rect) override;
    void Polygon(std::span<const TPoint> Points) override;
    void SetPixel(int32_t X, int32_t Y, TColor Color) override;
    void TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) override;
    void StretchDraw(const TRect& Dest, const TBitmap& Source) override;

private:
    // The image when its pixels can be written directly, else nullptr.
    QImage* Pixels() const;
    // Fills Box (inclusive, inside the image) as one of a row of bars.
    void FillBar(QImage& Image, const TRect& Box, uint32_t Pixel);

    // The bars laid down on row FBars.Top only, together covering columns Left..Right.
    bool FPending = false;
    TRect FBars;
    int32_t FFallbacks = 0;
};

} // namespace stavora
