/*
 * Draws a layout made at one scale into a bitmap Factor times larger. FMeasure stays at the
 * layout's DPI and font sizes and answers every text measurement, so the layout is unchanged.
 * FDraw renders into Target with coordinates, pen widths, character spacing and font heights
 * multiplied by Factor. Font, background mode, text colour and spacing are passed on to FDraw as
 * they are set. Each drawing call first copies the base canvas's pen and brush through Prepare,
 * and FDraw is flushed in the destructor.
 */
#include "ScaledCanvas.h"

#include "Bitmap.h"

#include <algorithm>

namespace stavora {

namespace {

// The bounds of Points when they are the corners of an upright rectangle, corners included.
bool UprightBox(std::span<const TPoint> Points, TRect& Box) {
    // Only four-cornered polygons qualify, so a rectangle given with a repeated closing point
    // takes the general path in Polygon.
    if (Points.size() != 4) return false;
    Box = TRect{Points[0].x, Points[0].y, Points[0].x, Points[0].y};
    for (const TPoint& p : Points) {
        Box.Left = std::min(Box.Left, p.x);
        Box.Top = std::min(Box.Top, p.y);
        Box.Right = std::max(Box.Right, p.x);
        Box.Bottom = std::max(Box.Bottom, p.y);
    }
    // Each corner must lie on the box, and each edge, including the closing one from Points[3]
    // back to Points[0], must be vertical or horizontal; (0,0),(5,0),(5,3),(0,3) passes, while
    // (0,0),(5,3),(5,0),(0,3) fails at its first, diagonal edge.
    for (size_t i = 0; i < 4; ++i) {
        const TPoint& p = Points[i];
        const TPoint& q = Points[(i + 1) % 4];
        if ((p.x != Box.Left && p.x != Box.Right) || (p.y != Box.Top && p.y != Box.Bottom)) return false;
        if (p.x != q.x && p.y != q.y) return false;
    }
    return true;
}

} // namespace

TScaledCanvas::TScaledCanvas(TBitmap& Target, int32_t Factor, int32_t DPI)
    : FFactor(std::max(Factor, 1)), FDPI(DPI), FDraw(&Target) {
    // Both canvases keep the layout's DPI; FDraw's larger text comes from font heights multiplied
    // by Factor, not from a higher resolution.
    FMeasure.SetResolution(DPI, DPI);
    FDraw.SetResolution(DPI, DPI);
    SelectCanvasFont();
}

TScaledCanvas::~TScaledCanvas() {
    FDraw.Flush();
}

TDeviceFont TScaledCanvas::SelectFont(const TDeviceFont& Font) {
    FMeasure.SelectFont(Font);
    TDeviceFont large = Font;
    // Only the height is multiplied: Height 12 at Factor 3 gives 36 on FDraw, while FMeasure keeps
    // 12 for TextWidth and TextHeight.
    large.Height *= FFactor;
    FDraw.SelectFont(large);
    return TCanvas::SelectFont(Font);
}

void TScaledCanvas::SetBkMode(TBkMode Mode) {
    TCanvas::SetBkMode(Mode);
    FDraw.SetBkMode(Mode);
}

void TScaledCanvas::SetTextColor(TColor Color) {
    TCanvas::SetTextColor(Color);
    FDraw.SetTextColor(Color);
}

void TScaledCanvas::SetTextCharacterExtra(int32_t Extra) {
    TCanvas::SetTextCharacterExtra(Extra);
    FMeasure.SetTextCharacterExtra(Extra);
    // Extra spacing is in layout pixels, so FDraw needs it Factor times wider to keep characters
    // where the measured layout put them.
    FDraw.SetTextCharacterExtra(Extra * FFactor);
}

int32_t TScaledCanvas::TextWidth(const String& Text) {
    return FMeasure.TextWidth(Text);
}

int32_t TScaledCanvas::TextHeight(const String& Text) {
    return FMeasure.TextHeight(Text);
}

void TScaledCanvas::Prepare() {
    FDraw.Pen = Pen;
    // The pen grows with the drawing: a 1-pixel pen at Factor 4 strokes 4 pixels wide.
    FDraw.Pen.Width = Pen.Width * FFactor;
    FDraw.Brush = Brush;
}

TRect TScaledCanvas::Scaled(const TRect& Rect) const {
    return TRect{Rect.Left * FFactor, Rect.Top * FFactor, Rect.Right * FFactor, Rect.Bottom * FFactor};
}

void TScaledCanvas::FillRect(const TRect& Rect) {
    Prepare();
    FDraw.FillRect(Scaled(Rect));
}

void TScaledCanvas::Polygon(std::span<const TPoint> Points) {
    Prepare();
    TRect box;
    if (UprightBox(Points, box)) {
        // A single point paints nothing, as on the plain canvas.
        if (box.Left == box.Right && box.Top == box.Bottom) return;
        // Corners are included: the last pixel becomes the last Factor pixels.
        const int32_t L = box.Left * FFactor, T = box.Top * FFactor;
        // The far corners take the last pixel of their Factor block: at Factor 3 a box from x = 2
        // to 4 gives L = 6 and R = 4 * 3 + 2 = 14, covering target pixels 6 to 14.
        const int32_t R = box.Right * FFactor + FFactor - 1, B = box.Bottom * FFactor + FFactor - 1;
        const TPoint corners[4] = {{L, T}, {L, B}, {R, B}, {R, T}};
        // The widened corners already give the edge pixels their Factor-wide blocks, so the scaled
        // width Prepare set is put back to 1.
        FDraw.Pen.Width = 1;
        FDraw.Polygon(corners);
        return;
    }
    // Any other shape: its corners at the centres of the pixels they stand for.
    FPoints.clear();
    for (const TPoint& p : Points)
        FPoints.push_back({p.x * FFactor + (FFactor - 1) / 2, p.y * FFactor + (FFactor - 1) / 2});
    FDraw.Polygon(FPoints);
}

void TScaledCanvas::SetPixel(int32_t X, int32_t Y, TColor Color) {
    Prepare();
    // The pixel becomes a filled Factor-sized square in Color, replacing the brush Prepare copied.
    FDraw.Brush = TBrush{Color, bsSolid};
    FDraw.FillRect(Scaled(TRect{X, Y, X + 1, Y + 1}));
}

void TScaledCanvas::TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) {
    Prepare();
    // Dx holds per-character advances in layout pixels; a scaled copy moves each glyph Factor
    // times farther along and leaves the caller's span untouched.
    std::vector<int32_t> advances(Dx.begin(), Dx.end());
    for (int32_t& a : advances)
        a *= FFactor;
    FDraw.TextOut(X * FFactor, Y * FFactor, Text, advances);
}

void TScaledCanvas::StretchDraw(const TRect& Dest, const TBitmap& Source) {
    Prepare();
    FDraw.StretchDraw(Scaled(Dest), Source);
}

} // namespace stavora
