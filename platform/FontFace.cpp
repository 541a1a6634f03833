/*
 * Turns device fonts into cached FreeType faces that measure text, render one-bit glyph bitmaps at
 * any angle and pass glyph outlines to a sink. FindFontFace picks a font file, either the default
 * family's file or a looked-up one, and a pixel size from a device font's name, height and style.
 * FaceAt then reuses or builds a TFreeTypeFace for that file and size. Both caches and the
 * FreeType library they share are thread-local, so a face is used only on the thread that built
 * it. A face borrows characters its file lacks from a face of the default file, created on first
 * need.
 */
#include "FontFace.h"

#include "FontLookup.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_ADVANCES_H
#include FT_FONT_FORMATS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace stavora {

namespace {

// A device font that asks for no height gets this many pixels.
constexpr int32_t DefaultPixelSize = 11;
// Sizes beyond this are drawn at this size (a guard against absurd fonts, not a limit any
// symbol reaches: text higher than the largest symbol makes no sense).
constexpr int32_t MaxPixelSize = 16384;
// A program that keeps changing fonts starts afresh rather than growing without bound.
constexpr size_t MaxFaces = 64;
// The most glyphs one face keeps rendered; the whole glyph cache is dropped when it reaches this
// count.
constexpr size_t MaxGlyphs = 4096;
// The slant given to an upright face asked to be italic.
constexpr double SyntheticSlant = 0.2;

// Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
int32_t RoundHalfUp(double Value) {
    return int32_t(std::floor(Value + 0.5));
}

// Reads UTF-16 through CharacterAt and writes UTF-8. U+00E9, for example, becomes 0xC3 0xA9. A
// lone surrogate comes out as a three-byte sequence.
std::string Utf8(const String& Text) {
    std::string result;
    for (size_t i = 0; i < Text.size();) {
        size_t length = 1;
        const char32_t c = CharacterAt(Text, i, length);
        i += length;
        if (c < 0x80) {
            result += char(c);
        } else if (c < 0x800) {
            result += char(0xC0 | c >> 6);
            result += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            result += char(0xE0 | c >> 12);
            result += char(0x80 | (c >> 6 & 0x3F));
            result += char(0x80 | (c & 0x3F));
        } else {
            result += char(0xF0 | c >> 18);
            result += char(0x80 | (c >> 12 & 0x3F));
            result += char(0x80 | (c >> 6 & 0x3F));
            result += char(0x80 | (c & 0x3F));
        }
    }
    return result;
}

// Turns a bitmap a quarter turn counter-clockwise on the screen about the pen position.
TGlyphBitmap QuarterTurn(const TGlyphBitmap& Source) {
    TGlyphBitmap result;
    // For example, Left 1, Top 7, Width 4, Height 6 becomes Left -7, Top 5, Width 6, Height 4.
    result.Width = Source.Height;
    result.Height = Source.Width;
    // A pixel square at (x, y) (y down) goes to (y, -x - 1).
    result.Left = -Source.Top;
    result.Top = Source.Left + Source.Width;
    result.Pixels.assign(Source.Pixels.size(), 0);
    // Source row r, column c lands in row Width - 1 - c, column r, so the source's rightmost
    // column becomes the top row.
    for (int32_t r = 0; r < Source.Height; ++r)
        for (int32_t c = 0; c < Source.Width; ++c)
            result.Pixels[size_t(Source.Width - 1 - c) * size_t(result.Width) + size_t(r)] =
                Source.Pixels[size_t(r) * size_t(Source.Width) + size_t(c)];
    return result;
}

// The rendered glyph slot as one byte a pixel.
TGlyphBitmap FromSlot(FT_GlyphSlot Slot) {
    TGlyphBitmap result;
    const FT_Bitmap& bits = Slot->bitmap;
    // FreeType's offsets from the pen to the bitmap's left edge and up to its top row.
    result.Left = Slot->bitmap_left;
    result.Top = Slot->bitmap_top;
    result.Width = int32_t(bits.width);
    result.Height = int32_t(bits.rows);
    result.Pixels.assign(size_t(result.Width) * size_t(result.Height), 0);
    for (int32_t r = 0; r < result.Height; ++r) {
        // Rows are addressed through pitch, which can exceed the width or be negative, never
        // through width.
        const unsigned char* row = bits.buffer + std::ptrdiff_t(r) * bits.pitch;
        for (int32_t c = 0; c < result.Width; ++c) {
            // Mono rows pack eight pixels a byte, most significant bit first, so column 10 tests
            // bit 0x20 of byte 1. Grey rows are cut at 128.
            const bool on = bits.pixel_mode == FT_PIXEL_MODE_MONO ? (row[c >> 3] & (0x80 >> (c & 7))) != 0
                                                                  : row[c] >= 128;
            result.Pixels[size_t(r) * size_t(result.Width) + size_t(c)] = on ? 255 : 0;
        }
    }
    return result;
}

// One FreeType library per thread: FreeType objects are not to be shared between threads.
struct TFreeType {
    FT_Library Library = nullptr;
    TFreeType() {
        if (FT_Init_FreeType(&Library) != 0) Library = nullptr;
    }
    ~TFreeType() {
        if (Library) FT_Done_FreeType(Library);
    }
    TFreeType(const TFreeType&) = delete;
    TFreeType& operator=(const TFreeType&) = delete;
};

// Declared ahead because FallbackFor builds the fallback face through it.
std::shared_ptr<const TFontFace> FaceAt(const TFontFile& File, int32_t Pixels, const TFontFile& Fallback);

class TFreeTypeFace final : public TFontFace {
public:
    // Characters File lacks come from Fallback (when it is another file).
    TFreeTypeFace(std::shared_ptr<TFreeType> Library, const TFontFile& File, int32_t Pixels,
                  const TFontFile& Fallback)
        : FLibrary(std::move(Library)), FFile(File), FFallbackFile(Fallback), FPixelSize(Pixels) {
        // -1 marks an advance not yet measured.
        FAdvances.fill(-1);
        // A face that opens but cannot take the pixel size is closed and left null. Every metric
        // and advance below then takes its no-face path.
        if (FLibrary->Library && FT_New_Face(FLibrary->Library, File.Path.c_str(), File.Index, &FFace) == 0 &&
            FT_Set_Pixel_Sizes(FFace, 0, FT_UInt(Pixels)) != 0) {
            FT_Done_Face(FFace);
            FFace = nullptr;
        }
        // Scaled from the design metrics, each rounded on its own (the line height is
        // their sum), as the layout has always measured them.
        const bool scalable = FFace && FT_IS_SCALABLE(FFace);
        FT_Long up = 0, down = 0;
        if (scalable) LineExtent(up, down);
        // Without a scalable face, 11 pixels give an ascender of 10.23 and a descender of 2.64,
        // rounded to 10 and 3. The thickness of 0.5 gives a line width of 1.
        const double ascender = scalable ? Scaled(up) : Pixels * 0.93;
        const double descender = scalable ? Scaled(down) : Pixels * 0.24;
        const double thickness = scalable ? Scaled(FFace->underline_thickness) : Pixels / 22.0;
        // TrueType line metrics are rounded to whole pixels, those of other outlines raised.
        const char* format = FFace ? FT_Get_Font_Format(FFace) : nullptr;
        const bool trueType = format && std::string_view(format) == "TrueType";
        // For non-TrueType outlines, an ascender of 10.2 becomes 11 rather than 10.
        FAscent = trueType || !scalable ? RoundHalfUp(ascender) : int32_t(std::ceil(ascender));
        FDescent = trueType || !scalable ? RoundHalfUp(descender) : int32_t(std::ceil(descender));
        FLineWidth = std::max(1, RoundHalfUp(thickness));
        // A thickness of 2 gives (4 + 3) / 6 = 1.17, so the underline sits 1 pixel down.
        FUnderline = RoundHalfUp((2 * thickness + 3) / 6);
        FStrikeOut = RoundHalfUp(ascender / 3);
        if (FFace && FFace->family_name) FFamily = FFace->family_name;
    }
    ~TFreeTypeFace() override {
        if (FFace) FT_Done_Face(FFace);
    }
    TFreeTypeFace(const TFreeTypeFace&) = delete;
    TFreeTypeFace& operator=(const TFreeTypeFace&) = delete;

