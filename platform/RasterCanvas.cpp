#include "RasterCanvas.h"

#include "Bitmap.h"
#include "FontFace.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace stavora {

namespace {

uint32_t PixelOf(TColor Color) {
    const TColor Rgb = ColorToRGB(Color);
    return 0xFF000000u | uint32_t(GetRValue(Rgb)) << 16 | uint32_t(GetGValue(Rgb)) << 8 |
           uint32_t(GetBValue(Rgb));
}

// The inclusive box of a polygon whose pixels are exactly that box: the four corners of a
// rectangle in drawing order, or a line whose two ends each come twice in a row (filled
// interior plus outline cover the box; a single point covers nothing).
bool IsPlainBox(std::span<const TPoint> Points, TRect& Box) {
    if (Points.size() != 4) return false;
    Box = TRect{Points[0].x, Points[0].y, Points[0].x, Points[0].y};
    for (const TPoint& p : Points) {
        Box.Left = std::min(Box.Left, p.x);
        Box.Top = std::min(Box.Top, p.y);
        Box.Right = std::max(Box.Right, p.x);
        Box.Bottom = std::max(Box.Bottom, p.y);
    }
    int32_t Changes = 0;
    for (size_t i = 0; i < 4; ++i) {
        const TPoint& p = Points[i];
        const TPoint& q = Points[(i + 1) % 4];
        if ((p.x != Box.Left && p.x != Box.Right) || (p.y != Box.Top && p.y != Box.Bottom)) return false;
        if (p.x != q.x && p.y != q.y) return false; // a diagonal
        Changes += p == q ? 0 : 1;
    }
    const bool Wide = Box.Left < Box.Right, High = Box.Top < Box.Bottom;
    if (Wide && High) {
        for (size_t i = 0; i < 4; ++i)
            for (size_t k = i + 1; k < 4; ++k)
                if (Points[i] == Points[k]) return false;
        return true;
    }
    if (Wide || High) return Changes == 2 && std::count(Points.begin(), Points.end(), Points[0]) == 2;
    return true;
}

// (X, Y) of the text frame turned Angle degrees counter-clockwise on the screen.
void Turn(double Angle, double X, double Y, double& OutX, double& OutY) {
    const double Radians = Angle * M_PI / 180;
    double Cos = std::cos(Radians), Sin = std::sin(Radians);
    // Exact at right angles, so that turned text lands on whole pixels.
    if (std::fmod(Angle, 90.0) == 0) {
        Cos = std::round(Cos);
        Sin = std::round(Sin);
    }
    OutX = X * Cos + Y * Sin;
    OutY = -X * Sin + Y * Cos;
}

} // namespace

TRasterCanvas::TRasterCanvas() {
    SelectCanvasFont();
}

TRasterCanvas::TRasterCanvas(TBitmap* Target) : TRasterCanvas() {
    FTarget = Target;
    if (Target) SetResolution(Target->DPI(), Target->DPI());
}

TRasterCanvas::~TRasterCanvas() {
    Flush();
}

void TRasterCanvas::SetTarget(TBitmap* Target) {
    Flush();
    FTarget = Target;
}

void TRasterCanvas::SetResolution(int32_t HDPI, int32_t VDPI) {
    if (HDPI == FHDPI && VDPI == FVDPI) return;
    FHDPI = HDPI;
    FVDPI = VDPI;
    SelectCanvasFont();
}

const TFontFace& TRasterCanvas::Face() {
    if (!FHasFace || !(FFaceFont == SelectedFont())) {
        FFace = FindFontFace(SelectedFont());
        FFaceFont = SelectedFont();
        FHasFace = true;
    }
    return *FFace;
}

uint32_t* TRasterCanvas::Pixels() const {
    return FTarget && !FTarget->FPixels.empty() ? FTarget->FPixels.data() : nullptr;
}

void TRasterCanvas::Flush() {
    if (!FPending) return;
    FPending = false;
    uint32_t* Bits = Pixels();
    if (!Bits) return;
    const size_t Stride = size_t(FTarget->FWidth);
    const uint32_t* First = Bits + size_t(FBars.Top) * Stride + size_t(FBars.Left);
    const size_t Bytes = size_t(FBars.Right - FBars.Left + 1) * sizeof(uint32_t);
    for (int32_t y = FBars.Top + 1; y <= FBars.Bottom; ++y)
        std::memcpy(Bits + size_t(y) * Stride + size_t(FBars.Left), First, Bytes);
}

