#pragma once
// TRasterCanvas: the canvas of every bitmap. Rectangles, polygons, pixels and text are
// filled straight into the bitmap's 32-bit pixels, text with the FreeType faces of
// FontFace.h. The rules are those the engine was written against: a polygon covers its
// corners inclusively (a filled interior plus a one-pixel outline), a rectangle excludes
// its right and bottom edges, text runs from its top-left reference point turned by the
// font's escapement.
//
// Bars side by side over the same rows are laid down on their first row and copied to the
// others when the row of bars ends: the bitmap's pixels are complete after Flush, which
// the bitmap calls before anyone reads them.

#include "Canvas.h"

#include <memory>
#include <vector>

namespace stavora {

class TFontFace;

class TRasterCanvas : public TCanvas {
public:
    TRasterCanvas();
    explicit TRasterCanvas(TBitmap* Target);
    ~TRasterCanvas() override;
    TRasterCanvas(const TRasterCanvas&) = delete;
    TRasterCanvas& operator=(const TRasterCanvas&) = delete;

    // Draw on Target (nullptr: only measure).
    void SetTarget(TBitmap* Target);
    // The resolution reported to the engine; the canvas font is made again for it.
    void SetResolution(int32_t HDPI, int32_t VDPI);
    // Completes the bars still pending.
    void Flush();

    int32_t TextWidth(const String& Text) override;
    int32_t TextHeight(const String& Text) override;
    void FillRect(const TRect& Rect) override;
    void Polygon(std::span<const TPoint> Points) override;
    void SetPixel(int32_t X, int32_t Y, TColor Color) override;
    void TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) override;
    void StretchDraw(const TRect& Dest, const TBitmap& Source) override;
    int32_t HorizontalDPI() const override { return FHDPI; }
    int32_t VerticalDPI() const override { return FVDPI; }

private:
    const TFontFace& Face();
    // The target's pixels, or nullptr when there is nothing to draw on.
    uint32_t* Pixels() const;
    void Put(int32_t X, int32_t Y, uint32_t Pixel, bool Xor);
    void FillBox(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, uint32_t Pixel);
    // Fills Box (inclusive, inside the image) as one of a row of bars.
    void FillBar(const TRect& Box, uint32_t Pixel);
    // The pixels whose centres lie inside the polygon (even-odd rule), each once.
    void FillPolygon(std::span<const TPoint> Points, uint32_t Pixel, bool Xor);
    void FillPolygon(std::span<const double> Xs, std::span<const double> Ys, uint32_t Pixel, bool Xor);
    // The one-pixel outline through the corners, each pixel once.
    void Outline(std::span<const TPoint> Points, int32_t Width, uint32_t Pixel, bool Xor);

    TBitmap* FTarget = nullptr;
    int32_t FHDPI = 96;
    int32_t FVDPI = 96;
    std::shared_ptr<const TFontFace> FFace;
    TDeviceFont FFaceFont;
    bool FHasFace = false;
    // The bars laid down on row FBars.Top only, together covering columns Left..Right.
    bool FPending = false;
    TRect FBars;
    std::vector<int32_t> FScratch;
};

} // namespace stavora
