// A stand-in for the font module while it is being written: the default face (DejaVu Sans,
// bold when asked) read by FreeType, with metrics and outlines only. Pixels of glyphs are
// not provided. Replaced by the full module (FontFace.cpp) when it lands.
#include "platform/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <map>
#include <mutex>

namespace stavora {

namespace {

// Only these two files are ever opened: regular, and bold when the font asks for it.
const char* const RegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const BoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// One lock for all faces. Each load overwrites the face's glyph slot, so Advance and Outline load
// and read that slot under this lock.
std::mutex FreeTypeLock;

class TMinimalFace : public TFontFace {
public:
    // When FreeType or the file fails, FFace stays null and the methods return fixed values:
    // Ascent equals the pixel size, Descent 0, an advance 0, and no outline.
    TMinimalFace(const char* File, int32_t Pixels) : FFile(File), FPixels(Pixels) {
        if (FT_Init_FreeType(&FLibrary) != 0) return;
        if (FT_New_Face(FLibrary, File, 0, &FFace) != 0) {
            FFace = nullptr;
            return;
        }
        // A width of 0 tells FreeType to use the height for both.
        FT_Set_Pixel_Sizes(FFace, 0, FT_UInt(Pixels));
        FFamily = FFace->family_name ? FFace->family_name : "";
    }
    // The face belongs to the library, so it is released first.
    ~TMinimalFace() override {
        if (FFace) FT_Done_Face(FFace);
        if (FLibrary) FT_Done_FreeType(FLibrary);
    }

    // Converts font units to pixels. With 2048 units per em at 11 pixels, an ascender of 1901
    // gives 1901 × 11 / 2048 ≈ 10.2, rounded to 10.
    double Scale() const { return FFace ? double(FPixels) / FFace->units_per_EM : 0; }
    int32_t PixelSize() const override { return FPixels; }
    int32_t Ascent() const override { return FFace ? int32_t(std::lround(FFace->ascender * Scale())) : FPixels; }
    int32_t Descent() const override { return FFace ? int32_t(std::lround(-FFace->descender * Scale())) : 0; }
    int32_t UnderlinePosition() const override {
        return FFace ? int32_t(std::lround(-FFace->underline_position * Scale())) : 1;
    }
    // A third of the ascent above the baseline: ascent 10 gives -3, since integer division
    // truncates.
    int32_t StrikeOutPosition() const override { return -Ascent() / 3; }
    int32_t LineWidth() const override {
        // Thin fonts still get a line at least one row thick.
        return FFace ? std::max(1, int32_t(std::lround(FFace->underline_thickness * Scale()))) : 1;
    }
    int32_t Advance(char32_t Code) const override {
        std::lock_guard Guard(FreeTypeLock);
        if (!FFace || FT_Load_Char(FFace, Code, FT_LOAD_NO_HINTING) != 0) return 0;
        // The advance is in 26.6 fixed point, so 704 / 64 = 11 pixels.
        return int32_t(std::lround(FFace->glyph->advance.x / 64.0));
    }
    // Both pixel methods return empty bitmaps, and Angle plays no part.
    const TGlyphBitmap& Glyph(char32_t) const override { return FEmpty; }
    TGlyphBitmap TurnedGlyph(char32_t, double) const override { return {}; }
    bool Outline(char32_t Code, TGlyphOutlineSink& Sink) const override {
        std::lock_guard Guard(FreeTypeLock);
        // FT_LOAD_NO_BITMAP keeps embedded bitmaps out, so the slot holds a scalable outline. Any
        // other format returns false.
        if (!FFace || FT_Load_Char(FFace, Code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FFace->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return false;
        // FreeType reports no contour ends, so Open tracks whether one is in progress, and each
        // new MoveTo closes the previous contour first.
        struct TState {
            TGlyphOutlineSink* Sink;
            bool Open = false;
        } State{&Sink};
        // FreeType's y goes up in 26.6 pixels; the sink wants y down.
        FT_Outline_Funcs Funcs{};
        Funcs.move_to = [](const FT_Vector* p, void* u) {
            auto* s = static_cast<TState*>(u);
            if (s->Open) s->Sink->Close();
            s->Sink->MoveTo(p->x / 64.0, -p->y / 64.0);
            s->Open = true;
            return 0;
        };
        Funcs.line_to = [](const FT_Vector* p, void* u) {
            static_cast<TState*>(u)->Sink->LineTo(p->x / 64.0, -p->y / 64.0);
            return 0;
        };
        Funcs.conic_to = [](const FT_Vector* c, const FT_Vector* p, void* u) {
            static_cast<TState*>(u)->Sink->ConicTo(c->x / 64.0, -c->y / 64.0, p->x / 64.0, -p->y / 64.0);
            return 0;
        };
        Funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* p, void* u) {
            static_cast<TState*>(u)->Sink->CubicTo(c1->x / 64.0, -c1->y / 64.0, c2->x / 64.0, -c2->y / 64.0,
                                                   p->x / 64.0, -p->y / 64.0);
            return 0;
        };
        // Points arrive in 26.6 units with y up. The point (640, -128) reaches the sink as (10,
        // 2).
        FT_Outline_Decompose(&FFace->glyph->outline, &Funcs, &State);
        // Closes the last contour, which no later MoveTo does.
        if (State.Open) Sink.Close();
        return true;
    }
    const std::string& FileName() const override { return FFile; }
    int32_t FaceIndex() const override { return 0; }
    const std::string& FamilyName() const override { return FFamily; }

private:
    std::string FFile, FFamily;
    int32_t FPixels;
    FT_Library FLibrary = nullptr;
    FT_Face FFace = nullptr;
    TGlyphBitmap FEmpty;
};

} // namespace

int32_t TFontFace::TextWidth(const String& Text) const {
    int32_t Width = 0;
    // Steps by Length, so a surrogate pair is measured once, as one character.
    for (size_t i = 0; i < Text.size();) {
        size_t Length = 1;
        Width += Advance(CharacterAt(Text, i, Length));
        i += Length;
    }
    return Width;
}

std::shared_ptr<const TFontFace> FindFontFace(const TDeviceFont& Font) {
    // A height of -13 or 13 both give 13 pixels, and 0 gives 11.
    const int32_t Pixels = Font.Height < 0 ? -Font.Height : Font.Height > 0 ? Font.Height : 11;
    const bool Bold = Font.Style.Contains(fsBold);
    static std::mutex Lock;
    // Only the pixel size and bold select a face, and faces live for the whole process.
    static std::map<std::pair<int32_t, bool>, std::shared_ptr<const TFontFace>> Faces;
    std::lock_guard Guard(Lock);
    // operator[] inserts an empty pointer on a first request, which the next line fills.
    auto& Face = Faces[{Pixels, Bold}];
    if (!Face) Face = std::make_shared<TMinimalFace>(Bold ? BoldFile : RegularFile, Pixels);
    return Face;
}

char32_t CharacterAt(const String& Text, size_t Index, size_t& Length) {
    const char16_t c = Text[Index];
    if (c >= 0xD800 && c <= 0xDBFF && Index + 1 < Text.size() && Text[Index + 1] >= 0xDC00 &&
        Text[Index + 1] <= 0xDFFF) {
        Length = 2;
        // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A lone or unpaired
        // surrogate is returned as itself with Length 1.
        return 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(Text[Index + 1]) - 0xDC00);
    }
    Length = 1;
    return c;
}

} // namespace stavora
