#include "platform/TrueTypeSubset.h"

#include <algorithm>
#include <map>
#include <vector>

namespace stavora {

namespace {

uint32_t Read16(const std::string& Data, size_t At) {
    if (At + 2 > Data.size()) return 0;
    return uint32_t(uint8_t(Data[At])) << 8 | uint8_t(Data[At + 1]);
}

uint32_t Read32(const std::string& Data, size_t At) {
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

void Set32(std::string& Data, size_t At, uint32_t Value) {
    for (int i = 0; i < 4; ++i)
        Data[At + size_t(i)] = char(Value >> (24 - 8 * i) & 0xFF);
}

// The sum of the big-endian words of a table, padded with zeros to a whole word.
uint32_t CheckSum(const std::string& Data) {
    uint32_t Sum = 0;
    for (size_t i = 0; i < Data.size(); i += 4) {
        uint32_t Word = 0;
        for (size_t k = 0; k < 4; ++k)
            Word = Word << 8 | (i + k < Data.size() ? uint8_t(Data[i + k]) : 0u);
        Sum += Word;
    }
    return Sum;
}

// Composite glyph flags (the 'glyf' table's component records).
constexpr uint32_t ArgsAreWords = 0x0001, HasScale = 0x0008, MoreComponents = 0x0020, HasXYScale = 0x0040,
                   HasTwoByTwo = 0x0080;

// The tables a renderer of a CID-keyed embedded font draws with.
const char* const KeptTables[] = {"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "prep"};

} // namespace

TTrueTypeSubset::TTable TTrueTypeSubset::Table(const char* Tag) const {
    const uint32_t Count = Read16(FData, 4);
    for (uint32_t i = 0; i < Count; ++i) {
        const size_t Record = 12 + 16 * size_t(i);
        if (FData.compare(Record, 4, Tag) != 0) continue;
        TTable t{Read32(FData, Record + 8), Read32(FData, Record + 12), true};
        if (uint64_t(t.Offset) + t.Length > FData.size()) return {};
        return t;
    }
    return {};
}

bool TTrueTypeSubset::Load(std::string FontData) {
    FData = std::move(FontData);
    if (FData.size() < 12 || Read32(FData, 0) != 0x00010000) return false; // TrueType outlines only
    if (12 + 16 * size_t(Read16(FData, 4)) > FData.size()) return false;
    const TTable Head = Table("head"), Hhea = Table("hhea"), Maxp = Table("maxp"), Loca = Table("loca"),
                 Glyf = Table("glyf"), Hmtx = Table("hmtx");
    if (!Head.Present || !Hhea.Present || !Maxp.Present || !Loca.Present || !Glyf.Present || !Hmtx.Present)
        return false;
    if (Head.Length < 54 || Hhea.Length < 36 || Maxp.Length < 6) return false;
    FUnitsPerEm = uint16_t(Read16(FData, Head.Offset + 18));
    XMin = int16_t(Read16(FData, Head.Offset + 36));
    YMin = int16_t(Read16(FData, Head.Offset + 38));
    XMax = int16_t(Read16(FData, Head.Offset + 40));
    YMax = int16_t(Read16(FData, Head.Offset + 42));
    FLongOffsets = Read16(FData, Head.Offset + 50) == 1;
    Ascender = int16_t(Read16(FData, Hhea.Offset + 4));
    Descender = int16_t(Read16(FData, Hhea.Offset + 6));
    FMetrics = uint16_t(Read16(FData, Hhea.Offset + 34));
    FGlyphCount = uint16_t(Read16(FData, Maxp.Offset + 4));
    const size_t LocaNeeded = (size_t(FGlyphCount) + 1) * (FLongOffsets ? 4 : 2);
    return FUnitsPerEm > 0 && FGlyphCount > 0 && FMetrics > 0 && Loca.Length >= LocaNeeded &&
           Hmtx.Length >= size_t(FMetrics) * 4;
}

uint16_t TTrueTypeSubset::Advance(uint16_t Glyph) const {
    const TTable Hmtx = Table("hmtx");
    // Glyphs past the last metric share its advance.
    const uint16_t Metric = std::min<uint16_t>(Glyph, uint16_t(FMetrics - 1));
    return uint16_t(Read16(FData, Hmtx.Offset + 4 * size_t(Metric)));
}

bool TTrueTypeSubset::GlyphRange(uint16_t Glyph, uint32_t& Begin, uint32_t& End) const {
    if (Glyph >= FGlyphCount) return false;
    const TTable Loca = Table("loca"), Glyf = Table("glyf");
    if (FLongOffsets) {
        Begin = Read32(FData, Loca.Offset + 4 * size_t(Glyph));
        End = Read32(FData, Loca.Offset + 4 * size_t(Glyph) + 4);
    } else {
        Begin = 2 * Read16(FData, Loca.Offset + 2 * size_t(Glyph));
        End = 2 * Read16(FData, Loca.Offset + 2 * size_t(Glyph) + 2);
    }
    return Begin <= End && End <= Glyf.Length;
}

std::string TTrueTypeSubset::Subset(const std::set<uint16_t>& Glyphs) const {
    const TTable Glyf = Table("glyf");
    // The glyphs to keep: those asked for, glyph 0, and every part of a composite one.
    std::set<uint16_t> Kept;
    std::vector<uint16_t> Pending(Glyphs.begin(), Glyphs.end());
    Pending.push_back(0);
    while (!Pending.empty()) {
        const uint16_t Glyph = Pending.back();
        Pending.pop_back();
        uint32_t Begin = 0, End = 0;
        if (!Kept.insert(Glyph).second) continue;
        if (!GlyphRange(Glyph, Begin, End) || End - Begin < 10) continue;
        const size_t At0 = Glyf.Offset + Begin;
        if (int16_t(Read16(FData, At0)) >= 0) continue; // a simple glyph
        size_t At = At0 + 10;
        for (uint32_t Flags = MoreComponents; (Flags & MoreComponents) && At + 4 <= Glyf.Offset + End;) {
            Flags = Read16(FData, At);
            const uint16_t Part = uint16_t(Read16(FData, At + 2));
            if (!Kept.count(Part)) Pending.push_back(Part);
            At += 4 + ((Flags & ArgsAreWords) ? 4 : 2);
            At += (Flags & HasTwoByTwo) ? 8 : (Flags & HasXYScale) ? 4 : (Flags & HasScale) ? 2 : 0;
        }
    }

    std::map<std::string, std::string> Tables;
    std::string NewGlyf, NewLoca;
    for (uint32_t Glyph = 0; Glyph < FGlyphCount; ++Glyph) {
        Put32(NewLoca, uint32_t(NewGlyf.size()));
        uint32_t Begin = 0, End = 0;
        if (!Kept.count(uint16_t(Glyph)) || !GlyphRange(uint16_t(Glyph), Begin, End)) continue;
        NewGlyf += FData.substr(Glyf.Offset + Begin, End - Begin);
        NewGlyf.append((4 - NewGlyf.size() % 4) % 4, '\0');
    }
    Put32(NewLoca, uint32_t(NewGlyf.size()));
    Tables["glyf"] = NewGlyf;
    Tables["loca"] = NewLoca;
    for (const char* Tag : KeptTables) {
        if (Tables.count(Tag)) continue;
        const TTable t = Table(Tag);
        if (t.Present) Tables[Tag] = FData.substr(t.Offset, t.Length);
    }
    // Long offsets in the new 'loca'; the whole-file checksum is set once the file is laid out.
    std::string& Head = Tables["head"];
    Head[50] = 0;
    Head[51] = 1;
    Set32(Head, 8, 0);

    const uint16_t Count = uint16_t(Tables.size());
    uint16_t Power = 1, Log = 0;
    while (Power * 2 <= Count) {
        Power = uint16_t(Power * 2);
        ++Log;
    }
    std::string File;
    Put32(File, 0x00010000);
    Put16(File, Count);
    Put16(File, Power * 16u);
    Put16(File, Log);
    Put16(File, Count * 16u - Power * 16u);
    size_t Offset = 12 + 16 * size_t(Count), HeadOffset = 0;
    std::string Body;
    for (const auto& [Tag, Data] : Tables) { // std::map: sorted by tag, as the directory must be
        File += Tag;
        Put32(File, CheckSum(Data));
        Put32(File, uint32_t(Offset + Body.size()));
        Put32(File, uint32_t(Data.size()));
        if (Tag == "head") HeadOffset = Offset + Body.size();
        Body += Data;
        Body.append((4 - Body.size() % 4) % 4, '\0');
    }
    File += Body;
    Set32(File, HeadOffset + 8, 0xB1B0AFBAu - CheckSum(File));
    return File;
}

} // namespace stavora
