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
    QImage Image(Width, Height, Format);
    if (DPI > 0) {
        const int DotsPerMeter = int(std::lround(DPI / 0.0254));
        Image.setDotsPerMeterX(DotsPerMeter);
        Image.setDotsPerMeterY(DotsPerMeter);
    }
    return Image;
}

QFontMetrics MetricsAt(const QFont& Font, int32_t DPI) {
    if (DPI <= 0) return QFontMetrics(Font);
    const QImage Device = ImageAt(DPI, 1, 1, QImage::Format_RGB32);
    return QFontMetrics(Font, &Device);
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
        size_t Hash = std::hash<String>()(Key.Font.Name);
        for (const int64_t Part :
             {int64_t(Key.Font.Height), int64_t(Key.Font.Escapement), int64_t(Key.Font.Color),
              int64_t(Key.Font.Charset), int64_t(Key.Font.Style.Bits), int64_t(Key.DPI)})
            Hash = Hash * 1000003u ^ std::hash<int64_t>()(Part);
        return Hash;
    }
};

using TFontCache = std::unordered_map<TEntryKey, std::shared_ptr<const TQtFontEntry>, TEntryKeyHash>;

TFontCache& ThisThreadsCache() {
    thread_local TFontCache Cache;
    return Cache;
}

// Draws the character as TQtCanvas::TextOut does, on a transparent image large enough for
// any part of it, and keeps the covered pixels relative to the reference point.
TGlyphRuns RasteriseGlyph(const QFont& Font, int32_t DPI, int32_t Ascent, int32_t Height, const QString& Text,
                          int32_t Advance, int32_t Escapement) {
    TGlyphRuns Result;
    if (Height > MaxGlyphFontHeight || Advance > MaxGlyphFontHeight) return Result;
    const int Center = 2 * std::max({Height, Advance, 1}) + 8;
    QImage Scratch = ImageAt(DPI, 2 * Center, 2 * Center, QImage::Format_ARGB32_Premultiplied);
    Scratch.fill(Qt::transparent);
    {
        QPainter Painter(&Scratch);
        Painter.setRenderHint(QPainter::Antialiasing, false);
        Painter.setRenderHint(QPainter::TextAntialiasing, false);
        Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        Painter.setFont(Font);
        Painter.translate(Center, Center);
        Painter.rotate(-Escapement / 10.0);
        Painter.setPen(QColor(0, 0, 0));
        Painter.drawText(QPoint(0, Ascent), Text);
    }
    const int Size = Scratch.width();
    for (int y = 0; y < Size; ++y) {
        const QRgb* Row = reinterpret_cast<const QRgb*>(Scratch.constScanLine(y));
        for (int x = 0; x < Size;) {
            const int Alpha = qAlpha(Row[x]);
            if (Alpha == 0) {
                ++x;
                continue;
            }
            // A partly covered pixel, or one at the edge of the scratch, cannot be kept.
            if (Alpha != 255 || x == 0 || y == 0 || y == Size - 1) return TGlyphRuns{};
            int End = x;
            while (End < Size && qAlpha(Row[End]) == 255)
                ++End;
            if (End == Size || (End < Size && qAlpha(Row[End]) != 0)) return TGlyphRuns{};
            Result.Runs.push_back({int16_t(y - Center), int16_t(x - Center), int16_t(End - x)});
            x = End;
        }
    }
    Result.Exact = true;
    return Result;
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
    const uint32_t Key = CharacterKey(Text, Index);
    if (Key < FLatinAdvances.size() && FLatinAdvances[Key] >= 0) return FLatinAdvances[Key];
    const auto Found = FAdvances.find(Key);
    if (Found != FAdvances.end()) return Found->second;
    const int32_t Width = FMetrics.horizontalAdvance(
        QString::fromUtf16(Text.data() + Index, qsizetype(CharacterLength(Text, Index))));
    if (Key < FLatinAdvances.size())
        FLatinAdvances[Key] = Width;
    else
        FAdvances.emplace(Key, Width);
    return Width;
}

int32_t TQtFontEntry::TextWidth(const String& Text) const {
    int32_t Width = 0;
    for (size_t i = 0; i < Text.size(); i += CharacterLength(Text, i))
        Width += Advance(Text, i);
    return Width;
}

const TGlyphRuns& TQtFontEntry::Glyph(const String& Text, size_t Index, int32_t Escapement) const {
    const uint64_t Key = uint64_t(CharacterKey(Text, Index)) << 32 | uint32_t(Escapement);
    const auto Found = FGlyphs.find(Key);
    if (Found != FGlyphs.end()) return Found->second;
    if (FGlyphs.size() >= MaxGlyphs) FGlyphs.clear();
    const QString Character = QString::fromStdU16String(Text.substr(Index, CharacterLength(Text, Index)));
    return FGlyphs
        .emplace(Key,
                 RasteriseGlyph(FFont, FDPI, FAscent, FHeight, Character, Advance(Text, Index), Escapement))
        .first->second;
}

std::shared_ptr<const TQtFontEntry> QtFontEntry(const TDeviceFont& Font, const QPaintDevice* Device) {
    TFontCache& Cache = ThisThreadsCache();
    TEntryKey Key{Font, DeviceDPI(Device)};
    const auto Found = Cache.find(Key);
    if (Found != Cache.end()) return Found->second;
    if (Cache.size() >= MaxEntries) Cache.clear();
    auto Entry = std::make_shared<const TQtFontEntry>(Font, Key.DPI);
    Cache.emplace(std::move(Key), Entry);
    return Entry;
}

const void* QtFontCacheOfThisThread() {
    return &ThisThreadsCache();
}

} // namespace stavora
