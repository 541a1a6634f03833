/*
 * Draws straight into a target bitmap's 32-bit opaque pixels. Polygons are filled by pixel-centre
 * scanlines and outlined by an integer line walk; rectangles and glyph runs become clipped
 * horizontal fills, and stretched bitmaps are sampled at each target pixel's centre. A polygon
 * that is a plain single-colour box takes a shortcut through FillBar, which writes only the first
 * row of a run of adjacent bars of equal height and keeps that run in FBars and FPending until
 * Flush copies the row down. Every other drawing entry point calls Flush first, so nothing is
 * drawn below a pending first row before it is copied. Text metrics and glyphs come from a font
 * face cached against the selected device font.
 */
#include "RasterCanvas.h"

#include "Bitmap.h"
#include "FontFace.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace stavora {

namespace {

// Opaque ARGB: alpha 0xFF in the top byte, then red, green and blue, so pure red gives 0xFFFF0000.
uint32_t PixelOf(TColor Color) {
    const TColor rgb = ColorToRGB(Color);
    return 0xFF000000u | uint32_t(GetRValue(rgb)) << 16 | uint32_t(GetGValue(rgb)) << 8 |
           uint32_t(GetBValue(rgb));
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
    // Every point must sit on box corner coordinates, and each step to the next point (wrapping
    // round) must be horizontal, vertical or no move at all; changes counts the real moves.
    int32_t changes = 0;
    for (size_t i = 0; i < 4; ++i) {
        const TPoint& p = Points[i];
        const TPoint& q = Points[(i + 1) % 4];
        if ((p.x != Box.Left && p.x != Box.Right) || (p.y != Box.Top && p.y != Box.Bottom)) return false;
        if (p.x != q.x && p.y != q.y) return false; // a diagonal
        changes += p == q ? 0 : 1;
    }
    const bool wide = Box.Left < Box.Right, high = Box.Top < Box.Bottom;
    // With four distinct corners and no diagonal step, the points go round the perimeter in order.
    if (wide && high) {
        for (size_t i = 0; i < 4; ++i)
            for (size_t k = i + 1; k < 4; ++k)
                if (Points[i] == Points[k]) return false;
        return true;
    }
    // A line such as (0,0),(0,0),(5,0),(5,0) has two real moves and its first point twice, so it
    // passes; (0,0),(5,0),(0,0),(5,0) has four moves and is refused.
    if (wide || high) return changes == 2 && std::count(Points.begin(), Points.end(), Points[0]) == 2;
    // All four points are equal: a single point, which Polygon then paints as nothing.
    return true;
}

// (X, Y) of the text frame turned Angle degrees counter-clockwise on the screen.
void Turn(double Angle, double X, double Y, double& OutX, double& OutY) {
    // At 90°, cos is 0 and sin is 1, so (10, 0) maps to (0, -10): straight up on the screen, since
    // y grows downward.
    const double radians = Angle * M_PI / 180;
    double cos = std::cos(radians), sin = std::sin(radians);
    // Exact at right angles, so that turned text lands on whole pixels.
    if (std::fmod(Angle, 90.0) == 0) {
        // In doubles cos(90°) comes out near 6e-17 rather than 0; rounding removes that drift at
        // any multiple of 90, negative ones included.
        cos = std::round(cos);
        sin = std::round(sin);
    }
    OutX = X * cos + Y * sin;
    OutY = -X * sin + Y * cos;
}

} // namespace

// SetResolution selects the font again only when the DPI actually changes, so the font chosen here
// stays in use at the default 96.
TRasterCanvas::TRasterCanvas() {
    SelectCanvasFont();
}

TRasterCanvas::TRasterCanvas(TBitmap* Target) : TRasterCanvas() {
    FTarget = Target;
    // When the bitmap's DPI equals the current values, SetResolution returns early and the font
    // from the delegated constructor stays.
    if (Target) SetResolution(Target->DPI(), Target->DPI());
}