    int32_t PixelSize() const override { return FPixelSize; }
    int32_t Ascent() const override { return FAscent; }
    int32_t Descent() const override { return FDescent; }
    int32_t UnderlinePosition() const override { return FUnderline; }
    int32_t StrikeOutPosition() const override { return FStrikeOut; }
    int32_t LineWidth() const override { return FLineWidth; }
    const std::string& FileName() const override { return FFile.Path; }
    int32_t FaceIndex() const override { return FFile.Index; }
    const std::string& FamilyName() const override { return FFamily; }

    // Only codes below 256 are cached. A width taken from the fallback face is cached here as
    // well.
    int32_t Advance(char32_t Code) const override {
        if (Code < FAdvances.size() && FAdvances[Code] >= 0) return FAdvances[Code];
        const TFontFace* other = FallbackFor(Code);
        const int32_t width = other ? other->Advance(Code) : MeasureAdvance(Code);
        if (Code < FAdvances.size()) FAdvances[Code] = width;
        return width;
    }

    const TGlyphBitmap& Glyph(char32_t Code) const override {
        const auto found = FGlyphs.find(Code);
        if (found != FGlyphs.end()) return found->second;
        if (FGlyphs.size() >= MaxGlyphs) FGlyphs.clear();
        const TFontFace* other = FallbackFor(Code);
        // A fallback glyph is copied into this face's cache, so later lookups skip FallbackFor.
        return FGlyphs.emplace(Code, other ? other->Glyph(Code) : Render(Code, 0)).first->second;
    }

