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
    QFont result(ToQString(Font.Name));
    result.setStyleStrategy(QFont::NoAntialias);
    result.setKerning(false);
    result.setBold(Font.Style.Contains(fsBold));
    result.setItalic(Font.Style.Contains(fsItalic));
    result.setUnderline(Font.Style.Contains(fsUnderline));
    result.setStrikeOut(Font.Style.Contains(fsStrikeOut));
    if (Font.Height < 0) {
        result.setPixelSize(-Font.Height); // a character height
    } else if (Font.Height > 0) {
        // A cell height: scale the character height so that the whole cell fits.
        result.setPixelSize(Font.Height);
        const int cell = QFontMetrics(result).height();
        if (cell > 0)
            result.setPixelSize(std::max(1, int(std::lround(double(Font.Height) * Font.Height / cell))));
    } else {
        result.setPixelSize(DefaultPixelSize);
    }
    return result;
}

QPaintDevice* TQtCanvas::Device() const {
    if (FPainter) return FPainter->device();
    if (FImage && !FImage->isNull()) return FImage;
    return nullptr;
}

const TQtFontEntry& TQtCanvas::SelectedEntry() {
    const QPaintDevice* target = Device();
    const int32_t dpi = target ? target->logicalDpiY() : 0;
    const void* cache = QtFontCacheOfThisThread();
    if (!FEntry || dpi != FEntryDPI || cache != FEntryCache || !(FEntryFont == SelectedFont())) {
        FEntry = QtFontEntry(SelectedFont(), target);
        FEntryFont = SelectedFont();
        FEntryDPI = dpi;
        FEntryCache = cache;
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
        QPainter painter(FImage);
        PrepareAliased(painter);
        Draw(painter);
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
    QPolygon shape;
    for (const TPoint& p : Points)
        shape << QPoint(p.x, p.y);
    Paint([&](QPainter& Painter) {
        if (Pen.Style == psClear) {
            Painter.setPen(Qt::NoPen);
        } else {
            // Width 0 is Qt's cosmetic one-pixel pen: it covers the corner pixels themselves.
            QPen outline(ToQColor(Pen.Color), Pen.Width > 1 ? Pen.Width : 0);
            outline.setJoinStyle(Qt::MiterJoin);
            Painter.setPen(outline);
        }
        if (Brush.Style == bsClear)
            Painter.setBrush(Qt::NoBrush);
        else
            Painter.setBrush(ToQColor(Brush.Color));
        if (Pen.Mode == pmXor) Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        Painter.drawPolygon(shape);
    });
}

void TQtCanvas::SetPixel(int32_t X, int32_t Y, TColor Color) {
    Paint([&](QPainter& Painter) { Painter.fillRect(QRect(X, Y, 1, 1), ToQColor(Color)); });
}

std::vector<TQtCanvas::TTextPiece> TQtCanvas::TextPieces(const TQtFontEntry& Entry, const String& Text,
                                                         std::span<const int32_t> Dx, int32_t& Width) {
    // Each character (or surrogate pair) starts where the advances before it end: the
    // given ones, or the character's own where none is given.
    std::vector<TTextPiece> pieces;
    int32_t position = 0;
    Width = 0;
    for (size_t i = 0; i < Text.size();) {
        const size_t length = CharacterLength(Text, i);
        const int32_t natural = Entry.Advance(Text, i);
        int32_t advance = 0;
        for (size_t k = i; k < i + length; ++k)
            advance += k < Dx.size() ? Dx[k] : (k == i ? natural : 0);
        Width = std::max({Width, position + advance, position + natural});
        pieces.push_back({i, length, position});
        position += advance;
        i += length;
    }
    return pieces;
}

void TQtCanvas::TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) {
    if (Text.empty()) return;
    const TQtFontEntry& entry = SelectedEntry();
    const double angle = SelectedFont().Escapement / 10.0;
    int32_t width = 0;
    const std::vector<TTextPiece> pieces = TextPieces(entry, Text, Dx, width);
    Paint([&](QPainter& Painter) {
        const QFontMetrics& metrics = entry.Metrics();
        Painter.setFont(entry.Font());
        // Text runs from the reference point, turned counter-clockwise on the screen.
        Painter.translate(X, Y);
        Painter.rotate(-angle);
        if (GetBkMode() == bkOpaque)
            Painter.fillRect(QRect(0, 0, width, metrics.height()), ToQColor(Brush.Color));
        Painter.setPen(ToQColor(TextColor()));
        for (const TTextPiece& p : pieces)
            Painter.drawText(QPoint(p.Left, metrics.ascent()),
                             QString::fromUtf16(Text.data() + p.Index, qsizetype(p.Length)));
    });
}

void TQtCanvas::StretchDraw(const TRect& Dest, const TBitmap& Source) {
    const QImage picture = QImageView(Source);
    const int W = Dest.Width(), H = Dest.Height();
    if (picture.isNull() || W == 0 || H == 0) return;
    // A negative extent mirrors the copy, which then ends at the given edge.
    const QRect target(W > 0 ? Dest.Left : Dest.Right + 1, H > 0 ? Dest.Top : Dest.Bottom + 1, std::abs(W),
                       std::abs(H));
    Paint([&](QPainter& Painter) {
        if (W > 0 && H > 0)
            Painter.drawImage(target, picture);
        else
            Painter.drawImage(target, picture.mirrored(W < 0, H < 0));
    });
}

} // namespace stavora