TRasterCanvas::~TRasterCanvas() {
    // Pending bars would otherwise never reach the rows below their first.
    Flush();
}

void TRasterCanvas::SetTarget(TBitmap* Target) {
    // Pending bars belong to the old target, so they are completed there before switching.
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
    // The face is looked up again only when the selected device font differs from the one it was
    // made for; FHasFace covers the first call, before FFaceFont has been set.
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
    // Pending is cleared even when the target has no pixels, so a stale run is dropped rather than
    // copied later.
    if (!FPending) return;
    FPending = false;
    uint32_t* bits = Pixels();
    if (!bits) return;
    const size_t stride = size_t(FTarget->FWidth);
    // Example: bars over rows 10..12 and columns 2..7 copy row 10's six pixels (24 bytes) into
    // rows 11 and 12. There is no clipping here, because FillBar only receives boxes that lie
    // inside the image.
    const uint32_t* first = bits + size_t(FBars.Top) * stride + size_t(FBars.Left);
    const size_t bytes = size_t(FBars.Right - FBars.Left + 1) * sizeof(uint32_t);
    for (int32_t y = FBars.Top + 1; y <= FBars.Bottom; ++y)
        std::memcpy(bits + size_t(y) * stride + size_t(FBars.Left), first, bytes);
}

void TRasterCanvas::Put(int32_t X, int32_t Y, uint32_t Pixel, bool Xor) {
    uint32_t* bits = Pixels();
    // Pixels outside the image are dropped, so callers may walk past the edges.
    if (!bits || X < 0 || Y < 0 || X >= FTarget->FWidth || Y >= FTarget->FHeight) return;
    uint32_t& target = bits[size_t(Y) * size_t(FTarget->FWidth) + size_t(X)];
    // XOR mixes the colour channels, and alpha is forced back to 0xFF so the result stays opaque.
    target = Xor ? (target ^ Pixel) | 0xFF000000u : Pixel;
}

void TRasterCanvas::FillBox(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, uint32_t Pixel) {
    uint32_t* bits = Pixels();
    if (!bits) return;
    // The inclusive corners are clipped to the image; a box wholly outside ends up empty and
    // returns.
    X0 = std::max(X0, 0);
    Y0 = std::max(Y0, 0);
    X1 = std::min(X1, FTarget->FWidth - 1);
    Y1 = std::min(Y1, FTarget->FHeight - 1);
    if (X0 > X1 || Y0 > Y1) return;
    const size_t stride = size_t(FTarget->FWidth);
    for (int32_t y = Y0; y <= Y1; ++y)
        std::fill_n(bits + size_t(y) * stride + size_t(X0), X1 - X0 + 1, Pixel);
}

void TRasterCanvas::FillBar(const TRect& Box, uint32_t Pixel) {
    // Together the bars cover every column from the first to the last, whatever lay there
    // before: every row of theirs ends up as their first.
    const bool joins = FPending && Box.Top == FBars.Top && Box.Bottom == FBars.Bottom &&
                       Box.Left <= FBars.Right + 1 && Box.Right >= FBars.Left - 1;
    // Joining needs a pending run over exactly the same rows that touches or overlaps this box:
    // with FBars over columns 0..4, a box over 5..9 joins (5 <= 4 + 1) and widens FBars to 0..9,
    // while one over 6..9 leaves a gap and flushes first. Colours are not compared, since each
    // bar's colour sits in the first row and is carried down with it.
    if (joins) {
        FBars.Left = std::min(FBars.Left, Box.Left);
        FBars.Right = std::max(FBars.Right, Box.Right);
    } else {
        Flush();
        // A one-row box needs no copying, so it is drawn whole and nothing stays pending.
        FPending = Box.Bottom > Box.Top;
        FBars = Box;
    }
    // While the run is pending, only its first row is written; Flush fills the rest.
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
    // Right and bottom edges are excluded: Rect (0,0,10,5) fills columns 0..9 and rows 0..4.
    if (Brush.Style == bsClear || Rect.Width() <= 0 || Rect.Height() <= 0) return;
    FillBox(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom - 1, PixelOf(Brush.Color));
}

