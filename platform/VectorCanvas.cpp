#include "platform/VectorCanvas.h"

#include "platform/Bitmap.h"
#include "platform/FontFace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stavora {

namespace {

// True when every corner lies on the bounding box and every edge is vertical or
// horizontal: the polygon is a rectangle (possibly one pixel thin).
bool IsAxisRectangle(std::span<const TPoint> Points, TRect& Box) {
    Box = {Points[0].x, Points[0].y, Points[0].x, Points[0].y};
    for (const TPoint& p : Points) {
        Box.Left = std::min(Box.Left, p.x);
        Box.Right = std::max(Box.Right, p.x);
        Box.Top = std::min(Box.Top, p.y);
        Box.Bottom = std::max(Box.Bottom, p.y);
    }
    for (size_t i = 0; i < Points.size(); ++i) {
        const TPoint& p = Points[i];
        const TPoint& q = Points[(i + 1) % Points.size()];
        if ((p.x != Box.Left && p.x != Box.Right) || (p.y != Box.Top && p.y != Box.Bottom)) return false;
        if (p.x != q.x && p.y != q.y) return false;
    }
    return Points.size() <= 5;
}

// Collects glyph outlines into one path, placing each glyph at its pen position and turning
// the text about its reference point.
class TTextPath : public TGlyphOutlineSink {
public:
    TTextPath(TVectorPath& Path, double X, double Y, double Angle) : FPath(Path), FX(X), FY(Y) {
        const double radians = Angle * std::numbers::pi / 180;
        FCos = std::cos(radians);
        FSin = std::sin(radians);
    }
    // The pen position of the next glyph, in the unturned text's frame (y down).
    void SetPen(double U, double V) {
        FPenU = U;
        FPenV = V;
    }

    void MoveTo(double X, double Y) override {
        FCurrent = {X, Y};
        FPath.MoveTo(Place(X, Y));
    }
    void LineTo(double X, double Y) override {
        FCurrent = {X, Y};
        FPath.LineTo(Place(X, Y));
    }
    void ConicTo(double CX, double CY, double X, double Y) override {
        // The quadratic piece as the cubic that traces the same curve.
        const TVectorPoint c1{FCurrent.x + 2.0 / 3 * (CX - FCurrent.x),
                              FCurrent.y + 2.0 / 3 * (CY - FCurrent.y)};
        const TVectorPoint c2{X + 2.0 / 3 * (CX - X), Y + 2.0 / 3 * (CY - Y)};
        CubicTo(c1.x, c1.y, c2.x, c2.y, X, Y);
    }
    void CubicTo(double C1X, double C1Y, double C2X, double C2Y, double X, double Y) override {
        FCurrent = {X, Y};
        FPath.CurveTo(Place(C1X, C1Y), Place(C2X, C2Y), Place(X, Y));
    }
    void Close() override { FPath.Close(); }

    // A point of the text's frame (x right, y down from the reference point) on the page.
    TVectorPoint Turn(double U, double V) const {
        return {FX + U * FCos + V * FSin, FY - U * FSin + V * FCos};
    }

private:
    TVectorPoint Place(double X, double Y) const { return Turn(FPenU + X, FPenV + Y); }

    TVectorPath& FPath;
    double FX, FY, FCos = 1, FSin = 0;
    double FPenU = 0, FPenV = 0;
    TVectorPoint FCurrent;
};

} // namespace

TVectorCanvas::TVectorCanvas(int32_t DPI) : FDPI(DPI > 0 ? DPI : 300) {
    FPages.emplace_back();
    SelectCanvasFont();
}

void TVectorCanvas::SetResolution(int32_t DPI) {
    if (DPI <= 0 || DPI == FDPI) return;
    FDPI = DPI;
    SelectCanvasFont();
}

void TVectorCanvas::Restart() {
    FPages.assign(1, TVectorPage{});
}

void TVectorCanvas::NewPage() {
    FPages.emplace_back();
}

int32_t TVectorCanvas::TextWidth(const String& Text) {
    return FindFontFace(SelectedFont())->TextWidth(Text);
}

int32_t TVectorCanvas::TextHeight(const String&) {
    return FindFontFace(SelectedFont())->Height();
}

void TVectorCanvas::AddRect(double X, double Y, double Width, double Height, TColor Color) {
    if (Width <= 0 || Height <= 0) return;
    TVectorMark mark;
    mark.Kind = mkRect;
    mark.Color = ColorToRGB(Color);
    mark.X = X;
    mark.Y = Y;
    mark.Width = Width;
    mark.Height = Height;
    Page().Marks.push_back(std::move(mark));
}

void TVectorCanvas::FillRect(const TRect& Rect) {
    if (Brush.Style == bsClear) return;
    AddRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), Brush.Color);
}

void TVectorCanvas::SetPixel(int32_t X, int32_t Y, TColor Color) {
    AddRect(X, Y, 1, 1, Color);
}