    TGlyphBitmap TurnedGlyph(char32_t Code, double Angle) const override {
        // Normalised into 0 up to 360: -90 becomes 270.
        double turn = std::fmod(Angle, 360.0);
        if (turn < 0) turn += 360;
        // Multiples of 90 reuse the cached upright glyph, turned by three quarter turns for 270.
        // Any other angle is rendered afresh each call and is not cached.
        if (std::fmod(turn, 90.0) == 0) {
            TGlyphBitmap result = Glyph(Code);
            for (int32_t quarter = int32_t(turn / 90); quarter > 0; --quarter)
                result = QuarterTurn(result);
            return result;
        }
        const TFontFace* other = FallbackFor(Code);
        return other ? other->TurnedGlyph(Code, turn) : Render(Code, turn);
    }

    bool Outline(char32_t Code, TGlyphOutlineSink& Sink) const override {
        if (const TFontFace* other = FallbackFor(Code)) return other->Outline(Code, Sink);
        // Unhinted and without bitmaps. Points are 26.6 fixed, so each is divided by 64 into
        // pixels, and y is negated so that it grows downward.
        if (!LoadOutline(Code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) return false;
        FT_Outline_Funcs calls{};
        calls.move_to = [](const FT_Vector* To, void* User) {
            auto& out = *static_cast<TOutlineState*>(User);
            // A new contour closes the one before it. The last contour is closed after
            // decomposition ends.
            if (out.Open) out.Sink.Close();
            out.Open = true;
            out.Sink.MoveTo(To->x / 64.0, -To->y / 64.0);
            return 0;
        };
        calls.line_to = [](const FT_Vector* To, void* User) {
            static_cast<TOutlineState*>(User)->Sink.LineTo(To->x / 64.0, -To->y / 64.0);
            return 0;
        };
        calls.conic_to = [](const FT_Vector* C, const FT_Vector* To, void* User) {
            static_cast<TOutlineState*>(User)->Sink.ConicTo(C->x / 64.0, -C->y / 64.0, To->x / 64.0,
                                                            -To->y / 64.0);
            return 0;
        };
        calls.cubic_to = [](const FT_Vector* C1, const FT_Vector* C2, const FT_Vector* To, void* User) {
            static_cast<TOutlineState*>(User)->Sink.CubicTo(C1->x / 64.0, -C1->y / 64.0, C2->x / 64.0,
                                                            -C2->y / 64.0, To->x / 64.0, -To->y / 64.0);
            return 0;
        };
        TOutlineState state{Sink, false};
        const bool done = FT_Outline_Decompose(&FFace->glyph->outline, &calls, &state) == 0;
        if (state.Open) Sink.Close();
        return done;
    }

private:
    struct TOutlineState {
        TGlyphOutlineSink& Sink;
        bool Open;
    };

    // The face drawing a character this one lacks, or nullptr.
    const TFontFace* FallbackFor(char32_t Code) const {
        // No fallback when there is no FreeType face, when the fallback is this same file, or when
        // the file maps the character to a glyph index other than 0.
        if (!FFace || FFallbackFile.Path == FFile.Path || FT_Get_Char_Index(FFace, Code) != 0) return nullptr;
        // The fallback face is made its own fallback, so FallbackFor on it returns null and no
        // chain forms.
        if (!FFallback) FFallback = FaceAt(FFallbackFile, FPixelSize, FFallbackFile);
        return FFallback.get();
    }

    // Design units in pixels, through FreeType's 26.6 fixed point (the line metrics; the
    // advances are scaled exactly).
    double Scaled(FT_Long Units) const { return FT_MulFix(Units, FFace->size->metrics.y_scale) / 64.0; }

    // The design extent of a line above and below the baseline: the typographic values when
    // the face says to prefer them, else the Windows ones, else the horizontal header's.
    void LineExtent(FT_Long& Up, FT_Long& Down) const {
        Up = FFace->ascender;
        Down = -FFace->descender;
        const auto* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(FFace, FT_SFNT_OS2));
        // A missing OS/2 table, or one with version 0xFFFF, leaves the horizontal header's values.
        if (!metrics || metrics->version == 0xFFFF) return;
        // Bit 7 of fsSelection is the OpenType USE_TYPO_METRICS flag.
        constexpr FT_UShort UseTypoMetrics = 1 << 7;
        if (metrics->fsSelection & UseTypoMetrics) {
            Up = metrics->sTypoAscender;
            Down = -metrics->sTypoDescender;
        } else if (metrics->usWinAscent + metrics->usWinDescent > 0) {
            Up = metrics->usWinAscent;
            Down = metrics->usWinDescent;
        }
    }

