#pragma once
// TFontFace: the typeface a device font draws with, read by FreeType at one pixel size.
// It measures text in whole pixels (the advances the layout spaces text by), gives the
// aliased pixels of each character for raster canvases and its outline for vector ones.
//
// The default face (the font name "Tahoma", "DejaVu Sans" or none) is opened straight
// from its file, with no font scan; any other name is looked up through fontconfig the
// first time it is asked for, and falls back to the default face when nothing matches.
//
// Faces are kept per thread: a face found on one thread is used on that thread only.

#include "Font.h"

#include <memory>
#include <string>
#include <vector>

namespace stavora {

// The pixels of one character at its pixel size, unrotated: Width x Height bytes, row
// after row, 255 for a covered pixel and 0 for a clear one. Left is the first column's
// distance right of the pen position, Top the first row's distance above the baseline.
struct TGlyphBitmap {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Pixels;
};

// Receives a character's outline in pixels: x to the right of the pen position, y down
// from the baseline. Each contour starts with MoveTo and ends with Close.
class TGlyphOutlineSink {
public:
    virtual ~TGlyphOutlineSink() = default;
    virtual void MoveTo(double X, double Y) = 0;
    virtual void LineTo(double X, double Y) = 0;
    // A quadratic curve through control point C.
    virtual void ConicTo(double CX, double CY, double X, double Y) = 0;
    // A cubic curve through control points C1 and C2.
    virtual void CubicTo(double C1X, double C1Y, double C2X, double C2Y, double X, double Y) = 0;
    virtual void Close() = 0;
};

class TFontFace {
public:
    virtual ~TFontFace() = default;

    // The size the face is drawn at: its em in pixels.
    virtual int32_t PixelSize() const = 0;
    // Pixels above and below the baseline; Height is their sum, the height of a text line.
    virtual int32_t Ascent() const = 0;
    virtual int32_t Descent() const = 0;
    int32_t Height() const { return Ascent() + Descent(); }
    // Where and how thick an underline or strike-out line is drawn: pixels below the
    // baseline (negative: above) of its top row, and its rows.
    virtual int32_t UnderlinePosition() const = 0;
    virtual int32_t StrikeOutPosition() const = 0;
    virtual int32_t LineWidth() const = 0;

    // The advance of a character in whole pixels (0 for one the face cannot show).
    virtual int32_t Advance(char32_t Code) const = 0;
    // The sum of the advances of the characters of Text.
    int32_t TextWidth(const String& Text) const;

    // The character's aliased pixels, unrotated.
    virtual const TGlyphBitmap& Glyph(char32_t Code) const = 0;
    // The character's pixels turned Angle degrees counter-clockwise about the pen position
    // (Left and Top then measure from the turned pen position along the image's axes).
    virtual TGlyphBitmap TurnedGlyph(char32_t Code, double Angle) const = 0;
    // The character's outline; false when the face has none for it.
    virtual bool Outline(char32_t Code, TGlyphOutlineSink& Sink) const = 0;

    // The font file and the face's index in it (for writers that embed or name the font).
    virtual const std::string& FileName() const = 0;
    virtual int32_t FaceIndex() const = 0;
    // The family name the file gives ("DejaVu Sans").
    virtual const std::string& FamilyName() const = 0;
};

// The face that draws Font, at the pixel size its Height gives (negative: a character
// height, positive: a cell height the whole line fits in, 0: 11 pixels). Escapement and
// colour play no part. Never null: a face that cannot be found is the default one, and
// without any font file a face with empty glyphs and fixed metrics stands in.
std::shared_ptr<const TFontFace> FindFontFace(const TDeviceFont& Font);

// The character at Index of Text and the code units it takes (two for a surrogate pair).
char32_t CharacterAt(const String& Text, size_t Index, size_t& Length);

} // namespace stavora
