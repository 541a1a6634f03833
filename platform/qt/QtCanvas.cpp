#include "QtCanvas.h"

#include "QtConvert.h"
#include "QtFontCache.h"
#include "QtImage.h"
#include "platform/Bitmap.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <cmath>

namespace stavora {

namespace {

// GDI's default font height when a font asks for none.
constexpr int DefaultPixelSize = 11;

void PrepareAliased(QPainter& Painter) {
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, false);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

} // namespace

TQtCanvas::TQtCanvas() {
    SelectCanvasFont();
}

void TQtCanvas::SetImage(QImage* Image) {
    FImage = Image;
}

void TQtCanvas::SetPainter(QPainter* Painter) {
    FPainter = Painter;
}

void TQtCanvas::SetResolution(int32_t HDPI, int32_t VDPI) {
    if (HDPI == FHDPI && VDPI == FVDPI) return;
    FHDPI = HDPI;
    FVDPI = VDPI;
    SelectCanvasFont();
}

QFont TQtCanvas::ToQFont(const TDeviceFont& Font) {
    QFont Result(ToQString(Font.Name));
    Result.setStyleStrategy(QFont::NoAntialias);
    Result.setKerning(false);
    Result.setBold(Font.Style.Contains(fsBold));
    Result.setItalic(Font.Style.Contains(fsItalic));
    Result.setUnderline(Font.Style.Contains(fsUnderline));
    Result.setStrikeOut(Font.Style.Contains(fsStrikeOut));
    if (Font.Height < 0) {
        Result.setPixelSize(-Font.Height); // a character height
    } else if (Font.Height > 0) {
        // A cell height: scale the character height so that the whole cell fits.
        Result.setPixelSize(Font.Height);
        const int Cell = QFontMetrics(Result).height();
        if (Cell > 0)
            Result.setPixelSize(std::max(1, int(std::lround(double(Font.Height) * Font.Height / Cell))));
    } else {
        Result.setPixelSize(DefaultPixelSize);
    }
    return Result;
}

QPaintDevice* TQtCanvas::Device() const {
    if (FPainter) return FPainter->device();
    if (FImage && !FImage->isNull()) return FImage;
    return nullptr;
}

const TQtFontEntry& TQtCanvas::SelectedEntry() {
    const QPaintDevice* Target = Device();
    const int32_t DPI = Target ? Target->logicalDpiY() : 0;
    const void* Cache = QtFontCacheOfThisThread();
    if (!FEntry || DPI != FEntryDPI || Cache != FEntryCache || !(FEntryFont == SelectedFont())) {
        FEntry = QtFontEntry(SelectedFont(), Target);
        FEntryFont = SelectedFont();
        FEntryDPI = DPI;
        FEntryCache = Cache;
    }
    return *FEntry;
}

template <class F> bool TQtCanvas::Paint(F&& Draw) {
    if (FPainter) {
        FPainter->save();
        PrepareAliased(*FPainter);
        Draw(*FPainter);
        FPainter->restore();
        return true;
    }
    if (FImage && !FImage->isNull()) {
        QPainter Painter(FImage);
        PrepareAliased(Painter);
        Draw(Painter);
        return true;
    }
    return false;
}

// Characters keep whole-pixel advances, so that a text is exactly as wide as its
// characters measured one by one (the engine spaces text with per-character advances).
int32_t TQtCanvas::TextWidth(const String& Text) {
    return SelectedEntry().TextWidth(Text);
}

int32_t TQtCanvas::TextHeight(const String&) {
    return SelectedEntry().Height();
}

void TQtCanvas::FillRect(const TRect& Rect) {
    if (Brush.Style == bsClear || Rect.Width() <= 0 || Rect.Height() <= 0) return;
    Paint([&](QPainter& Painter) {
        Painter.fillRect(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), ToQColor(Brush.Color));
    });
}

