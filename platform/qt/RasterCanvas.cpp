#include "RasterCanvas.h"

#include "QtFontCache.h"

#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cstring>

namespace stavora {

namespace {

// The 32-bit pixel QPainter writes for Color on an RGB32 image.
uint32_t PixelOf(TColor Color) {
    const TColor Rgb = ColorToRGB(Color);
    return 0xFF000000u | uint32_t(GetRValue(Rgb)) << 16 | uint32_t(GetGValue(Rgb)) << 8 | GetBValue(Rgb);
}

// Fills columns X0..X1 of rows Y0..Y1 (inclusive), clipped to the image.
void FillBox(QImage& Image, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, uint32_t Pixel) {
    X0 = std::max(X0, 0);
    Y0 = std::max(Y0, 0);
    X1 = std::min(X1, Image.width() - 1);
    Y1 = std::min(Y1, Image.height() - 1);
    if (X0 > X1 || Y0 > Y1) return;
    uchar* Bits = Image.bits();
    const qsizetype Stride = Image.bytesPerLine();
    for (int32_t y = Y0; y <= Y1; ++y)
        std::fill_n(reinterpret_cast<uint32_t*>(Bits + y * Stride) + X0, X1 - X0 + 1, Pixel);
}

// A polygon QPainter fills as exactly the inclusive box of its corners (or, for a single
// point, leaves empty), with a cosmetic pen of the brush colour: the four corners of a
// rectangle in drawing order, or a line whose two ends each come twice in a row.
bool IsPlainBox(std::span<const TPoint> Points, TRect& Box) {
    if (Points.size() != 4) return false;
    // The engine's order at 0 degrees: down the left edge, then up the right one (the same
    // edge for a bar one pixel wide).
    const TPoint &a = Points[0], &b = Points[1], &c = Points[2], &d = Points[3];
    if (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y && a.x <= c.x && a.y <= c.y && !(a == c)) {
        Box = TRect{a.x, a.y, c.x, c.y};
        return true;
    }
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
        // Four distinct corners, each step along one edge.
        for (size_t i = 0; i < 4; ++i)
            for (size_t k = i + 1; k < 4; ++k)
                if (Points[i] == Points[k]) return false;
        return true;
    }
    if (Wide || High) return Changes == 2 && std::count(Points.begin(), Points.end(), Points[0]) == 2;
    return true;
}

bool Inside(const QImage& Image, const TRect& Box) {
    return Box.Left >= 0 && Box.Top >= 0 && Box.Right < Image.width() && Box.Bottom < Image.height();
}

} // namespace

TRasterCanvas::~TRasterCanvas() {
    Flush();
}

void TRasterCanvas::SetImage(QImage* Image) {
    Flush();
    TQtCanvas::SetImage(Image);
}

void TRasterCanvas::SetPainter(QPainter* Painter) {
    Flush();
    TQtCanvas::SetPainter(Painter);
}

QImage* TRasterCanvas::Pixels() const {
    QImage* Target = Image();
    return Target && Target->format() == QImage::Format_RGB32 ? Target : nullptr; // a null image has none
}

void TRasterCanvas::Flush() {
    if (!FPending) return;
    FPending = false;
    QImage* Target = Pixels();
    if (!Target) return;
    uchar* Bits = Target->bits();
    const qsizetype Stride = Target->bytesPerLine();
    const auto* First = reinterpret_cast<const uint32_t*>(Bits + FBars.Top * Stride) + FBars.Left;
    const size_t Bytes = size_t(FBars.Right - FBars.Left + 1) * sizeof(uint32_t);
    for (int32_t y = FBars.Top + 1; y <= FBars.Bottom; ++y)
        std::memcpy(reinterpret_cast<uint32_t*>(Bits + y * Stride) + FBars.Left, First, Bytes);
}

void TRasterCanvas::FillBar(QImage& Image, const TRect& Box, uint32_t Pixel) {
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
    FillBox(Image, Box.Left, Box.Top, Box.Right, FPending ? Box.Top : Box.Bottom, Pixel);
}

void TRasterCanvas::FillRect(const TRect& Rect) {
    Flush();
    QImage* Target = Pixels();
    if (!Target) {
        ++FFallbacks;
        return TQtCanvas::FillRect(Rect);
    }
    if (Brush.Style == bsClear || Rect.Width() <= 0 || Rect.Height() <= 0) return;
    FillBox(*Target, Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom - 1, PixelOf(Brush.Color));
}

void TRasterCanvas::Polygon(std::span<const TPoint> Points) {
    QImage* Target = Pixels();
    TRect Box;
    // Along the image's edges QPainter's outline drops pixels of its own accord: only boxes
    // wholly inside are filled here.
    if (!Target || Brush.Style != bsSolid || Pen.Style != psSolid || Pen.Mode != pmCopy || Pen.Width > 1 ||
        ColorToRGB(Pen.Color) != ColorToRGB(Brush.Color) || !IsPlainBox(Points, Box) ||
        !Inside(*Target, Box)) {
        Flush();
        ++FFallbacks;
        return TQtCanvas::Polygon(Points);
    }
    // A polygon of one point paints nothing.
    if (Box.Left == Box.Right && Box.Top == Box.Bottom) return;
    FillBar(*Target, Box, PixelOf(Brush.Color));
}

void TRasterCanvas::SetPixel(int32_t X, int32_t Y, TColor Color) {
    Flush();
    QImage* Target = Pixels();
    if (!Target) {
        ++FFallbacks;
        return TQtCanvas::SetPixel(X, Y, Color);
    }
    FillBox(*Target, X, Y, X, Y, PixelOf(Color));
}

void TRasterCanvas::TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) {
    Flush();
    QImage* Target = Pixels();
    const int32_t Escapement = SelectedFont().Escapement;
    bool Direct = Target && !Text.empty() && GetBkMode() != bkOpaque && Escapement % 900 == 0;
    const TQtFontEntry& Entry = SelectedEntry();
    for (size_t i = 0; Direct && i < Text.size(); i += CharacterLength(Text, i))
        Direct = Entry.Glyph(Text, i, Escapement).Exact;
    if (!Direct) {
        ++FFallbacks;
        return TQtCanvas::TextOut(X, Y, Text, Dx);
    }

    int32_t Width = 0;
    const std::vector<TTextPiece> Pieces = TextPieces(Entry, Text, Dx, Width);
    // The same turn as the painter's, so that each character lands where QPainter puts it.
    const QTransform Turn = QTransform().rotate(-Escapement / 10.0);
    const uint32_t Pixel = PixelOf(TextColor());
    for (const TTextPiece& Piece : Pieces) {
        const QPoint Start = QPoint(X, Y) + Turn.map(QPointF(Piece.Left, 0)).toPoint();
        for (const TGlyphRuns::TRun& Run : Entry.Glyph(Text, Piece.Index, Escapement).Runs) {
            const int32_t y = Start.y() + Run.Y, x = Start.x() + Run.X;
            FillBox(*Target, x, y, x + Run.Length - 1, y, Pixel);
        }
    }
}

void TRasterCanvas::StretchDraw(const TRect& Dest, const TBitmap& Source) {
    Flush();
    ++FFallbacks;
    TQtCanvas::StretchDraw(Dest, Source);
}

} // namespace stavora