void TRasterCanvas::Put(int32_t X, int32_t Y, uint32_t Pixel, bool Xor) {
    uint32_t* Bits = Pixels();
    if (!Bits || X < 0 || Y < 0 || X >= FTarget->FWidth || Y >= FTarget->FHeight) return;
    uint32_t& Target = Bits[size_t(Y) * size_t(FTarget->FWidth) + size_t(X)];
    Target = Xor ? (Target ^ Pixel) | 0xFF000000u : Pixel;
}

void TRasterCanvas::FillBox(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, uint32_t Pixel) {
    uint32_t* Bits = Pixels();
    if (!Bits) return;
    X0 = std::max(X0, 0);
    Y0 = std::max(Y0, 0);
    X1 = std::min(X1, FTarget->FWidth - 1);
    Y1 = std::min(Y1, FTarget->FHeight - 1);
    if (X0 > X1 || Y0 > Y1) return;
    const size_t Stride = size_t(FTarget->FWidth);
    for (int32_t y = Y0; y <= Y1; ++y)
        std::fill_n(Bits + size_t(y) * Stride + size_t(X0), X1 - X0 + 1, Pixel);
}

void TRasterCanvas::FillBar(const TRect& Box, uint32_t Pixel) {
    // Together the bars cover every column from the first to the last, whatever lay there
    // before: every row of theirs ends up as their first.
    const bool Joins = FPending && Box.Top == FBars.Top && Box.Bottom == FBars.Bottom &&
                       Box.Left <= FBars.Right + 1 && Box.Right >= FBars.Left - 1;
    if (Joins) {
        FBars.Left = std::min(FBars.Left, Box.Left);
        FBars.Right = std::max(FBars.Right, Box.Right);
    } else {
        Flush();
        FPending = Box.Bottom > Box.Top;
        FBars = Box;
    }
    FillBox(Box.Left, Box.Top, Box.Right, FPending ? Box.Top : Box.Bottom, Pixel);
}

int32_t TRasterCanvas::TextWidth(const String& Text) {
    return Face().TextWidth(Text);
}

int32_t TRasterCanvas::TextHeight(const String&) {
    return Face().Height();
}

void TRasterCanvas::FillRect(const TRect& Rect) {
    Flush();
    if (Brush.Style == bsClear || Rect.Width() <= 0 || Rect.Height() <= 0) return;
    FillBox(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom - 1, PixelOf(Brush.Color));
}

void TRasterCanvas::FillPolygon(std::span<const TPoint> Points, uint32_t Pixel, bool Xor) {
    std::vector<double> Xs, Ys;
    for (const TPoint& p : Points) {
        Xs.push_back(p.x);
        Ys.push_back(p.y);
    }
    FillPolygon(Xs, Ys, Pixel, Xor);
}

void TRasterCanvas::FillPolygon(std::span<const double> Xs, std::span<const double> Ys, uint32_t Pixel,
                                bool Xor) {
    if (!Pixels() || Xs.size() < 3) return;
    const auto [Low, High] = std::minmax_element(Ys.begin(), Ys.end());
    const int32_t Top = std::max(0, int32_t(std::floor(*Low)));
    const int32_t Bottom = std::min(FTarget->FHeight - 1, int32_t(std::ceil(*High)));
    std::vector<double> Crossings;
    for (int32_t y = Top; y <= Bottom; ++y) {
        // Pixel centres sit half a pixel into the pixel.
        const double Centre = y + 0.5;
        Crossings.clear();
        for (size_t i = 0; i < Xs.size(); ++i) {
            const size_t k = (i + 1) % Xs.size();
            const double y0 = Ys[i], y1 = Ys[k];
            if ((y0 <= Centre && y1 > Centre) || (y1 <= Centre && y0 > Centre))
                Crossings.push_back(Xs[i] + (Centre - y0) * (Xs[k] - Xs[i]) / (y1 - y0));
        }
        std::sort(Crossings.begin(), Crossings.end());
        for (size_t i = 0; i + 1 < Crossings.size(); i += 2) {
            // Columns whose centre lies in (left, right].
            const int32_t x0 = std::max(0, int32_t(std::floor(Crossings[i] - 0.5)) + 1);
            const int32_t x1 = std::min(FTarget->FWidth - 1, int32_t(std::floor(Crossings[i + 1] - 0.5)));
            if (Xor)
                for (int32_t x = x0; x <= x1; ++x)
                    Put(x, y, Pixel, true);
            else if (x0 <= x1)
                FillBox(x0, y, x1, y, Pixel);
        }
    }
}

