#include "platform/PdfFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <fstream>
#include <sstream>

namespace stavora {

namespace {

std::string Hex4(uint32_t Value) {
    char Text[8];
    std::snprintf(Text, sizeof Text, "%04X", unsigned(Value & 0xFFFF));
    return Text;
}

// The UTF-16 code units of a character, as hexadecimal.
std::string Utf16Hex(char32_t Code) {
    if (Code < 0x10000) return Hex4(Code);
    const char32_t v = Code - 0x10000;
    return Hex4(0xD800 + (v >> 10)) + Hex4(0xDC00 + (v & 0x3FF));
}

// A PDF name from the font's PostScript name: letters, digits and hyphens only.
std::string NamePart(const std::string& Family) {
    std::string Name;
    for (const char c : Family)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') Name += c;
    return Name.empty() ? "Font" : Name;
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
    FT_Library Library = nullptr;
    if (FT_Init_FreeType(&Library) == 0) FLibrary = Library;
}

TPdfFonts::~TPdfFonts() {
    FFonts.clear(); // faces before their library
    if (FLibrary) FT_Done_FreeType(static_cast<FT_Library>(FLibrary));
}

TPdfFonts::TFont* TPdfFonts::Open(const TVectorText& Text) {
    const std::string Key = Text.FontFile + "#" + std::to_string(Text.FaceIndex);
    if (const auto Found = FFonts.find(Key); Found != FFonts.end()) return Found->second.get();
    std::unique_ptr<TFont>& Font = FFonts[Key];
    if (!FLibrary || Text.FontFile.empty() || Text.FaceIndex != 0) return nullptr;
    std::ifstream In(Text.FontFile, std::ios::binary);
    std::stringstream Bytes;
    Bytes << In.rdbuf();
    auto Made = std::make_unique<TFont>();
    if (!In || !Made->Program.Load(Bytes.str())) return nullptr;
    if (FT_New_Face(static_cast<FT_Library>(FLibrary), Text.FontFile.c_str(), 0, &Made->Face) != 0) {
        Made->Face = nullptr;
        return nullptr;
    }
    size_t Index = 0;
    for (const auto& f : FFonts)
        if (f.second) ++Index;
    Made->Resource = "F" + std::to_string(Index);
    // A subset's name carries a six-letter tag of its own.
    std::string Tag;
    for (size_t n = Index; Tag.size() < 6; n /= 26)
        Tag += char('A' + n % 26);
    const char* PostScriptName = FT_Get_Postscript_Name(Made->Face);
    Made->BaseName = Tag + "+" + NamePart(PostScriptName ? PostScriptName : "");
    Made->Object = FPdf.Reserve();
    Font = std::move(Made);
    return Font.get();
}

bool TPdfFonts::Use(const TVectorText& Text, std::string& Resource, std::vector<uint16_t>& Glyphs) {
    TFont* Font = Open(Text);
    if (!Font) return false;
    // A style the file does not have was made up from the outlines: those must be drawn.
    const bool Bold = Font->Face->style_flags & FT_STYLE_FLAG_BOLD;
    const bool Italic = Font->Face->style_flags & FT_STYLE_FLAG_ITALIC;
    if (Text.Bold != Bold || Text.Italic != Italic) return false;
    Glyphs.clear();
    for (const char32_t Code : Text.Codes) {
        const FT_UInt Glyph = FT_Get_Char_Index(Font->Face, Code);
        if (Glyph == 0 || Glyph >= Font->Program.GlyphCount()) return false; // drawn from another face
        Glyphs.push_back(uint16_t(Glyph));
    }
    for (size_t i = 0; i < Glyphs.size(); ++i) {
        Font->Glyphs.insert(Glyphs[i]);
        Font->Characters.emplace(Glyphs[i], Text.Codes[i]);
    }
    Resource = Font->Resource;
    return true;
}

std::string TPdfFonts::Resources() const {
    std::string Entries;
    for (const auto& f : FFonts)
        if (f.second) Entries += " /" + f.second->Resource + " " + std::to_string(f.second->Object) + " 0 R";
    return Entries;
}

void TPdfFonts::Finish() {
    for (const auto& f : FFonts) {
        if (!f.second) continue;
        TFont& Font = *f.second;
        const TTrueTypeSubset& P = Font.Program;
        auto Thousandths = [&P](int32_t Units) {
            return std::to_string(Units * 1000 / int32_t(P.UnitsPerEm()));
        };

        const std::string Program = P.Subset(Font.Glyphs);
        const int32_t File = FPdf.AddStream("/Length1 " + std::to_string(Program.size()), Program);
        const int32_t Descriptor = FPdf.AddObject(
            "<< /Type /FontDescriptor /FontName /" + Font.BaseName + " /Flags 32 /FontBBox [" +
            Thousandths(P.XMin) + " " + Thousandths(P.YMin) + " " + Thousandths(P.XMax) + " " +
            Thousandths(P.YMax) + "] /ItalicAngle 0 /Ascent " + Thousandths(P.Ascender) + " /Descent " +
            Thousandths(P.Descender) + " /CapHeight " + Thousandths(P.Ascender) + " /StemV 80 /FontFile2 " +
            std::to_string(File) + " 0 R >>");
        std::string Widths;
        for (const uint16_t Glyph : Font.Glyphs)
            Widths += std::to_string(Glyph) + " [" + Thousandths(P.Advance(Glyph)) + "] ";
        const int32_t Descendant = FPdf.AddObject(
            "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + Font.BaseName +
            " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
            std::to_string(Descriptor) + " 0 R /CIDToGIDMap /Identity /W [" + Widths + "] >>");

        // Back from glyph numbers to the characters, for searching and copying.
        std::string Map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                          "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                          "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                          "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        std::vector<std::pair<uint16_t, char32_t>> Pairs(Font.Characters.begin(), Font.Characters.end());
        for (size_t i = 0; i < Pairs.size(); i += 100) {
            const size_t n = std::min<size_t>(100, Pairs.size() - i);
            Map += std::to_string(n) + " beginbfchar\n";
            for (size_t k = i; k < i + n; ++k)
                Map += "<" + Hex4(Pairs[k].first) + "> <" + Utf16Hex(Pairs[k].second) + ">\n";
            Map += "endbfchar\n";
        }
        Map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        const int32_t ToUnicode = FPdf.AddStream("", Map);

        FPdf.SetObject(Font.Object, "<< /Type /Font /Subtype /Type0 /BaseFont /" + Font.BaseName +
                                        " /Encoding /Identity-H /DescendantFonts [" +
                                        std::to_string(Descendant) + " 0 R] /ToUnicode " +
                                        std::to_string(ToUnicode) + " 0 R >>");
    }
}

} // namespace stavora
