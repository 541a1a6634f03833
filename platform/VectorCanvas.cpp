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
        const double Radians = Angle * std::numbers::pi / 180;
        FCos = std::cos(Radians);
        FSin = std::sin(Radians);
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
        const TVectorPoint C1{FCurrent.x + 2.0 / 3 * (CX - FCurrent.x),
                              FCurrent.y + 2.0 / 3 * (CY - FCurrent.y)};
        const TVectorPoint C2{X + 2.0 / 3 * (CX - X), Y + 2.0 / 3 * (CY - Y)};
        CubicTo(C1.x, C1.y, C2.x, C2.y, X, Y);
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
    TVectorMark Mark;
    Mark.Kind = mkRect;
    Mark.Color = ColorToRGB(Color);
    Mark.X = X;
    Mark.Y = Y;
    Mark.Width = Width;
    Mark.Height = Height;
    Page().Marks.push_back(std::move(Mark));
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
    const bool Outlined = Pen.Style != psClear;
    const bool Filled = Brush.Style != bsClear;
    const int32_t PenWidth = std::max(Pen.Width, 1);

    TRect Box;
    if (IsAxisRectangle(Points, Box)) {
        const double W = Box.Right - Box.Left, H = Box.Bottom - Box.Top;
        // Without an outline only the interior fills: right and bottom edges excluded.
        if (!Outlined) {
            if (Filled) AddRect(Box.Left, Box.Top, W, H, Brush.Color);
            return;
        }
        // A one-unit outline of the fill's colour covers the corner pixels: the bar.
        if (Filled && PenWidth == 1 && ColorToRGB(Pen.Color) == ColorToRGB(Brush.Color)) {
            AddRect(Box.Left, Box.Top, W + 1, H + 1, Brush.Color);
            return;
        }
    }

    // Corners at pixel centres, so that a one-unit outline covers the corner pixels.
    TVectorPath Path;
    for (size_t i = 0; i < Points.size(); ++i) {
        const TVectorPoint p{Points[i].x + 0.5, Points[i].y + 0.5};
        if (i == 0)
            Path.MoveTo(p);
        else
            Path.LineTo(p);
    }
    Path.Close();
    if (Filled) {
        TVectorMark Mark;
        Mark.Kind = mkFill;
        Mark.Color = ColorToRGB(Brush.Color);
        Mark.Path = Path;
        Page().Marks.push_back(std::move(Mark));
    }
    if (Outlined) {
        TVectorMark Mark;
        Mark.Kind = mkStroke;
        Mark.Color = ColorToRGB(Pen.Color);
        Mark.LineWidth = PenWidth;
        Mark.Path = std::move(Path);
        Page().Marks.push_back(std::move(Mark));
    }
}

void TVectorCanvas::TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) {
    if (Text.empty()) return;
    const TDeviceFont& Font = SelectedFont();
    const std::shared_ptr<const TFontFace> Face = FindFontFace(Font);
    TVectorMark Mark;
    Mark.Kind = mkFill;
    Mark.Color = ColorToRGB(TextColor());
    TTextPath Glyphs(Mark.Path, X, Y, Font.Escapement / 10.0);

    auto Characters = std::make_shared<TVectorText>();
    Characters->FontFile = Face->FileName();
    Characters->FaceIndex = Face->FaceIndex();
    Characters->Bold = Font.Style.Contains(fsBold);
    Characters->Italic = Font.Style.Contains(fsItalic);
    Characters->Size = Face->PixelSize();
    Characters->Angle = Font.Escapement / 10.0;
    Characters->Origin = Glyphs.Turn(0, Face->Ascent());

    // Each character starts where the advances before it end.
    int32_t Pen = 0;
    for (size_t i = 0; i < Text.size();) {
        size_t Length = 1;
        const char32_t Code = CharacterAt(Text, i, Length);
        Glyphs.SetPen(Pen, Face->Ascent());
        Face->Outline(Code, Glyphs);
        Characters->Codes.push_back(Code);
        Characters->Pens.push_back(Pen);
        int32_t Advance = 0;
        for (size_t k = i; k < i + Length; ++k)
            Advance += k < Dx.size() ? Dx[k] : (k == i ? Face->Advance(Code) : 0);
        Pen += Advance;
        i += Length;
    }

    // Underline and strike-out run under the whole text, turned with it.
    auto Line = [&](int32_t Below) {
        const double Top = Face->Ascent() + Below, Bottom = Top + std::max(Face->LineWidth(), 1);
        Mark.Path.MoveTo(Glyphs.Turn(0, Top));
        Mark.Path.LineTo(Glyphs.Turn(0, Bottom));
        Mark.Path.LineTo(Glyphs.Turn(Pen, Bottom));
        Mark.Path.LineTo(Glyphs.Turn(Pen, Top));
        Mark.Path.Close();
    };
    if (Font.Style.Contains(fsUnderline)) Line(Face->UnderlinePosition());
    if (Font.Style.Contains(fsStrikeOut)) Line(Face->StrikeOutPosition());
    // Lines are no characters: such text stays outlines only.
    if (!Font.Style.Contains(fsUnderline) && !Font.Style.Contains(fsStrikeOut))
        Mark.Text = std::move(Characters);
    if (!Mark.Path.Empty()) Page().Marks.push_back(std::move(Mark));
}

void TVectorCanvas::StretchDraw(const TRect& Dest, const TBitmap& Source) {
    if (Dest.Width() <= 0 || Dest.Height() <= 0 || Source.Empty()) return;
    TVectorImage Image;
    Image.Width = Source.Width();
    Image.Height = Source.Height();
    Image.Rgb.reserve(size_t(Image.Width) * size_t(Image.Height) * 3);
    for (int32_t y = 0; y < Image.Height; ++y)
        for (int32_t x = 0; x < Image.Width; ++x) {
            const TColor c = ColorToRGB(Source.Pixel(x, y));
            Image.Rgb.insert(Image.Rgb.end(),
                             {uint8_t(GetRValue(c)), uint8_t(GetGValue(c)), uint8_t(GetBValue(c))});
        }
    TVectorMark Mark;
    Mark.Kind = mkImage;
    Mark.X = Dest.Left;
    Mark.Y = Dest.Top;
    Mark.Width = Dest.Width();
    Mark.Height = Dest.Height();
    Mark.Image = int32_t(Page().Images.size());
    Page().Images.push_back(std::move(Image));
    Page().Marks.push_back(std::move(Mark));
}

} // namespace stavora
