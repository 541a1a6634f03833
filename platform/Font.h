#pragma once
// TFont: a font description (face, point size, colour, character set, styles) that
// tells an owner whenever one of its attributes changes.

#include "Types.h"

#include <functional>

namespace stavora {

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A set of TFontStyle values, one bit per ordinal.
struct TFontStyles {
    uint8_t Bits = 0;
    bool Contains(TFontStyle s) const { return Bits & (1u << s); }
    TFontStyles& Include(TFontStyle s) {
        Bits |= uint8_t(1u << s);
        return *this;
    }
    TFontStyles& Exclude(TFontStyle s) {
        Bits &= uint8_t(~(1u << s));
        return *this;
    }
    friend bool operator==(const TFontStyles&, const TFontStyles&) = default;
};

using TFontCharset = uint8_t;
constexpr TFontCharset DefaultCharset = 1;

class TFont {
public:
    TFont() = default;
    TFont(const TFont& Other);            // copies the attributes, not the owner's hook
    TFont& operator=(const TFont& Other); // Assign: one change notification

    const String& Name() const { return FName; }
    int32_t Size() const { return FSize; } // points
    TColor Color() const { return FColor; }
    TFontCharset Charset() const { return FCharset; }
    TFontStyles Style() const { return FStyle; }

    void SetName(const String& Value);
    void SetSize(int32_t Value);
    void SetColor(TColor Value);
    void SetCharset(TFontCharset Value);
    void SetStyle(TFontStyles Value);
    void Assign(const TFont& Source);

    bool SameAttributes(const TFont& Other) const;

    // Called after every attribute change (the owner's change notifier).
    std::function<void(TFont&)> OnChange;

private:
    void Changed();

    String FName = u"Tahoma";
    int32_t FSize = 8;
    TColor FColor = clBlack;
    TFontCharset FCharset = DefaultCharset;
    TFontStyles FStyle;
};

// What a canvas selects to draw text: a font made for one resolution and rotated by an
// escapement angle. Height is in device pixels, negative for a character height as
// -MulDiv(points, dpi, 72); Escapement is the angle in tenths of a degree.
struct TDeviceFont {
    String Name = u"Tahoma";
    int32_t Height = -11;
    int32_t Escapement = 0;
    TColor Color = clBlack;
    TFontCharset Charset = DefaultCharset;
    TFontStyles Style;
    friend bool operator==(const TDeviceFont&, const TDeviceFont&) = default;
};

// The device font of Font at VDPI dots per inch, rotated by Angle degrees.
TDeviceFont MakeDeviceFont(const TFont& Font, int32_t VDPI, int32_t Angle);

int32_t MulDiv(int32_t Number, int32_t Numerator, int32_t Denominator);

} // namespace stavora