void TRasterCanvas::Outline(std::span<const TPoint> Points, int32_t Width, uint32_t Pixel, bool Xor) {
    if (!Pixels()) return;
    // Collect the pixels of every edge first, so that a shared corner is painted once.
    std::vector<TPoint> Covered;
    const int32_t Half = Width > 1 ? Width / 2 : 0, Extra = Width > 1 ? Width - 1 - Half : 0;
    for (size_t i = 0; i < Points.size(); ++i) {
        // Along the longer axis every pixel from end to end; across it the pixel the line
        // passes at that whole coordinate, rounded down, counted from the end nearer the
        // origin so that a line is the same both ways.
        TPoint a = Points[i], b = Points[(i + 1) % Points.size()];
        const bool Steep = std::abs(b.y - a.y) > std::abs(b.x - a.x);
        if (Steep ? a.y > b.y : a.x > b.x) std::swap(a, b);
        const int64_t Major = Steep ? b.y - a.y : b.x - a.x, Minor = Steep ? b.x - a.x : b.y - a.y;
        for (int64_t t = 0; t <= Major; ++t) {
            const int64_t Step = t * Minor;
            const int64_t Across = Major == 0 ? 0 : Step >= 0 ? Step / Major : -((-Step + Major - 1) / Major);
            const int32_t x = Steep ? a.x + int32_t(Across) : a.x + int32_t(t);
            const int32_t y = Steep ? a.y + int32_t(t) : a.y + int32_t(Across);
            for (int32_t oy = -Half; oy <= Extra; ++oy)
                for (int32_t ox = -Half; ox <= Extra; ++ox)
                    Covered.push_back({x + ox, y + oy});
        }
    }
    std::sort(Covered.begin(), Covered.end(),
              [](const TPoint& l, const TPoint& r) { return l.y != r.y ? l.y < r.y : l.x < r.x; });
    Covered.erase(std::unique(Covered.begin(), Covered.end()), Covered.end());
    for (const TPoint& p : Covered)
        Put(p.x, p.y, Pixel, Xor);
}

void TRasterCanvas::Polygon(std::span<const TPoint> Points) {
    if (Points.empty()) return;
    TRect Box;
    const bool Xor = Pen.Mode == pmXor;
    if (Pixels() && Brush.Style == bsSolid && Pen.Style == psSolid && !Xor && Pen.Width <= 1 &&
        ColorToRGB(Pen.Color) == ColorToRGB(Brush.Color) && IsPlainBox(Points, Box)) {
        // A polygon of one point paints nothing.
        if (Box.Left == Box.Right && Box.Top == Box.Bottom) return;
        const bool Inside =
            Box.Left >= 0 && Box.Top >= 0 && Box.Right < FTarget->FWidth && Box.Bottom < FTarget->FHeight;
        if (Inside) return FillBar(Box, PixelOf(Brush.Color));
        Flush();
        return FillBox(Box.Left, Box.Top, Box.Right, Box.Bottom, PixelOf(Brush.Color));
    }
    Flush();
    if (Brush.Style == bsSolid) FillPolygon(Points, PixelOf(Brush.Color), Xor);
    if (Pen.Style == psSolid) Outline(Points, Pen.Width, PixelOf(Pen.Color), Xor);
}

void TRasterCanvas::SetPixel(int32_t X, int32_t Y, TColor Color) {
    Flush();
    Put(X, Y, PixelOf(Color), false);
}