    int32_t MeasureAdvance(char32_t Code) const {
        // No face: an estimate of 0.6 em, 7 pixels at size 11.
        if (!FFace) return RoundHalfUp(FPixelSize * 0.6);
        const FT_UInt index = FT_Get_Char_Index(FFace, Code);
        FT_Fixed units = 0;
        // Exact scaling: 1229 design units at 2048 per em and 11 pixels give 6.60, rounded to 7.
        if (FT_IS_SCALABLE(FFace) && FT_Get_Advance(FFace, index, FT_LOAD_NO_SCALE, &units) == 0)
            return RoundHalfUp(double(units) * FPixelSize / FFace->units_per_EM);
        // A bitmap-only face: its own scaled advance.
        if (FT_Get_Advance(FFace, index, FT_LOAD_DEFAULT, &units) == 0) return RoundHalfUp(units / 65536.0);
        return 0;
    }

    // Loads the character's outline into the glyph slot, made bold or slanted as the file
    // requires; false when the face has no outline for it.
    bool LoadOutline(char32_t Code, FT_Int32 Flags) const {
        if (!FFace || FT_Load_Char(FFace, Code, Flags) != 0) return false;
        FT_GlyphSlot slot = FFace->glyph;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
        // The strength is in 26.6 units and never less than one pixel: 11 pixels give 29, raised
        // to 64, and 48 pixels give 128, two pixels.
        if (FFile.Embolden) FT_Outline_Embolden(&slot->outline, std::max<FT_Pos>(64, FPixelSize * 64 / 24));
        if (FFile.Slant) {
            // A 16.16 shear that moves x by 0.2 of y, leaning the glyph right as it rises.
            const FT_Matrix shear{0x10000, FT_Fixed(SyntheticSlant * 0x10000), 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
        return true;
    }

    // The character's aliased pixels turned Angle degrees (0: upright, hinted).
    TGlyphBitmap Render(char32_t Code, double Angle) const {
        if (!FFace) return {};
        const bool turned = Angle != 0;
        if (turned) {
            // The rotation matrix is in 16.16 fixed point and applies to every load until it is
            // reset.
            const double radians = Angle * M_PI / 180;
            FT_Matrix turn{FT_Fixed(std::lround(std::cos(radians) * 0x10000)),
                           FT_Fixed(std::lround(-std::sin(radians) * 0x10000)),
                           FT_Fixed(std::lround(std::sin(radians) * 0x10000)),
                           FT_Fixed(std::lround(std::cos(radians) * 0x10000))};
            FT_Set_Transform(FFace, &turn, nullptr);
        }
        TGlyphBitmap result;
        // Turned glyphs are loaded unhinted, while upright ones are hinted for one-bit output.
        const bool loaded = turned ? LoadOutline(Code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)
                                   : LoadOutline(Code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO);
        if (loaded && FT_Render_Glyph(FFace->glyph, FT_RENDER_MODE_MONO) == 0)
            result = FromSlot(FFace->glyph);
        // Reset so later loads, such as outlines, come out untransformed.
        if (turned) FT_Set_Transform(FFace, nullptr, nullptr);
        return result;
    }

    std::shared_ptr<TFreeType> FLibrary;
    TFontFile FFile;
    TFontFile FFallbackFile;
    mutable std::shared_ptr<const TFontFace> FFallback;
    FT_Face FFace = nullptr;
    int32_t FPixelSize;
    int32_t FAscent = 0, FDescent = 0, FLineWidth = 1, FUnderline = 0, FStrikeOut = 0;
    std::string FFamily;
    // Advances for codes 0 to 255 only.
    mutable std::array<int32_t, 256> FAdvances;
    mutable std::unordered_map<char32_t, TGlyphBitmap> FGlyphs;
};

using TFaceKey = std::tuple<std::string, int32_t, bool, bool, int32_t>;
using TFontKey = std::tuple<String, int32_t, uint8_t>;

struct TThreadFaces {
    std::shared_ptr<TFreeType> Library;
    std::map<TFaceKey, std::shared_ptr<const TFontFace>> ByFile;
    std::map<TFontKey, std::shared_ptr<const TFontFace>> ByFont;
};

// Each thread builds its own library, caches and faces.
TThreadFaces& ThisThreadsFaces() {
    thread_local TThreadFaces faces;
    return faces;
}

std::shared_ptr<const TFontFace> FaceAt(const TFontFile& File, int32_t Pixels, const TFontFile& Fallback) {
    TThreadFaces& faces = ThisThreadsFaces();
    const TFaceKey key{File.Path, File.Index, File.Embolden, File.Slant, Pixels};
    const auto found = faces.ByFile.find(key);
    if (found != faces.ByFile.end()) return found->second;
    // Clearing the cache drops only its references: faces still held by ByFont, by other faces or
    // by callers stay alive through their shared pointers.
    if (faces.ByFile.size() >= MaxFaces) faces.ByFile.clear();
    // Created once per thread and held by every face, so the library outlives the faces built on
    // it.
    if (!faces.Library) faces.Library = std::make_shared<TFreeType>();
    auto face = std::make_shared<const TFreeTypeFace>(faces.Library, File, Pixels, Fallback);
    faces.ByFile.emplace(key, face);
    return face;
}

} // namespace

// A valid pair such as 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600 with Length 2.
// A lone or trailing surrogate is returned as it stands, with Length 1. Index must be below the
// text's size.
char32_t CharacterAt(const String& Text, size_t Index, size_t& Length) {
    const char16_t high = Text[Index];
    if (high >= 0xD800 && high <= 0xDBFF && Index + 1 < Text.size()) {
        const char16_t low = Text[Index + 1];
        if (low >= 0xDC00 && low <= 0xDFFF) {
            Length = 2;
            return 0x10000 + ((char32_t(high) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
        }
    }
    Length = 1;
    return high;
}

int32_t TFontFace::TextWidth(const String& Text) const {
    int32_t width = 0;
    size_t length = 1;
    // CharacterAt sets length, so the loop steps over whole surrogate pairs.
    for (size_t i = 0; i < Text.size(); i += length)
        width += Advance(CharacterAt(Text, i, length));
    return width;
}

std::shared_ptr<const TFontFace> FindFontFace(const TDeviceFont& Font) {
    TThreadFaces& faces = ThisThreadsFaces();
    const TFontKey key{Font.Name, Font.Height, Font.Style.Bits};
    const auto found = faces.ByFont.find(key);
    if (found != faces.ByFont.end()) return found->second;
    if (faces.ByFont.size() >= MaxFaces) faces.ByFont.clear();

    const bool bold = Font.Style.Contains(fsBold), italic = Font.Style.Contains(fsItalic);
    const std::string family = Utf8(Font.Name);
    const TFontFile file =
        IsDefaultFamily(family) ? DefaultFontFile(bold, italic) : FindFontFile(family, bold, italic);
    const TFontFile fallback = DefaultFontFile(bold, italic);
    std::shared_ptr<const TFontFace> face;
    // A negative height is a character height in pixels: -11 asks for an 11-pixel face, capped at
    // MaxPixelSize.
    if (Font.Height < 0) {
        face = FaceAt(file, int32_t(std::min(-int64_t(Font.Height), int64_t(MaxPixelSize))), fallback);
    } else if (Font.Height > 0) {
        // A cell height: the character height that makes the whole line fit.
        const int32_t cell = std::min(Font.Height, MaxPixelSize);
        // Worked through: a cell of 20 whose face has a 23-pixel line asks for 20 * 20 / 23 =
        // 17.39, so 17 pixels.
        const int32_t line = FaceAt(file, cell, fallback)->Height();
        face = line > 0 ? FaceAt(file, std::clamp(RoundHalfUp(double(cell) * cell / line), 1, MaxPixelSize),
                                 fallback)
                        : FaceAt(file, cell, fallback);
    } else {
        // A zero height gets DefaultPixelSize, 11 pixels.
        face = FaceAt(file, DefaultPixelSize, fallback);
    }
    faces.ByFont.emplace(key, face);
    return face;
}

} // namespace stavora