void TQtCanvas::Polygon(std::span<const TPoint> Points) {
    if (Points.empty()) return;
    QPolygon Shape;
    for (const TPoint& p : Points)
        Shape << QPoint(p.x, p.y);
    Paint([&](QPainter& Painter) {
        if (Pen.Style == psClear) {
            Painter.setPen(Qt::NoPen);
        } else {
            // Width 0 is Qt's cosmetic one-pixel pen: it covers the corner pixels themselves.
            QPen Outline(ToQColor(Pen.Color), Pen.Width > 1 ? Pen.Width : 0);
            Outline.setJoinStyle(Qt::MiterJoin);
            Painter.setPen(Outline);
        }
        if (Brush.Style == bsClear)
            Painter.setBrush(Qt::NoBrush);
        else
            Painter.setBrush(ToQColor(Brush.Color));
        if (Pen.Mode == pmXor) Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        Painter.drawPolygon(Shape);
    });
}

void TQtCanvas::SetPixel(int32_t X, int32_t Y, TColor Color) {
    Paint([&](QPainter& Painter) { Painter.fillRect(QRect(X, Y, 1, 1), ToQColor(Color)); });
}

std::vector<TQtCanvas::TTextPiece> TQtCanvas::TextPieces(const TQtFontEntry& Entry, const String& Text,
                                                         std::span<const int32_t> Dx, int32_t& Width) {
    // Each character (or surrogate pair) starts where the advances before it end: the
    // given ones, or the character's own where none is given.
    std::vector<TTextPiece> Pieces;
    int32_t Position = 0;
    Width = 0;
    for (size_t i = 0; i < Text.size();) {
        const size_t Length = CharacterLength(Text, i);
        const int32_t Natural = Entry.Advance(Text, i);
        int32_t Advance = 0;
        for (size_t k = i; k < i + Length; ++k)
            Advance += k < Dx.size() ? Dx[k] : (k == i ? Natural : 0);
        Width = std::max({Width, Position + Advance, Position + Natural});
        Pieces.push_back({i, Length, Position});
        Position += Advance;
        i += Length;
    }
    return Pieces;
}

void TQtCanvas::TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) {
    if (Text.empty()) return;
    const TQtFontEntry& Entry = SelectedEntry();
    const double Angle = SelectedFont().Escapement / 10.0;
    int32_t Width = 0;
    const std::vector<TTextPiece> Pieces = TextPieces(Entry, Text, Dx, Width);
    Paint([&](QPainter& Painter) {
        const QFontMetrics& Metrics = Entry.Metrics();
        Painter.setFont(Entry.Font());
        // Text runs from the reference point, turned counter-clockwise on the screen.
        Painter.translate(X, Y);
        Painter.rotate(-Angle);
        if (GetBkMode() == bkOpaque)
            Painter.fillRect(QRect(0, 0, Width, Metrics.height()), ToQColor(Brush.Color));
        Painter.setPen(ToQColor(TextColor()));
        for (const TTextPiece& p : Pieces)
            Painter.drawText(QPoint(p.Left, Metrics.ascent()),
                             QString::fromUtf16(Text.data() + p.Index, qsizetype(p.Length)));
    });
}

void TQtCanvas::StretchDraw(const TRect& Dest, const TBitmap& Source) {
    const QImage Picture = QImageView(Source);
    const int W = Dest.Width(), H = Dest.Height();
    if (Picture.isNull() || W == 0 || H == 0) return;
    // A negative extent mirrors the copy, which then ends at the given edge.
    const QRect Target(W > 0 ? Dest.Left : Dest.Right + 1, H > 0 ? Dest.Top : Dest.Bottom + 1, std::abs(W),
                       std::abs(H));
    Paint([&](QPainter& Painter) {
        if (W > 0 && H > 0)
            Painter.drawImage(Target, Picture);
        else
            Painter.drawImage(Target, Picture.mirrored(W < 0, H < 0));
    });
}

} // namespace stavora