void TVectorCanvas::Polygon(std::span<const TPoint> Points) {
    if (Points.empty()) return;
    // A single point paints nothing on a bitmap either.
    if (std::all_of(Points.begin(), Points.end(), [&](const TPoint& p) { return p == Points[0]; })) return;
    const bool outlined = Pen.Style != psClear;
    const bool filled = Brush.Style != bsClear;
    const int32_t penWidth = std::max(Pen.Width, 1);

    TRect box;
    if (IsAxisRectangle(Points, box)) {
        const double W = box.Right - box.Left, H = box.Bottom - box.Top;
        // Without an outline only the interior fills: right and bottom edges excluded.
        if (!outlined) {
            if (filled) AddRect(box.Left, box.Top, W, H, Brush.Color);
            return;
        }
        // A one-unit outline of the fill's colour covers the corner pixels: the bar.
        if (filled && penWidth == 1 && ColorToRGB(Pen.Color) == ColorToRGB(Brush.Color)) {
            AddRect(box.Left, box.Top, W + 1, H + 1, Brush.Color);
            return;
        }
    }

    // Corners at pixel centres, so that a one-unit outline covers the corner pixels.
    TVectorPath path;
    for (size_t i = 0; i < Points.size(); ++i) {
        const TVectorPoint p{Points[i].x + 0.5, Points[i].y + 0.5};
        if (i == 0)
            path.MoveTo(p);
        else
            path.LineTo(p);
    }
    path.Close();
    if (filled) {
        TVectorMark mark;
        mark.Kind = mkFill;
        mark.Color = ColorToRGB(Brush.Color);
        mark.Path = path;
        Page().Marks.push_back(std::move(mark));
    }
    if (outlined) {
        TVectorMark mark;
        mark.Kind = mkStroke;
        mark.Color = ColorToRGB(Pen.Color);
        mark.LineWidth = penWidth;
        mark.Path = std::move(path);
        Page().Marks.push_back(std::move(mark));
    }
}

void TVectorCanvas::TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) {
    if (Text.empty()) return;
    const TDeviceFont& font = SelectedFont();
    const std::shared_ptr<const TFontFace> face = FindFontFace(font);
    TVectorMark mark;
    mark.Kind = mkFill;
    mark.Color = ColorToRGB(TextColor());
    TTextPath glyphs(mark.Path, X, Y, font.Escapement / 10.0);

    auto characters = std::make_shared<TVectorText>();
    characters->FontFile = face->FileName();
    characters->FaceIndex = face->FaceIndex();
    characters->Bold = font.Style.Contains(fsBold);
    characters->Italic = font.Style.Contains(fsItalic);
    characters->Size = face->PixelSize();
    characters->Angle = font.Escapement / 10.0;
    characters->Origin = glyphs.Turn(0, face->Ascent());

    // Each character starts where the advances before it end.
    int32_t pen = 0;
    for (size_t i = 0; i < Text.size();) {
        size_t length = 1;
        const char32_t code = CharacterAt(Text, i, length);
        glyphs.SetPen(pen, face->Ascent());
        face->Outline(code, glyphs);
        characters->Codes.push_back(code);
        characters->Pens.push_back(pen);
        int32_t advance = 0;
        for (size_t k = i; k < i + length; ++k)
            advance += k < Dx.size() ? Dx[k] : (k == i ? face->Advance(code) : 0);
        pen += advance;
        i += length;
    }

    // Underline and strike-out run under the whole text, turned with it.
    auto line = [&](int32_t Below) {
        const double top = face->Ascent() + Below, bottom = top + std::max(face->LineWidth(), 1);
        mark.Path.MoveTo(glyphs.Turn(0, top));
        mark.Path.LineTo(glyphs.Turn(0, bottom));
        mark.Path.LineTo(glyphs.Turn(pen, bottom));
        mark.Path.LineTo(glyphs.Turn(pen, top));
        mark.Path.Close();
    };
    if (font.Style.Contains(fsUnderline)) line(face->UnderlinePosition());
    if (font.Style.Contains(fsStrikeOut)) line(face->StrikeOutPosition());
    // Lines are no characters: such text stays outlines only.
    if (!font.Style.Contains(fsUnderline) && !font.Style.Contains(fsStrikeOut))
        mark.Text = std::move(characters);
    if (!mark.Path.Empty()) Page().Marks.push_back(std::move(mark));
}

void TVectorCanvas::StretchDraw(const TRect& Dest, const TBitmap& Source) {
    if (Dest.Width() <= 0 || Dest.Height() <= 0 || Source.Empty()) return;
    TVectorImage image;
    image.Width = Source.Width();
    image.Height = Source.Height();
    image.Rgb.reserve(size_t(image.Width) * size_t(image.Height) * 3);
    for (int32_t y = 0; y < image.Height; ++y)
        for (int32_t x = 0; x < image.Width; ++x) {
            const TColor c = ColorToRGB(Source.Pixel(x, y));
            image.Rgb.insert(image.Rgb.end(),
                             {uint8_t(GetRValue(c)), uint8_t(GetGValue(c)), uint8_t(GetBValue(c))});
        }
    TVectorMark mark;
    mark.Kind = mkImage;
    mark.X = Dest.Left;
    mark.Y = Dest.Top;
    mark.Width = Dest.Width();
    mark.Height = Dest.Height();
    mark.Image = int32_t(Page().Images.size());
    Page().Images.push_back(std::move(image));
    Page().Marks.push_back(std::move(mark));
}

} // namespace stavora
