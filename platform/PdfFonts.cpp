/*
 * Embeds the TrueType fonts that text marks are set in as subsets inside a TPdfDocument. Use opens
 * each font file once through Open, keyed by file and face index, reserves its Type0 font object
 * and records the glyphs and characters each text needs; a font that fails to open is cached as
 * null, so later texts in it fall back to outlines at once. Resources names the reserved objects
 * for page dictionaries, and Finish, called after the last Use, writes each subset program,
 * descriptor, CID font and ToUnicode map and fills the reserved object.
 */
#include "platform/PdfFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <fstream>
#include <sstream>

namespace stavora {

namespace {

// Four uppercase hexadecimal digits of the low 16 bits, the form hex strings and CMap entries
// take: 0x41 gives "0041".
std::string Hex4(uint32_t Value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", unsigned(Value & 0xFFFF));
    return text;
}

// The UTF-16 code units of a character, as hexadecimal.
std::string Utf16Hex(char32_t Code) {
    // Characters above the basic plane become a surrogate pair: U+1F600 gives v = 0xF600, high
    // 0xD800 + 0x3D = D83D and low 0xDC00 + 0x200 = DE00, so "D83DDE00".
    if (Code < 0x10000) return Hex4(Code);
    const char32_t v = Code - 0x10000;
    return Hex4(0xD800 + (v >> 10)) + Hex4(0xDC00 + (v & 0x3FF));
}

// A PDF name from the font's PostScript name: letters, digits and hyphens only.
std::string NamePart(const std::string& Family) {
    std::string name;
    for (const char c : Family)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') name += c;
    // A missing name, or one with no usable characters, falls back to "Font", so the name part
    // after the tag is never empty.
    return name.empty() ? "Font" : name;
}

} // namespace

struct TPdfFonts::TFont {
    FT_Face Face = nullptr;
    TTrueTypeSubset Program;
    std::string Resource, BaseName;
    int32_t Object = 0;
    std::set<uint16_t> Glyphs;
    std::map<uint16_t, char32_t> Characters; // glyph -> the character it shows

    ~TFont() {
        if (Face) FT_Done_Face(Face);
    }
};

TPdfFonts::TPdfFonts(TPdfDocument& Pdf) : FPdf(Pdf) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) FLibrary = library;
}

TPdfFonts::~TPdfFonts() {
    FFonts.clear(); // faces before their library
    if (FLibrary) FT_Done_FreeType(static_cast<FT_Library>(FLibrary));
}

