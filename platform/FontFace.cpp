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
constexpr size_t MaxGlyphs = 4096;
// The slant given to an upright face asked to be italic.
constexpr double SyntheticSlant = 0.2;

int32_t RoundHalfUp(double Value) {
    return int32_t(std::floor(Value + 0.5));
}

std::string Utf8(const String& Text) {
    std::string Result;
    for (size_t i = 0; i < Text.size();) {
        size_t Length = 1;
        const char32_t c = CharacterAt(Text, i, Length);
        i += Length;
        if (c < 0x80) {
            Result += char(c);
        } else if (c < 0x800) {
            Result += char(0xC0 | c >> 6);
            Result += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            Result += char(0xE0 | c >> 12);
            Result += char(0x80 | (c >> 6 & 0x3F));
            Result += char(0x80 | (c & 0x3F));
        } else {
            Result += char(0xF0 | c >> 18);
            Result += char(0x80 | (c >> 12 & 0x3F));
            Result += char(0x80 | (c >> 6 & 0x3F));
            Result += char(0x80 | (c & 0x3F));
        }
    }
    return Result;
}

// Turns a bitmap a quarter turn counter-clockwise on the screen about the pen position.
TGlyphBitmap QuarterTurn(const TGlyphBitmap& Source) {
    TGlyphBitmap Result;
    Result.Width = Source.Height;
    Result.Height = Source.Width;
    // A pixel square at (x, y) (y down) goes to (y, -x - 1).
    Result.Left = -Source.Top;
    Result.Top = Source.Left + Source.Width;
    Result.Pixels.assign(Source.Pixels.size(), 0);
    for (int32_t r = 0; r < Source.Height; ++r)
        for (int32_t c = 0; c < Source.Width; ++c)
            Result.Pixels[size_t(Source.Width - 1 - c) * size_t(Result.Width) + size_t(r)] =
                Source.Pixels[size_t(r) * size_t(Source.Width) + size_t(c)];
    return Result;
}