void TRasterCanvas::FillPolygon(std::span<const TPoint> Points, uint32_t Pixel, bool Xor) {
    std::vector<double> xs, ys;
    for (const TPoint& p : Points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    FillPolygon(xs, ys, Pixel, Xor);
}

void TRasterCanvas::FillPolygon(std::span<const double> Xs, std::span<const double> Ys, uint32_t Pixel,
                                bool Xor) {
    // Fewer than three vertices enclose nothing.
    if (!Pixels() || Xs.size() < 3) return;
    const auto [Low, High] = std::minmax_element(Ys.begin(), Ys.end());
    const int32_t top = std::max(0, int32_t(std::floor(*Low)));
    const int32_t bottom = std::min(FTarget->FHeight - 1, int32_t(std::ceil(*High)));
    std::vector<double> crossings;
    for (int32_t y = top; y <= bottom; ++y) {
        // Pixel centres sit half a pixel into the pixel.
        const double centre = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < Xs.size(); ++i) {
            const size_t k = (i + 1) % Xs.size();
            const double y0 = Ys[i], y1 = Ys[k];
            // The test is half-open either way up, so a vertex lying exactly on the centre line
            // counts for one of its edges, not both. Horizontal edges never match, so the division
            // never meets y1 == y0.
            if ((y0 <= centre && y1 > centre) || (y1 <= centre && y0 > centre))
                crossings.push_back(Xs[i] + (centre - y0) * (Xs[k] - Xs[i]) / (y1 - y0));
        }
        // After sorting, crossings pair up as entry and exit, which gives the even-odd rule.
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Columns whose centre lies in (left, right].
            const int32_t x0 = std::max(0, int32_t(std::floor(crossings[i] - 0.5)) + 1);
            const int32_t x1 = std::min(FTarget->FWidth - 1, int32_t(std::floor(crossings[i + 1] - 0.5)));
            // XOR has to read each pixel, so it goes through Put one pixel at a time; a plain fill
            // is a single row span.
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
    std::vector<TPoint> covered;
    // For a width above 1, each line pixel stamps a square of offsets -half..extra: width 3 gives
    // -1..1, width 4 gives -2..1. A width of 1 or less gives one pixel.
    const int32_t half = Width > 1 ? Width / 2 : 0, extra = Width > 1 ? Width - 1 - half : 0;
    for (size_t i = 0; i < Points.size(); ++i) {
        // Along the longer axis every pixel from end to end; across it the pixel the line
        // passes at that whole coordinate, rounded down, counted from the end nearer the
        // origin so that a line is the same both ways.
        TPoint a = Points[i], b = Points[(i + 1) % Points.size()];
        const bool steep = std::abs(b.y - a.y) > std::abs(b.x - a.x);
        if (steep ? a.y > b.y : a.x > b.x) std::swap(a, b);
        const int64_t major = steep ? b.y - a.y : b.x - a.x, minor = steep ? b.x - a.x : b.y - a.y;
        for (int64_t t = 0; t <= major; ++t) {
            const int64_t step = t * minor;
            // This is floor(t * minor / major), with the negative case rounded down in integers.
            // With a = (0,0) and b = (4,1), across runs 0,0,0,0,1; with b = (4,-1), t = 1 gives
            // -((1 + 3) / 4) = -1. A major of 0 means both ends coincide, giving one pixel.
            const int64_t across = major == 0 ? 0 : step >= 0 ? step / major : -((-step + major - 1) / major);
            const int32_t x = steep ? a.x + int32_t(across) : a.x + int32_t(t);
            const int32_t y = steep ? a.y + int32_t(t) : a.y + int32_t(across);
            for (int32_t oy = -half; oy <= extra; ++oy)
                for (int32_t ox = -half; ox <= extra; ++ox)
                    covered.push_back({x + ox, y + oy});
        }
    }
    // Row-major order puts equal points next to each other, so unique removes every duplicate;
    // under XOR a second paint would undo the first.
    std::sort(covered.begin(), covered.end(),
              [](const TPoint& l, const TPoint& r) { return l.y != r.y ? l.y < r.y : l.x < r.x; });
    covered.erase(std::unique(covered.begin(), covered.end()), covered.end());
    for (const TPoint& p : covered)
        Put(p.x, p.y, Pixel, Xor);
}

void TRasterCanvas::Polygon(std::span<const TPoint> Points) {
    if (Points.empty()) return;
    TRect box;
    const bool xorMode = Pen.Mode == pmXor;
    // On this path the brush and pen are both solid and of one colour, there is no XOR, and the
    // outline is at most one pixel wide. The interior plus the outline then cover exactly the box,
    // which can be filled in a single colour.
    if (Pixels() && Brush.Style == bsSolid && Pen.Style == psSolid && !xorMode && Pen.Width <= 1 &&
        ColorToRGB(Pen.Color) == ColorToRGB(Brush.Color) && IsPlainBox(Points, box)) {
        // A polygon of one point paints nothing.
        if (box.Left == box.Right && box.Top == box.Bottom) return;
        // FillBar and Flush do not clip, so only boxes wholly inside the image go through them;
        // the others take the clipped FillBox.
        const bool inside =
            box.Left >= 0 && box.Top >= 0 && box.Right < FTarget->FWidth && box.Bottom < FTarget->FHeight;
        if (inside) return FillBar(box, PixelOf(Brush.Color));
        Flush();
        return FillBox(box.Left, box.Top, box.Right, box.Bottom, PixelOf(Brush.Color));
    }
    Flush();
    // The interior comes first and the outline over it, both under XOR when the pen is in XOR
    // mode.
    if (Brush.Style == bsSolid) FillPolygon(Points, PixelOf(Brush.Color), xorMode);
    if (Pen.Style == psSolid) Outline(Points, Pen.Width, PixelOf(Pen.Color), xorMode);
}

void TRasterCanvas::SetPixel(int32_t X, int32_t Y, TColor Color) {
    Flush();
    Put(X, Y, PixelOf(Color), false);
}

void TRasterCanvas::TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) {
    Flush();
    // Flush runs first, so pending bars are completed even for empty text.
    if (Text.empty()) return;
    const TFontFace& font = Face();
    // Escapement is in tenths of a degree, so 900 means 90°. Text counts as upright only at
    // multiples of 3600, so 90° text also uses turned glyphs.
    const double angle = SelectedFont().Escapement / 10.0;
    const bool upright = SelectedFont().Escapement % 3600 == 0;

    // Each character (or surrogate pair) starts where the advances before it end: the given
    // ones, or the character's own where none is given.
    struct TPiece {
        char32_t Code;
        int32_t Left;
    };
    std::vector<TPiece> pieces;
    int32_t position = 0, width = 0;
    size_t length = 1;
    for (size_t i = 0; i < Text.size(); i += length) {
        const char32_t code = CharacterAt(Text, i, length);
        const int32_t natural = font.Advance(code);
        int32_t advance = 0;
        for (size_t k = i; k < i + length; ++k)
            advance += k < Dx.size() ? Dx[k] : (k == i ? natural : 0);
        // The width reaches the further of each character's given and natural end, so the
        // background and lines cover a glyph wider than its advance: Dx {3} with a natural advance
        // of 8 gives a width of 8.
        width = std::max({width, position + advance, position + natural});
        pieces.push_back({code, position});
        position += advance;
    }
    if (!Pixels()) return;

    // A band of the text frame, from Left to Right and Top to Bottom (pixels), filled.
    const auto band = [&](double Left, double Top, double Right, double Bottom, uint32_t Pixel) {
        double xs[4], ys[4];
        const double cx[4] = {Left, Right, Right, Left}, cy[4] = {Top, Top, Bottom, Bottom};
        for (int i = 0; i < 4; ++i) {
            Turn(angle, cx[i], cy[i], xs[i], ys[i]);
            xs[i] += X;
            ys[i] += Y;
        }
        FillPolygon(xs, ys, Pixel, false);
    };
    if (GetBkMode() == bkOpaque && Brush.Style != bsClear)
        band(0, 0, width, font.Height(), PixelOf(Brush.Color));

    const uint32_t ink = PixelOf(TextColor());
    for (const TPiece& piece : pieces) {
        double penX = 0, penY = 0;
        // A glyph's origin is its piece's left edge on the baseline, Ascent below the top of the
        // frame, turned with the text and rounded to whole pixels.
        Turn(angle, piece.Left, font.Ascent(), penX, penY);
        const int32_t originX = X + int32_t(std::lround(penX)), originY = Y + int32_t(std::lround(penY));
        TGlyphBitmap turned;
        const TGlyphBitmap& glyph =
            upright ? font.Glyph(piece.Code) : (turned = font.TurnedGlyph(piece.Code, angle));
        for (int32_t r = 0; r < glyph.Height; ++r) {
            const uint8_t* row = glyph.Pixels.data() + size_t(r) * size_t(glyph.Width);
            for (int32_t c = 0; c < glyph.Width;) {
                // Any nonzero coverage counts as ink, without blending; each run of inked pixels
                // in a row becomes one FillBox.
                if (!row[c]) {
                    ++c;
                    continue;
                }
                int32_t end = c;
                while (end < glyph.Width && row[end])
                    ++end;
                // glyph.Top is counted upward from the origin and glyph.Left rightward from it.
                const int32_t y = originY - glyph.Top + r, x = originX + glyph.Left + c;
                FillBox(x, y, x + end - c - 1, y, ink);
                c = end;
            }
        }
    }
    const TFontStyles style = SelectedFont().Style;
    const int32_t line = font.LineWidth();
    if (style.Contains(fsUnderline)) {
        // Both lines are LineWidth thick and span the full text width. The underline starts
        // UnderlinePosition below the baseline offset and the strike-out StrikeOutPosition above
        // it.
        const double top = font.Ascent() + font.UnderlinePosition();
        band(0, top, width, top + line, ink);
    }
    if (style.Contains(fsStrikeOut)) {
        const double top = font.Ascent() - font.StrikeOutPosition();
        band(0, top, width, top + line, ink);
    }
}

