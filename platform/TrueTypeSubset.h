#pragma once
// TTrueTypeSubset: a TrueType font file cut down to the glyphs a document uses, for
// embedding. Glyph numbers stay as they are (unused glyphs become empty), so text can
// name glyphs by their numbers in the original font; only the tables a renderer needs to
// draw the glyphs are kept.

#include <cstdint>
#include <set>
#include <string>

namespace stavora {

class TTrueTypeSubset {
public:
    // Reads a TrueType font (glyph outlines in a 'glyf' table, not a collection); false
    // when FontData is anything else or damaged.
    bool Load(std::string FontData);

    uint16_t GlyphCount() const { return FGlyphCount; }
    uint16_t UnitsPerEm() const { return FUnitsPerEm; }
    // The advance width of a glyph in font units.
    uint16_t Advance(uint16_t Glyph) const;
    // The font's box, ascender and descender in font units, from 'head' and 'hhea'.
    int16_t XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    int16_t Ascender = 0, Descender = 0;

    // The font file holding Glyphs (and glyph 0, and the parts of composite glyphs).
    std::string Subset(const std::set<uint16_t>& Glyphs) const;

private:
    struct TTable {
        uint32_t Offset = 0, Length = 0;
        bool Present = false;
    };
    TTable Table(const char* Tag) const;
    // Where glyph Glyph's outline lies in 'glyf' (relative to the table).
    bool GlyphRange(uint16_t Glyph, uint32_t& Begin, uint32_t& End) const;

    std::string FData;
    uint16_t FGlyphCount = 0, FUnitsPerEm = 0, FMetrics = 0;
    bool FLongOffsets = false;
};

} // namespace stavora