// The rendered glyph slot as one byte a pixel.
TGlyphBitmap FromSlot(FT_GlyphSlot Slot) {
    TGlyphBitmap Result;
    const FT_Bitmap& Bits = Slot->bitmap;
    Result.Left = Slot->bitmap_left;
    Result.Top = Slot->bitmap_top;
    Result.Width = int32_t(Bits.width);
    Result.Height = int32_t(Bits.rows);
    Result.Pixels.assign(size_t(Result.Width) * size_t(Result.Height), 0);
    for (int32_t r = 0; r < Result.Height; ++r) {
        const unsigned char* Row = Bits.buffer + std::ptrdiff_t(r) * Bits.pitch;
        for (int32_t c = 0; c < Result.Width; ++c) {
            const bool On = Bits.pixel_mode == FT_PIXEL_MODE_MONO ? (Row[c >> 3] & (0x80 >> (c & 7))) != 0
                                                                  : Row[c] >= 128;
            Result.Pixels[size_t(r) * size_t(Result.Width) + size_t(c)] = On ? 255 : 0;
        }
    }
    return Result;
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

std::shared_ptr<const TFontFace> FaceAt(const TFontFile& File, int32_t Pixels, const TFontFile& Fallback);

class TFreeTypeFace final : public TFontFace {
public:
    // Characters File lacks come from Fallback (when it is another file).
    TFreeTypeFace(std::shared_ptr<TFreeType> Library, const TFontFile& File, int32_t Pixels,
                  const TFontFile& Fallback)
        : FLibrary(std::move(Library)), FFile(File), FFallbackFile(Fallback), FPixelSize(Pixels) {
        FAdvances.fill(-1);
        if (FLibrary->Library && FT_New_Face(FLibrary->Library, File.Path.c_str(), File.Index, &FFace) == 0 &&
            FT_Set_Pixel_Sizes(FFace, 0, FT_UInt(Pixels)) != 0) {
            FT_Done_Face(FFace);
            FFace = nullptr;
        }
        // Scaled from the design metrics, each rounded on its own (the line height is
        // their sum), as the layout has always measured them.
        const bool Scalable = FFace && FT_IS_SCALABLE(FFace);
        FT_Long Up = 0, Down = 0;
        if (Scalable) LineExtent(Up, Down);
        const double Ascender = Scalable ? Scaled(Up) : Pixels * 0.93;
        const double Descender = Scalable ? Scaled(Down) : Pixels * 0.24;
        const double Thickness = Scalable ? Scaled(FFace->underline_thickness) : Pixels / 22.0;
        // TrueType line metrics are rounded to whole pixels, those of other outlines raised.
        const char* Format = FFace ? FT_Get_Font_Format(FFace) : nullptr;
        const bool TrueType = Format && std::string_view(Format) == "TrueType";
        FAscent = TrueType || !Scalable ? RoundHalfUp(Ascender) : int32_t(std::ceil(Ascender));
        FDescent = TrueType || !Scalable ? RoundHalfUp(Descender) : int32_t(std::ceil(Descender));
        FLineWidth = std::max(1, RoundHalfUp(Thickness));
        FUnderline = RoundHalfUp((2 * Thickness + 3) / 6);
        FStrikeOut = RoundHalfUp(Ascender / 3);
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

    int32_t Advance(char32_t Code) const override {
        if (Code < FAdvances.size() && FAdvances[Code] >= 0) return FAdvances[Code];
        const TFontFace* Other = FallbackFor(Code);
        const int32_t Width = Other ? Other->Advance(Code) : MeasureAdvance(Code);
        if (Code < FAdvances.size()) FAdvances[Code] = Width;
        return Width;
    }

    const TGlyphBitmap& Glyph(char32_t Code) const override {
        const auto Found = FGlyphs.find(Code);
        if (Found != FGlyphs.end()) return Found->second;
        if (FGlyphs.size() >= MaxGlyphs) FGlyphs.clear();
        const TFontFace* Other = FallbackFor(Code);
        return FGlyphs.emplace(Code, Other ? Other->Glyph(Code) : Render(Code, 0)).first->second;
    }

    TGlyphBitmap TurnedGlyph(char32_t Code, double Angle) const override {
        double Turn = std::fmod(Angle, 360.0);
        if (Turn < 0) Turn += 360;
        if (std::fmod(Turn, 90.0) == 0) {
            TGlyphBitmap Result = Glyph(Code);
            for (int32_t Quarter = int32_t(Turn / 90); Quarter > 0; --Quarter)
                Result = QuarterTurn(Result);
            return Result;
        }
        const TFontFace* Other = FallbackFor(Code);
        return Other ? Other->TurnedGlyph(Code, Turn) : Render(Code, Turn);
    }

    bool Outline(char32_t Code, TGlyphOutlineSink& Sink) const override {
        if (const TFontFace* Other = FallbackFor(Code)) return Other->Outline(Code, Sink);
        if (!LoadOutline(Code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) return false;
        FT_Outline_Funcs Calls{};
        Calls.move_to = [](const FT_Vector* To, void* User) {
            auto& Out = *static_cast<TOutlineState*>(User);
            if (Out.Open) Out.Sink.Close();
            Out.Open = true;
            Out.Sink.MoveTo(To->x / 64.0, -To->y / 64.0);
            return 0;
        };
        Calls.line_to = [](const FT_Vector* To, void* User) {
            static_cast<TOutlineState*>(User)->Sink.LineTo(To->x / 64.0, -To->y / 64.0);
            return 0;
        };
        Calls.conic_to = [](const FT_Vector* C, const FT_Vector* To, void* User) {
            static_cast<TOutlineState*>(User)->Sink.ConicTo(C->x / 64.0, -C->y / 64.0, To->x / 64.0,
                                                            -To->y / 64.0);
            return 0;
        };
        Calls.cubic_to = [](const FT_Vector* C1, const FT_Vector* C2, const FT_Vector* To, void* User) {
            static_cast<TOutlineState*>(User)->Sink.CubicTo(C1->x / 64.0, -C1->y / 64.0, C2->x / 64.0,
                                                            -C2->y / 64.0, To->x / 64.0, -To->y / 64.0);
            return 0;
        };
        TOutlineState State{Sink, false};
        const bool Done = FT_Outline_Decompose(&FFace->glyph->outline, &Calls, &State) == 0;
        if (State.Open) Sink.Close();
        return Done;
    }

private:
    struct TOutlineState {
        TGlyphOutlineSink& Sink;
        bool Open;
    };

    // The face drawing a character this one lacks, or nullptr.
    const TFontFace* FallbackFor(char32_t Code) const {
        if (!FFace || FFallbackFile.Path == FFile.Path || FT_Get_Char_Index(FFace, Code) != 0) return nullptr;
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
        const auto* Metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(FFace, FT_SFNT_OS2));
        if (!Metrics || Metrics->version == 0xFFFF) return;
        constexpr FT_UShort UseTypoMetrics = 1 << 7;
        if (Metrics->fsSelection & UseTypoMetrics) {
            Up = Metrics->sTypoAscender;
            Down = -Metrics->sTypoDescender;
        } else if (Metrics->usWinAscent + Metrics->usWinDescent > 0) {
            Up = Metrics->usWinAscent;
            Down = Metrics->usWinDescent;
        }
    }

    int32_t MeasureAdvance(char32_t Code) const {
        if (!FFace) return RoundHalfUp(FPixelSize * 0.6);
        const FT_UInt Index = FT_Get_Char_Index(FFace, Code);
        FT_Fixed Units = 0;
        if (FT_IS_SCALABLE(FFace) && FT_Get_Advance(FFace, Index, FT_LOAD_NO_SCALE, &Units) == 0)
            return RoundHalfUp(double(Units) * FPixelSize / FFace->units_per_EM);
        // A bitmap-only face: its own scaled advance.
        if (FT_Get_Advance(FFace, Index, FT_LOAD_DEFAULT, &Units) == 0) return RoundHalfUp(Units / 65536.0);
        return 0;
    }

    // Loads the character's outline into the glyph slot, made bold or slanted as the file
    // requires; false when the face has no outline for it.
    bool LoadOutline(char32_t Code, FT_Int32 Flags) const {
        if (!FFace || FT_Load_Char(FFace, Code, Flags) != 0) return false;
        FT_GlyphSlot Slot = FFace->glyph;
        if (Slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
        if (FFile.Embolden) FT_Outline_Embolden(&Slot->outline, std::max<FT_Pos>(64, FPixelSize * 64 / 24));
        if (FFile.Slant) {
            const FT_Matrix Shear{0x10000, FT_Fixed(SyntheticSlant * 0x10000), 0, 0x10000};
            FT_Outline_Transform(&Slot->outline, &Shear);
        }
        return true;
    }

    // The character's aliased pixels turned Angle degrees (0: upright, hinted).
    TGlyphBitmap Render(char32_t Code, double Angle) const {
        if (!FFace) return {};
        const bool Turned = Angle != 0;
        if (Turned) {
            const double Radians = Angle * M_PI / 180;
            FT_Matrix Turn{FT_Fixed(std::lround(std::cos(Radians) * 0x10000)),
                           FT_Fixed(std::lround(-std::sin(Radians) * 0x10000)),
                           FT_Fixed(std::lround(std::sin(Radians) * 0x10000)),
                           FT_Fixed(std::lround(std::cos(Radians) * 0x10000))};
            FT_Set_Transform(FFace, &Turn, nullptr);
        }
        TGlyphBitmap Result;
        const bool Loaded = Turned ? LoadOutline(Code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)
                                   : LoadOutline(Code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO);
        if (Loaded && FT_Render_Glyph(FFace->glyph, FT_RENDER_MODE_MONO) == 0)
            Result = FromSlot(FFace->glyph);
        if (Turned) FT_Set_Transform(FFace, nullptr, nullptr);
        return Result;
    }

    std::shared_ptr<TFreeType> FLibrary;
    TFontFile FFile;
    TFontFile FFallbackFile;
    mutable std::shared_ptr<const TFontFace> FFallback;
    FT_Face FFace = nullptr;
    int32_t FPixelSize;
    int32_t FAscent = 0, FDescent = 0, FLineWidth = 1, FUnderline = 0, FStrikeOut = 0;
    std::string FFamily;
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

TThreadFaces& ThisThreadsFaces() {
    thread_local TThreadFaces Faces;
    return Faces;
}

std::shared_ptr<const TFontFace> FaceAt(const TFontFile& File, int32_t Pixels, const TFontFile& Fallback) {
    TThreadFaces& Faces = ThisThreadsFaces();
    const TFaceKey Key{File.Path, File.Index, File.Embolden, File.Slant, Pixels};
    const auto Found = Faces.ByFile.find(Key);
    if (Found != Faces.ByFile.end()) return Found->second;
    if (Faces.ByFile.size() >= MaxFaces) Faces.ByFile.clear();
    if (!Faces.Library) Faces.Library = std::make_shared<TFreeType>();
    auto Face = std::make_shared<const TFreeTypeFace>(Faces.Library, File, Pixels, Fallback);
    Faces.ByFile.emplace(Key, Face);
    return Face;
}

} // namespace

char32_t CharacterAt(const String& Text, size_t Index, size_t& Length) {
    const char16_t High = Text[Index];
    if (High >= 0xD800 && High <= 0xDBFF && Index + 1 < Text.size()) {
        const char16_t Low = Text[Index + 1];
        if (Low >= 0xDC00 && Low <= 0xDFFF) {
            Length = 2;
            return 0x10000 + ((char32_t(High) - 0xD800) << 10) + (char32_t(Low) - 0xDC00);
        }
    }
    Length = 1;
    return High;
}

int32_t TFontFace::TextWidth(const String& Text) const {
    int32_t Width = 0;
    size_t Length = 1;
    for (size_t i = 0; i < Text.size(); i += Length)
        Width += Advance(CharacterAt(Text, i, Length));
    return Width;
}

std::shared_ptr<const TFontFace> FindFontFace(const TDeviceFont& Font) {
    TThreadFaces& Faces = ThisThreadsFaces();
    const TFontKey Key{Font.Name, Font.Height, Font.Style.Bits};
    const auto Found = Faces.ByFont.find(Key);
    if (Found != Faces.ByFont.end()) return Found->second;
    if (Faces.ByFont.size() >= MaxFaces) Faces.ByFont.clear();

    const bool Bold = Font.Style.Contains(fsBold), Italic = Font.Style.Contains(fsItalic);
    const std::string Family = Utf8(Font.Name);
    const TFontFile File =
        IsDefaultFamily(Family) ? DefaultFontFile(Bold, Italic) : FindFontFile(Family, Bold, Italic);
    const TFontFile Fallback = DefaultFontFile(Bold, Italic);
    std::shared_ptr<const TFontFace> Face;
    if (Font.Height < 0) {
        Face = FaceAt(File, int32_t(std::min(-int64_t(Font.Height), int64_t(MaxPixelSize))), Fallback);
    } else if (Font.Height > 0) {
        // A cell height: the character height that makes the whole line fit.
        const int32_t Cell = std::min(Font.Height, MaxPixelSize);
        const int32_t Line = FaceAt(File, Cell, Fallback)->Height();
        Face = Line > 0 ? FaceAt(File, std::clamp(RoundHalfUp(double(Cell) * Cell / Line), 1, MaxPixelSize),
                                 Fallback)
                        : FaceAt(File, Cell, Fallback);
    } else {
        Face = FaceAt(File, DefaultPixelSize, Fallback);
    }
    Faces.ByFont.emplace(Key, Face);
    return Face;
}

} // namespace stavora