void TRasterCanvas::StretchDraw(const TRect& Dest, const TBitmap& Source) {
    Flush();
    const int32_t W = Dest.Width(), H = Dest.Height();
    const uint32_t* from = Source.Bits();
    // A zero extent, a source without pixels or a missing target draws nothing.
    if (!from || !Pixels() || W == 0 || H == 0) return;
    // A negative extent mirrors the copy, which then ends at the given edge.
    const int32_t left = W > 0 ? Dest.Left : Dest.Right + 1, top = H > 0 ? Dest.Top : Dest.Bottom + 1;
    const int32_t columns = std::abs(W), rows = std::abs(H);
    const int32_t sourceWidth = Source.Width(), sourceHeight = Source.Height();
    for (int32_t r = 0; r < rows; ++r) {
        const int32_t y = top + r;
        // Rows outside the image are skipped whole; columns are clipped by Put.
        if (y < 0 || y >= FTarget->FHeight) continue;
        // The source pixel under each target pixel's centre.
        int32_t sy = int32_t((int64_t(2 * r + 1) * sourceHeight) / (2 * int64_t(rows)));
        if (H < 0) sy = sourceHeight - 1 - sy;
        for (int32_t c = 0; c < columns; ++c) {
            int32_t sx = int32_t((int64_t(2 * c + 1) * sourceWidth) / (2 * int64_t(columns)));
            if (W < 0) sx = sourceWidth - 1 - sx;
            Put(left + c, y, from[size_t(sy) * size_t(sourceWidth) + size_t(sx)], false);
        }
    }
}

} // namespace stavora
