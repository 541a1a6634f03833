#include "QtFontCache.h"

#include "QtCanvas.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>

namespace stavora {

namespace {

// Fonts larger than this are drawn by QPainter each time rather than kept as pixels.
constexpr int32_t MaxGlyphFontHeight = 512;
// A program that keeps changing fonts starts afresh rather than growing without bound.
constexpr size_t MaxEntries = 64;
constexpr size_t MaxGlyphs = 4096;

int32_t DeviceDPI(const QPaintDevice* Device) {
    return Device ? Device->logicalDpiY() : 0;
}

// An image reporting DPI, so that fonts are resolved exactly as for a device of that DPI.
QImage ImageAt(int32_t DPI, int Width, int Height, QImage::Format Format) {
    QImage image(Width, Height, Format);
    if (DPI > 0) {
        const int dotsPerMeter = int(std::lround(DPI / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
    }
    return image;
}

QFontMetrics MetricsAt(const QFont& Font, int32_t DPI) {
    if (DPI <= 0) return QFontMetrics(Font);
    const QImage device = ImageAt(DPI, 1, 1, QImage::Format_RGB32);
    return QFontMetrics(Font, &device);
}

uint32_t CharacterKey(const String& Text, size_t Index) {
    return CharacterLength(Text, Index) == 2 ? uint32_t(Text[Index]) << 16 | Text[Index + 1] : Text[Index];
}

struct TEntryKey {
    TDeviceFont Font;
    int32_t DPI;
    friend bool operator==(const TEntryKey&, const TEntryKey&) = default;
};

struct TEntryKeyHash {
    size_t operator()(const TEntryKey& Key) const {
        size_t hash = std::hash<String>()(Key.Font.Name);
        for (const int64_t part :
             {int64_t(Key.Font.Height), int64_t(Key.Font.Escapement), int64_t(Key.Font.Color),
              int64_t(Key.Font.Charset), int64_t(Key.Font.Style.Bits), int64_t(Key.DPI)})
            hash = hash * 1000003u ^ std::hash<int64_t>()(part);
        return hash;
    }
};

using TFontCache = std::unordered_map<TEntryKey, std::shared_ptr<const TQtFontEntry>, TEntryKeyHash>;

TFontCache& ThisThreadsCache() {
    thread_local TFontCache cache;
    return cache;
}

// Draws the character as TQtCanvas::TextOut does, on a transparent image large enough for
// any part of it, and keeps the covered pixels relative to the reference point.
TGlyphRuns RasteriseGlyph(const QFont& Font, int32_t DPI, int32_t Ascent, int32_t Height, const QString& Text,
                          int32_t Advance, int32_t Escapement) {
    TGlyphRuns result;
    if (Height > MaxGlyphFontHeight || Advance > MaxGlyphFontHeight) return result;
    const int center = 2 * std::max({Height, Advance, 1}) + 8;
    QImage scratch = ImageAt(DPI, 2 * center, 2 * center, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.setFont(Font);
        painter.translate(center, center);
        painter.rotate(-Escapement / 10.0);
        painter.setPen(QColor(0, 0, 0));
        painter.drawText(QPoint(0, Ascent), Text);
    }
    const int size = scratch.width();
    for (int y = 0; y < size; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < size;) {
            const int alpha = qAlpha(row[x]);
            if (alpha == 0) {
                ++x;
                continue;
            }
            // A partly covered pixel, or one at the edge of the scratch, cannot be kept.
            if (alpha != 255 || x == 0 || y == 0 || y == size - 1) return TGlyphRuns{};
            int end = x;
            while (end < size && qAlpha(row[end]) == 255)
                ++end;
            if (end == size || (end < size && qAlpha(row[end]) != 0)) return TGlyphRuns{};
            result.Runs.push_back({int16_t(y - center), int16_t(x - center), int16_t(end - x)});
            x = end;
        }
    }
    result.Exact = true;
    return result;
}

} // namespace

size_t CharacterLength(const String& Text, size_t Index) {
    return QChar::isHighSurrogate(Text[Index]) && Index + 1 < Text.size() &&
                   QChar::isLowSurrogate(Text[Index + 1])
               ? 2
               : 1;
}

TQtFontEntry::TQtFontEntry(const TDeviceFont& Font, int32_t DPI)
    : FFont(TQtCanvas::ToQFont(Font)), FMetrics(MetricsAt(FFont, DPI)), FDPI(DPI), FHeight(FMetrics.height()),
      FAscent(FMetrics.ascent()) {
    FLatinAdvances.fill(-1);
}

int32_t TQtFontEntry::Advance(const String& Text, size_t Index) const {
    const uint32_t key = CharacterKey(Text, Index);
    if (key < FLatinAdvances.size() && FLatinAdvances[key] >= 0) return FLatinAdvances[key];
    const auto found = FAdvances.find(key);
    if (found != FAdvances.end()) return found->second;
    const int32_t width = FMetrics.horizontalAdvance(
        QString::fromUtf16(Text.data() + Index, qsizetype(CharacterLength(Text, Index))));
    if (key < FLatinAdvances.size())
        FLatinAdvances[key] = width;
    else
        FAdvances.emplace(key, width);
    return width;
}

int32_t TQtFontEntry::TextWidth(const String& Text) const {
    int32_t width = 0;
    for (size_t i = 0; i < Text.size(); i += CharacterLength(Text, i))
        width += Advance(Text, i);
    return width;
}

const TGlyphRuns& TQtFontEntry::Glyph(const String& Text, size_t Index, int32_t Escapement) const {
    const uint64_t key = uint64_t(CharacterKey(Text, Index)) << 32 | uint32_t(Escapement);
    const auto found = FGlyphs.find(key);
    if (found != FGlyphs.end()) return found->second;
    if (FGlyphs.size() >= MaxGlyphs) FGlyphs.clear();
    const QString character = QString::fromStdU16String(Text.substr(Index, CharacterLength(Text, Index)));
    return FGlyphs
        .emplace(key,
                 RasteriseGlyph(FFont, FDPI, FAscent, FHeight, character, Advance(Text, Index), Escapement))
        .first->second;
}

std::shared_ptr<const TQtFontEntry> QtFontEntry(const TDeviceFont& Font, const QPaintDevice* Device) {
    TFontCache& cache = ThisThreadsCache();
    TEntryKey key{Font, DeviceDPI(Device)};
    const auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    if (cache.size() >= MaxEntries) cache.clear();
    auto entry = std::make_shared<const TQtFontEntry>(Font, key.DPI);
    cache.emplace(std::move(key), entry);
    return entry;
}

const void* QtFontCacheOfThisThread() {
    return &ThisThreadsCache();
}

} // namespace stavora
