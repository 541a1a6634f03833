#pragma once
// TVectorCanvas: a canvas that records what is drawn as vector marks, page by page, for
// the PDF and EPS writers. Coordinates stay the device units of its resolution, so a bar
// is exactly the rectangle the engine laid out; a polygon covers its corner pixels as on a
// bitmap, text becomes the glyph outlines of the selected font's face, pictures stay
// pictures. Text is measured by the same faces, so layout and drawing agree.

#include "Canvas.h"
#include "VectorPage.h"

#include <vector>

namespace stavora {

class TVectorCanvas : public TCanvas {
public:
    explicit TVectorCanvas(int32_t DPI = 300);

    // Units per inch in both directions; selects the canvas font again at that size.
    void SetResolution(int32_t DPI);

    // Forgets every page and starts an empty first one.
    void Restart();
    // Starts another page; drawing goes there from now on.
    void NewPage();
    const std::vector<TVectorPage>& Pages() const { return FPages; }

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
    TVectorPage& Page() { return FPages.back(); }
    void AddRect(double X, double Y, double Width, double Height, TColor Color);

    int32_t FDPI;
    std::vector<TVectorPage> FPages;
};

} // namespace stavora
