#pragma once
// TSvgCanvas: a canvas that records what the engine draws as an SVG document: bars and
// fills as exact rectangles (a polygon's corner pixels included, as on a bitmap), other
// shapes as polygons, text as text. It measures text exactly as a bitmap canvas of the
// same resolution does, so the document's geometry equals the bitmap's pixel for pixel.

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <string>

namespace stavora {

class TSvgCanvas : public TCanvas {
public:
    // A Width x Height document in device pixels at DPI (which also gives its size in mm).
    TSvgCanvas(int32_t Width, int32_t Height, int32_t DPI);

    // Scales everything drawn (a symbol stretched to another size).
    void SetScale(double X, double Y);

    int32_t TextWidth(const String& Text) override;
    int32_t TextHeight(const String& Text) override;
    void FillRect(const TRect& Rect) override;
    void Polygon(std::span<const TPoint> Points) override;
    void SetPixel(int32_t X, int32_t Y, TColor Color) override;
    void TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) override;
    void StretchDraw(const TRect& Dest, const TBitmap& Source) override;
    int32_t HorizontalDPI() const override { return FDPI; }
    int32_t VerticalDPI() const override { return FDPI; }

    // The complete document, UTF-8.
    std::string Document() const;

private:
    // The canvas of a one-pixel bitmap at the same resolution, set to the selected font.
    TCanvas& Measuring();
    void AddRect(double X, double Y, double Width, double Height, TColor Fill);

    int32_t FWidth, FHeight, FDPI;
    double FScaleX = 1, FScaleY = 1;
    TBitmap FMeasure;
    std::string FBody;
};

} // namespace stavora