TPdfFonts::TFont* TPdfFonts::Open(const TVectorText& Text) {
    const std::string key = Text.FontFile + "#" + std::to_string(Text.FaceIndex);
    if (const auto found = FFonts.find(key); found != FFonts.end()) return found->second.get();
    // The entry is made before any check, so a font that fails below stays cached as null and the
    // lookup above returns null for it without reopening the file.
    std::unique_ptr<TFont>& font = FFonts[key];
    if (!FLibrary || Text.FontFile.empty() || Text.FaceIndex != 0) return nullptr;
    std::ifstream in(Text.FontFile, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto made = std::make_unique<TFont>();
    // The whole file is read for the subsetter, and FreeType opens it separately for its character
    // map; either failing leaves the entry null.
    if (!in || !made->Program.Load(bytes.str())) return nullptr;
    if (FT_New_Face(static_cast<FT_Library>(FLibrary), Text.FontFile.c_str(), 0, &made->Face) != 0) {
        made->Face = nullptr;
        return nullptr;
    }
    size_t index = 0;
    // Counts fonts already embedded; this key's own entry is still null here, so the first font
    // gets F0 and the second F1.
    for (const auto& f : FFonts)
        if (f.second) ++index;
    made->Resource = "F" + std::to_string(index);
    // A subset's name carries a six-letter tag of its own.
    std::string tag;
    // Base-26 digits of the index, lowest first, padded with 'A': index 0 gives AAAAAA, index 27
    // gives BBAAAA.
    for (size_t n = index; tag.size() < 6; n /= 26)
        tag += char('A' + n % 26);
    const char* postScriptName = FT_Get_Postscript_Name(made->Face);
    made->BaseName = tag + "+" + NamePart(postScriptName ? postScriptName : "");
    // The number is fixed now so Resources can name the font before Finish writes its body.
    made->Object = FPdf.Reserve();
    font = std::move(made);
    return font.get();
}

bool TPdfFonts::Use(const TVectorText& Text, std::string& Resource, std::vector<uint16_t>& Glyphs) {
    TFont* font = Open(Text);
    if (!font) return false;
    // A style the file does not have was made up from the outlines: those must be drawn.
    const bool bold = font->Face->style_flags & FT_STYLE_FLAG_BOLD;
    const bool italic = font->Face->style_flags & FT_STYLE_FLAG_ITALIC;
    if (Text.Bold != bold || Text.Italic != italic) return false;
    Glyphs.clear();
    for (const char32_t code : Text.Codes) {
        const FT_UInt glyph = FT_Get_Char_Index(font->Face, code);
        // Every character is checked before anything is recorded, so a text that falls back to
        // outlines adds no glyphs to the subset.
        if (glyph == 0 || glyph >= font->Program.GlyphCount()) return false; // drawn from another face
        Glyphs.push_back(uint16_t(glyph));
    }
    for (size_t i = 0; i < Glyphs.size(); ++i) {
        font->Glyphs.insert(Glyphs[i]);
        // emplace keeps the first character met for a glyph; a later character shown by the same
        // glyph does not replace it.
        font->Characters.emplace(Glyphs[i], Text.Codes[i]);
    }
    Resource = font->Resource;
    return true;
}

std::string TPdfFonts::Resources() const {
    std::string entries;
    for (const auto& f : FFonts)
        if (f.second) entries += " /" + f.second->Resource + " " + std::to_string(f.second->Object) + " 0 R";
    return entries;
}

void TPdfFonts::Finish() {
    for (const auto& f : FFonts) {
        if (!f.second) continue;
        TFont& font = *f.second;
        const TTrueTypeSubset& P = font.Program;
        // Font units to the 1000-unit glyph space, truncated: with 2048 units per em an advance of
        // 1229 gives 1229000 / 2048 = 600.
        auto thousandths = [&P](int32_t Units) {
            return std::to_string(Units * 1000 / int32_t(P.UnitsPerEm()));
        };

        // The program keeps only the glyphs Use recorded; /Length1 gives its size before
        // deflating.
        const std::string program = P.Subset(font.Glyphs);
        const int32_t file = FPdf.AddStream("/Length1 " + std::to_string(program.size()), program);
        const int32_t descriptor = FPdf.AddObject(
            "<< /Type /FontDescriptor /FontName /" + font.BaseName + " /Flags 32 /FontBBox [" +
            thousandths(P.XMin) + " " + thousandths(P.YMin) + " " + thousandths(P.XMax) + " " +
            thousandths(P.YMax) + "] /ItalicAngle 0 /Ascent " + thousandths(P.Ascender) + " /Descent " +
            thousandths(P.Descender) + " /CapHeight " + thousandths(P.Ascender) + " /StemV 80 /FontFile2 " +
            std::to_string(file) + " 0 R >>");
        std::string widths;
        // One "glyph [width]" entry per used glyph; with /CIDToGIDMap /Identity each CID in the
        // content stream is the glyph number itself.
        for (const uint16_t glyph : font.Glyphs)
            widths += std::to_string(glyph) + " [" + thousandths(P.Advance(glyph)) + "] ";
        const int32_t descendant = FPdf.AddObject(
            "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + font.BaseName +
            " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
            std::to_string(descriptor) + " 0 R /CIDToGIDMap /Identity /W [" + widths + "] >>");

        // Back from glyph numbers to the characters, for searching and copying.
        std::string map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                          "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                          "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                          "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        std::vector<std::pair<uint16_t, char32_t>> pairs(font.Characters.begin(), font.Characters.end());
        // A bfchar block holds at most 100 entries, so 250 pairs are written as blocks of 100, 100
        // and 50.
        for (size_t i = 0; i < pairs.size(); i += 100) {
            const size_t n = std::min<size_t>(100, pairs.size() - i);
            map += std::to_string(n) + " beginbfchar\n";
            for (size_t k = i; k < i + n; ++k)
                map += "<" + Hex4(pairs[k].first) + "> <" + Utf16Hex(pairs[k].second) + ">\n";
            map += "endbfchar\n";
        }
        map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        const int32_t toUnicode = FPdf.AddStream("", map);

        // Fills the object reserved in Open, which page resources already name; /Identity-H makes
        // each two-byte code in a Tj one CID.
        FPdf.SetObject(font.Object, "<< /Type /Font /Subtype /Type0 /BaseFont /" + font.BaseName +
                                        " /Encoding /Identity-H /DescendantFonts [" +
                                        std::to_string(descendant) + " 0 R] /ToUnicode " +
                                        std::to_string(toUnicode) + " 0 R >>");
    }
}

} // namespace stavora
