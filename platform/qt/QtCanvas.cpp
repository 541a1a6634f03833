#include "QtCanvas.h"

#include "BitmapPrivate.h"
#include "QtConvert.h"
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

// Code units of the character at Index: two for a surrogate pair.
size_t CharacterLength(const String& Text, size_t Index) {
    return QChar::isHighSurrogate(Text[Index]) && Index + 1 < Text.size() &&
                   QChar::isLowSurrogate(Text[Index + 1])
               ? 2
               : 1;
}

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

const QFont& TQtCanvas::SelectedQFont() {
    if (!FCacheValid || !(FCachedFont == SelectedFont())) {
        FCachedFont = SelectedFont();
        FCachedQFont = ToQFont(FCachedFont);
        FCacheValid = true;
    }
    return FCachedQFont;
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
    QPaintDevice* Target = Device();
    const QFontMetrics Metrics =
        Target ? QFontMetrics(SelectedQFont(), Target) : QFontMetrics(SelectedQFont());
    int32_t Width = 0;
    for (size_t i = 0; i < Text.size();) {
        const size_t Length = CharacterLength(Text, i);
        Width += Metrics.horizontalAdvance(QString::fromStdU16String(Text.substr(i, Length)));
        i += Length;
    }
    return Width;
}

int32_t TQtCanvas::TextHeight(const String&) {
    QPaintDevice* Target = Device();
    const QFontMetrics Metrics =
        Target ? QFontMetrics(SelectedQFont(), Target) : QFontMetrics(SelectedQFont());
    return Metrics.height();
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

void TQtCanvas::TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) {
    if (Text.empty()) return;
    const QFont& Font = SelectedQFont();
    const double Angle = SelectedFont().Escapement / 10.0;
    Paint([&](QPainter& Painter) {
        const QFontMetrics Metrics(Font, Painter.device());
        Painter.setFont(Font);
        // Text runs from the reference point, turned counter-clockwise on the screen.
        Painter.translate(X, Y);
        Painter.rotate(-Angle);

        // Each character (or surrogate pair) starts where the advances before it end: the
        // given ones, or the character's own where none is given.
        struct Piece {
            QString Text;
            int Left;
        };
        std::vector<Piece> Pieces;
        int Position = 0, Right = 0;
        for (size_t i = 0; i < Text.size();) {
            const size_t Length = CharacterLength(Text, i);
            Piece Next{QString::fromStdU16String(Text.substr(i, Length)), Position};
            const int Natural = Metrics.horizontalAdvance(Next.Text);
            int Advance = 0;
            for (size_t k = i; k < i + Length; ++k)
                Advance += k < Dx.size() ? Dx[k] : (k == i ? Natural : 0);
            Right = std::max({Right, Position + Advance, Position + Natural});
            Position += Advance;
            Pieces.push_back(std::move(Next));
            i += Length;
        }
        const int Width = Right;
        if (GetBkMode() == bkOpaque)
            Painter.fillRect(QRect(0, 0, Width, Metrics.height()), ToQColor(Brush.Color));
        Painter.setPen(ToQColor(TextColor()));
        for (const Piece& p : Pieces)
            Painter.drawText(QPoint(p.Left, Metrics.ascent()), p.Text);
    });
}

void TQtCanvas::StretchDraw(const TRect& Dest, const TBitmap& Source) {
    const QImage& Picture = Source.Private().Image;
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
