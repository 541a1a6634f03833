#pragma once
// Qt fonts made once per thread: for every device font and resolution the QFont, its
// metrics, the advances of the characters measured so far and the pixels of characters
// drawn at right angles. A batch of symbols thus makes, resolves and measures its font
// once instead of once per symbol. Each thread has its own entries, because Qt fonts are
// not to be shared between threads.

#include "platform/Font.h"

#include <QFont>
#include <QFontMetrics>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

class QPaintDevice;

namespace stavora {

// The pixels one character covers when drawn at 0, 90, 180 or 270 degrees: horizontal
// runs relative to the text's reference point.
struct TGlyphRuns {
    struct TRun {
        int16_t Y, X, Length;
    };
    // False when the character cannot be reproduced as runs (partly covered pixels).
    bool Exact = false;
    std::vector<TRun> Runs;
};

class TQtFontEntry {
public:
    TQtFontEntry(const TDeviceFont& Font, int32_t DPI);
    TQtFontEntry(const TQtFontEntry&) = delete;
    TQtFontEntry& operator=(const TQtFontEntry&) = delete;

    // The font as the canvas selects it (see TQtCanvas::ToQFont), resolved for DPI.
    const QFont& Font() const { return FFont; }
    const QFontMetrics& Metrics() const { return FMetrics; }
    int32_t Height() const { return FHeight; }
    int32_t Ascent() const { return FAscent; }

    // The advance of the character starting at Index of Text (one code unit, or two for a
    // surrogate pair), in whole pixels.
    int32_t Advance(const String& Text, size_t Index) const;
    // The sum of the advances of every character of Text.
    int32_t TextWidth(const String& Text) const;

    // The pixels of the character at Index of Text as TQtCanvas::TextOut draws it at the
    // start of a text turned by Escapement (tenths of a degree, a multiple of 900).
    const TGlyphRuns& Glyph(const String& Text, size_t Index, int32_t Escapement) const;

private:
    QFont FFont;
    QFontMetrics FMetrics;
    int32_t FDPI;
    int32_t FHeight;
    int32_t FAscent;
    // Advances of the first 256 code units by code (-1: not measured yet), of the others by key.
    mutable std::array<int32_t, 256> FLatinAdvances;
    mutable std::unordered_map<uint32_t, int32_t> FAdvances;
    mutable std::unordered_map<uint64_t, TGlyphRuns> FGlyphs;
};

// The entry of Font for drawing on Device (nullptr: measuring without one), from the
// calling thread's cache.
std::shared_ptr<const TQtFontEntry> QtFontEntry(const TDeviceFont& Font, const QPaintDevice* Device);

// Identifies the calling thread's cache: entries taken from one cache are used only
// while it stays the current thread's.
const void* QtFontCacheOfThisThread();

// Code units of the character at Index: two for a surrogate pair.
size_t CharacterLength(const String& Text, size_t Index);

} // namespace stavora
