/*
 * Reads a TrueType file's table directory and the few 'head', 'hhea' and 'maxp' values it needs,
 * then builds a smaller font file that keeps the original glyph numbering. Table, GlyphRange,
 * Advance and Subset read FData at offsets Load has checked, so they expect a successful Load
 * first. Subset walks composite glyphs to find every glyph that must stay. It then rebuilds 'glyf'
 * and 'loca' with every other glyph left empty and copies the other listed tables unchanged. Last,
 * it writes a fresh directory with per-table checksums and the whole-file checksum adjustment.
 */
#include "platform/TrueTypeSubset.h"

#include <algorithm>
#include <map>
#include <vector>

namespace stavora {

namespace {

uint32_t Read16(const std::string& Data, size_t At) {
    // A read past the end gives 0 instead of touching memory outside Data.
    if (At + 2 > Data.size()) return 0;
    return uint32_t(uint8_t(Data[At])) << 8 | uint8_t(Data[At + 1]);
}

uint32_t Read32(const std::string& Data, size_t At) {
    // Built from two 16-bit reads, so a half lying past the data reads as 0.
    return Read16(Data, At) << 16 | Read16(Data, At + 2);
}

void Put16(std::string& Data, uint32_t Value) {
    Data += char(Value >> 8 & 0xFF);
    Data += char(Value & 0xFF);
}

void Put32(std::string& Data, uint32_t Value) {
    Put16(Data, Value >> 16);
    Put16(Data, Value & 0xFFFF);
}

// Overwrites four bytes in place, big-endian; the caller keeps At + 4 within Data.
void Set32(std::string& Data, size_t At, uint32_t Value) {
    for (int i = 0; i < 4; ++i)
        Data[At + size_t(i)] = char(Value >> (24 - 8 * i) & 0xFF);
}

// The sum of the big-endian words of a table, padded with zeros to a whole word.
uint32_t CheckSum(const std::string& Data) {
    // The sum wraps modulo 2^32; a 6-byte table 01 02 03 04 05 06 sums 0x01020304 + 0x05060000 =
    // 0x06080304.
    uint32_t sum = 0;
    for (size_t i = 0; i < Data.size(); i += 4) {
        uint32_t word = 0;
        for (size_t k = 0; k < 4; ++k)
            word = word << 8 | (i + k < Data.size() ? uint8_t(Data[i + k]) : 0u);
        sum += word;
    }
    return sum;
}

// Composite glyph flags (the 'glyf' table's component records).
constexpr uint32_t ArgsAreWords = 0x0001, HasScale = 0x0008, MoreComponents = 0x0020, HasXYScale = 0x0040,
                   HasTwoByTwo = 0x0080;

// The tables a renderer of a CID-keyed embedded font draws with.
const char* const KeptTables[] = {"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "prep"};

} // namespace

TTrueTypeSubset::TTable TTrueTypeSubset::Table(const char* Tag) const {
    // The table count sits at offset 4, and each 16-byte directory record from offset 12 holds
    // tag, checksum, offset and length.
    const uint32_t count = Read16(FData, 4);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t record = 12 + 16 * size_t(i);
        // Tags are compared as four bytes, so Tag must have all four characters, as in "cvt " with
        // its trailing space.
        if (FData.compare(record, 4, Tag) != 0) continue;
        TTable t{Read32(FData, record + 8), Read32(FData, record + 12), true};
        // A table reaching past the file counts as absent; the sum is taken in 64 bits so a huge
        // offset cannot wrap round.
        if (uint64_t(t.Offset) + t.Length > FData.size()) return {};
        return t;
    }
    return {};
}

bool TTrueTypeSubset::Load(std::string FontData) {
    FData = std::move(FontData);
    if (FData.size() < 12 || Read32(FData, 0) != 0x00010000) return false; // TrueType outlines only
    // The whole directory must fit before Table reads any record.
    if (12 + 16 * size_t(Read16(FData, 4)) > FData.size()) return false;
    const TTable head = Table("head"), hhea = Table("hhea"), maxp = Table("maxp"), loca = Table("loca"),
                 glyf = Table("glyf"), hmtx = Table("hmtx");
    if (!head.Present || !hhea.Present || !maxp.Present || !loca.Present || !glyf.Present || !hmtx.Present)
        return false;
    // Minimum lengths cover the furthest field read below; 'hhea' is read up to offset 34, two
    // bytes, so it needs 36 bytes.
    if (head.Length < 54 || hhea.Length < 36 || maxp.Length < 6) return false;
    FUnitsPerEm = uint16_t(Read16(FData, head.Offset + 18));
    XMin = int16_t(Read16(FData, head.Offset + 36));
    YMin = int16_t(Read16(FData, head.Offset + 38));
    XMax = int16_t(Read16(FData, head.Offset + 40));
    YMax = int16_t(Read16(FData, head.Offset + 42));
    // A value of 1 here selects 32-bit 'loca' entries; any other value is taken as 16-bit.
    FLongOffsets = Read16(FData, head.Offset + 50) == 1;
    Ascender = int16_t(Read16(FData, hhea.Offset + 4));
    Descender = int16_t(Read16(FData, hhea.Offset + 6));
    FMetrics = uint16_t(Read16(FData, hhea.Offset + 34));
    FGlyphCount = uint16_t(Read16(FData, maxp.Offset + 4));
    // 'loca' has one entry more than there are glyphs: 100 glyphs with short offsets need 202
    // bytes, and 'hmtx' needs 4 bytes per metric.
    const size_t locaNeeded = (size_t(FGlyphCount) + 1) * (FLongOffsets ? 4 : 2);
    return FUnitsPerEm > 0 && FGlyphCount > 0 && FMetrics > 0 && loca.Length >= locaNeeded &&
           hmtx.Length >= size_t(FMetrics) * 4;
}

uint16_t TTrueTypeSubset::Advance(uint16_t Glyph) const {
    const TTable hmtx = Table("hmtx");
    // Glyphs past the last metric share its advance.
    const uint16_t metric = std::min<uint16_t>(Glyph, uint16_t(FMetrics - 1));
    return uint16_t(Read16(FData, hmtx.Offset + 4 * size_t(metric)));
}

bool TTrueTypeSubset::GlyphRange(uint16_t Glyph, uint32_t& Begin, uint32_t& End) const {
    if (Glyph >= FGlyphCount) return false;
    const TTable loca = Table("loca"), glyf = Table("glyf");
    if (FLongOffsets) {
        Begin = Read32(FData, loca.Offset + 4 * size_t(Glyph));
        End = Read32(FData, loca.Offset + 4 * size_t(Glyph) + 4);
    } else {
        // Short entries store half the offset, so they are doubled.
        Begin = 2 * Read16(FData, loca.Offset + 2 * size_t(Glyph));
        End = 2 * Read16(FData, loca.Offset + 2 * size_t(Glyph) + 2);
    }
    // Begin equal to End is accepted and marks a glyph with no outline.
    return Begin <= End && End <= glyf.Length;
}

std::string TTrueTypeSubset::Subset(const std::set<uint16_t>& Glyphs) const {
    const TTable glyf = Table("glyf");
    // The glyphs to keep: those asked for, glyph 0, and every part of a composite one.
    std::set<uint16_t> kept;
    // A worklist: parts found in composites are pushed and handled later, and kept stops any glyph
    // being examined twice, so composites that name each other still end.
    std::vector<uint16_t> pending(Glyphs.begin(), Glyphs.end());
    pending.push_back(0);
    while (!pending.empty()) {
        const uint16_t glyph = pending.back();
        pending.pop_back();
        uint32_t begin = 0, end = 0;
        if (!kept.insert(glyph).second) continue;
        // Glyphs out of range, empty, or shorter than the 10-byte glyph header are kept but not
        // looked into.
        if (!GlyphRange(glyph, begin, end) || end - begin < 10) continue;
        const size_t at0 = glyf.Offset + begin;
        // A negative contour count marks a composite glyph.
        if (int16_t(Read16(FData, at0)) >= 0) continue; // a simple glyph
        size_t at = at0 + 10;
        // Component records follow the 10-byte header: flags and glyph index (4 bytes), arguments
        // of 2 or 4 bytes, then a scale of 0, 2, 4 or 8 bytes; ArgsAreWords with HasScale gives 4
        // + 4 + 2 = 10. The walk stops at a record without MoreComponents or one that would pass
        // the glyph's end.
        for (uint32_t flags = MoreComponents; (flags & MoreComponents) && at + 4 <= glyf.Offset + end;) {
            flags = Read16(FData, at);
            const uint16_t part = uint16_t(Read16(FData, at + 2));
            if (!kept.count(part)) pending.push_back(part);
            at += 4 + ((flags & ArgsAreWords) ? 4 : 2);
            at += (flags & HasTwoByTwo) ? 8 : (flags & HasXYScale) ? 4 : (flags & HasScale) ? 2 : 0;
        }
    }

    std::map<std::string, std::string> tables;
    std::string newGlyf, newLoca;
    // Every original glyph gets a 'loca' entry so numbering is kept; a glyph not kept gets two
    // equal offsets, an empty range.
    for (uint32_t glyph = 0; glyph < FGlyphCount; ++glyph) {
        Put32(newLoca, uint32_t(newGlyf.size()));
        uint32_t begin = 0, end = 0;
        if (!kept.count(uint16_t(glyph)) || !GlyphRange(uint16_t(glyph), begin, end)) continue;
        newGlyf += FData.substr(glyf.Offset + begin, end - begin);
        // Each glyph is padded to a 4-byte boundary; a 13-byte glyph gets 3 zeros.
        newGlyf.append((4 - newGlyf.size() % 4) % 4, '\0');
    }
    Put32(newLoca, uint32_t(newGlyf.size()));
    tables["glyf"] = newGlyf;
    tables["loca"] = newLoca;
    // Tables already rebuilt are skipped, and a listed table absent from the font stays out.
    for (const char* tag : KeptTables) {
        if (tables.count(tag)) continue;
        const TTable t = Table(tag);
        if (t.Present) tables[tag] = FData.substr(t.Offset, t.Length);
    }
    // Long offsets in the new 'loca'; the whole-file checksum is set once the file is laid out.
    std::string& head = tables["head"];
    // The new 'loca' was written with Put32, so 'head' must declare long offsets; 'head' is
    // present because Load required it.
    head[50] = 0;
    head[51] = 1;
    // The checksum adjustment is zeroed so that the table and file sums below are taken without
    // it.
    Set32(head, 8, 0);

    const uint16_t count = uint16_t(tables.size());
    // The directory's search fields come from the largest power of two not above count: with 9
    // tables power = 8 and log = 3, giving 128, 3 and 144 - 128 = 16.
    uint16_t power = 1, log = 0;
    while (power * 2 <= count) {
        power = uint16_t(power * 2);
        ++log;
    }
    std::string file;
    Put32(file, 0x00010000);
    Put16(file, count);
    Put16(file, power * 16u);
    Put16(file, log);
    Put16(file, count * 16u - power * 16u);
    // Table data starts right after the 12-byte header and the 16-byte records.
    size_t offset = 12 + 16 * size_t(count), headOffset = 0;
    std::string body;
    for (const auto& [Tag, Data] : tables) { // std::map: sorted by tag, as the directory must be
        file += Tag;
        Put32(file, CheckSum(Data));
        Put32(file, uint32_t(offset + body.size()));
        Put32(file, uint32_t(Data.size()));
        if (Tag == "head") headOffset = offset + body.size();
        body += Data;
        // Each table starts on a 4-byte boundary; the recorded length leaves the padding out.
        body.append((4 - body.size() % 4) % 4, '\0');
    }
    file += body;
    // The adjustment goes into 'head' only after the whole file, directory included, has been
    // summed with that field at zero.
    Set32(file, headOffset + 8, 0xB1B0AFBAu - CheckSum(file));
    return file;
}

} // namespace stavora
