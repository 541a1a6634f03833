#pragma once
// TScaledCanvas: a symbol laid out at one scale and drawn at a whole multiple of it. Text is
// measured at the layout's own size, so the layout is exactly the one a plain bitmap gets;
// every rectangle, polygon, pixel and text is then drawn Factor times larger into the
// target, with fonts made at that size. A preview zoomed or shown on a dense screen is thus
// drawn at the pixels it is shown at: sharp module edges and text, not an enlarged bitmap.

#include "Canvas.h"
#include "RasterCanvas.h"

#include <vector>

namespace stavora {

class TScaledCanvas : public TCanvas {
public:
    // Target: Factor times the layout's size. DPI: the layout's resolution.
    TScaledCanvas(TBitmap& Target, int32_t Factor, int32_t DPI);
    ~TScaledCanvas() override;

    int32_t Factor() const { return FFactor; }

    TDeviceFont SelectFont(const TDeviceFont& Font) override;
    void SetBkMode(TBkMode Mode) override;
    void SetTextColor(TColor Color) override;
    void SetTextCharacterExtra(int32_t Extra) override;

    int32_t TextWidth(const String& Text) override;
    int32_t TextHeight(const String& Text) override;
    void FillRect(const TRect& Rect) override;
    void Polygon(std::span<const TPoint> Points) override;
    void SetPixel(int32_t X, int32_t Y, TColor Color) override;
    void TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) override;
    void StretchDraw(const TRect& Dest, const TBitmap& Source) override;
    int32_t HorizontalDPI() const override { return FDPI; }
    int32_t VerticalDPI() const override { return FDPI; }

private:
    // The pen and brush as the drawing canvas needs them.
    void Prepare();
    TRect Scaled(const TRect& Rect) const;

    int32_t FFactor;
    int32_t FDPI;
    TRasterCanvas FMeasure;
    TRasterCanvas FDraw;
    std::vector<TPoint> FPoints;
};

} // namespace stavora