void TRasterCanvas::TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) {
    Flush();
    if (Text.empty()) return;
    const TFontFace& Font = Face();
    const double Angle = SelectedFont().Escapement / 10.0;
    const bool Upright = SelectedFont().Escapement % 3600 == 0;

    // Each character (or surrogate pair) starts where the advances before it end: the given
    // ones, or the character's own where none is given.
    struct TPiece {
        char32_t Code;
        int32_t Left;
    };
    std::vector<TPiece> Pieces;
    int32_t Position = 0, Width = 0;
    size_t Length = 1;
    for (size_t i = 0; i < Text.size(); i += Length) {
        const char32_t Code = CharacterAt(Text, i, Length);
        const int32_t Natural = Font.Advance(Code);
        int32_t Advance = 0;
        for (size_t k = i; k < i + Length; ++k)
            Advance += k < Dx.size() ? Dx[k] : (k == i ? Natural : 0);
        Width = std::max({Width, Position + Advance, Position + Natural});
        Pieces.push_back({Code, Position});
        Position += Advance;
    }
    if (!Pixels()) return;

    // A band of the text frame, from Left to Right and Top to Bottom (pixels), filled.
    const auto Band = [&](double Left, double Top, double Right, double Bottom, uint32_t Pixel) {
        double Xs[4], Ys[4];
        const double Cx[4] = {Left, Right, Right, Left}, Cy[4] = {Top, Top, Bottom, Bottom};
        for (int i = 0; i < 4; ++i) {
            Turn(Angle, Cx[i], Cy[i], Xs[i], Ys[i]);
            Xs[i] += X;
            Ys[i] += Y;
        }
        FillPolygon(Xs, Ys, Pixel, false);
    };
    if (GetBkMode() == bkOpaque && Brush.Style != bsClear)
        Band(0, 0, Width, Font.Height(), PixelOf(Brush.Color));

    const uint32_t Ink = PixelOf(TextColor());
    for (const TPiece& Piece : Pieces) {
        double PenX = 0, PenY = 0;
        Turn(Angle, Piece.Left, Font.Ascent(), PenX, PenY);
        const int32_t OriginX = X + int32_t(std::lround(PenX)), OriginY = Y + int32_t(std::lround(PenY));
        TGlyphBitmap Turned;
        const TGlyphBitmap& Glyph =
            Upright ? Font.Glyph(Piece.Code) : (Turned = Font.TurnedGlyph(Piece.Code, Angle));
        for (int32_t r = 0; r < Glyph.Height; ++r) {
            const uint8_t* Row = Glyph.Pixels.data() + size_t(r) * size_t(Glyph.Width);
            for (int32_t c = 0; c < Glyph.Width;) {
                if (!Row[c]) {
                    ++c;
                    continue;
                }
                int32_t End = c;
                while (End < Glyph.Width && Row[End])
                    ++End;
                const int32_t y = OriginY - Glyph.Top + r, x = OriginX + Glyph.Left + c;
                FillBox(x, y, x + End - c - 1, y, Ink);
                c = End;
            }
        }
    }
    const TFontStyles Style = SelectedFont().Style;
    const int32_t Line = Font.LineWidth();
    if (Style.Contains(fsUnderline)) {
        const double Top = Font.Ascent() + Font.UnderlinePosition();
        Band(0, Top, Width, Top + Line, Ink);
    }
    if (Style.Contains(fsStrikeOut)) {
        const double Top = Font.Ascent() - Font.StrikeOutPosition();
        Band(0, Top, Width, Top + Line, Ink);
    }
}

void TRasterCanvas::StretchDraw(const TRect& Dest, const TBitmap& Source) {
    Flush();
    const int32_t W = Dest.Width(), H = Dest.Height();
    const uint32_t* From = Source.Bits();
    if (!From || !Pixels() || W == 0 || H == 0) return;
    // A negative extent mirrors the copy, which then ends at the given edge.
    const int32_t Left = W > 0 ? Dest.Left : Dest.Right + 1, Top = H > 0 ? Dest.Top : Dest.Bottom + 1;
    const int32_t Columns = std::abs(W), Rows = std::abs(H);
    const int32_t SourceWidth = Source.Width(), SourceHeight = Source.Height();
    for (int32_t r = 0; r < Rows; ++r) {
        const int32_t y = Top + r;
        if (y < 0 || y >= FTarget->FHeight) continue;
        // The source pixel under each target pixel's centre.
        int32_t sy = int32_t((int64_t(2 * r + 1) * SourceHeight) / (2 * int64_t(Rows)));
        if (H < 0) sy = SourceHeight - 1 - sy;
        for (int32_t c = 0; c < Columns; ++c) {
            int32_t sx = int32_t((int64_t(2 * c + 1) * SourceWidth) / (2 * int64_t(Columns)));
            if (W < 0) sx = SourceWidth - 1 - sx;
            Put(Left + c, y, From[size_t(sy) * size_t(SourceWidth) + size_t(sx)], false);
        }
    }
}

} // namespace stavora
