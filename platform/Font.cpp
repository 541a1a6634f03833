/*
 * Holds font attributes that call OnChange after each real change: setters skip equal values, and
 * Assign notifies once for all five attributes. MakeDeviceFont turns a font into the pixel height
 * and tenth-degree escapement a canvas selects. MulDiv does its scaling in 64 bits, rounding half
 * away from zero.
 */
#include "Font.h"

#include <cstdlib>
#include <limits>

namespace stavora {

// OnChange is left empty, so a copy notifies no one until an owner installs its own hook.
TFont::TFont(const TFont& Other)
    : FName(Other.FName), FSize(Other.FSize), FColor(Other.FColor), FCharset(Other.FCharset),
      FStyle(Other.FStyle) {}

TFont& TFont::operator=(const TFont& Other) {
    Assign(Other);
    return *this;
}

void TFont::Assign(const TFont& Source) {
    if (this != &Source) {
        FName = Source.FName;
        FSize = Source.FSize;
        FColor = Source.FColor;
        FCharset = Source.FCharset;
        FStyle = Source.FStyle;
    }
    // Runs even when Source is this font, so self-assignment still sends one notification.
    Changed();
}

void TFont::SetName(const String& Value) {
    // An equal value returns without calling OnChange; each setter below does the same.
    if (FName == Value) return;
    FName = Value;
    Changed();
}

void TFont::SetSize(int32_t Value) {
    if (FSize == Value) return;
    FSize = Value;
    Changed();
}

void TFont::SetColor(TColor Value) {
    if (FColor == Value) return;
    FColor = Value;
    Changed();
}

void TFont::SetCharset(TFontCharset Value) {
    if (FCharset == Value) return;
    FCharset = Value;
    Changed();
}

void TFont::SetStyle(TFontStyles Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    Changed();
}

bool TFont::SameAttributes(const TFont& Other) const {
    return FName == Other.FName && FSize == Other.FSize && FColor == Other.FColor &&
           FCharset == Other.FCharset && FStyle == Other.FStyle;
}

void TFont::Changed() {
    if (OnChange) OnChange(*this);
}

TDeviceFont MakeDeviceFont(const TFont& Font, int32_t VDPI, int32_t Angle) {
    TDeviceFont result;
    result.Name = Font.Name();
    // At 96 DPI an 8-point font gives MulDiv(8, 96, 72) = 11, so Height is -11, which is the
    // TDeviceFont default.
    result.Height = -MulDiv(Font.Size(), VDPI, 72);
    // Tenths of a degree; whole turns beyond ten are dropped so that any angle fits.
    result.Escapement = int32_t(int64_t(Angle) * 10 % 36000);
    result.Color = Font.Color();
    result.Charset = Font.Charset();
    result.Style = Font.Style();
    return result;
}

// Number * Numerator / Denominator rounded half away from zero, as the system routine
// does; -1 for a zero denominator or a result outside 32 bits.
int32_t MulDiv(int32_t Number, int32_t Numerator, int32_t Denominator) {
    if (Denominator == 0) return -1;
    const int64_t product = int64_t(Number) * Numerator;
    const bool negative = (product < 0) != (Denominator < 0);
    const uint64_t magnitude = uint64_t(std::llabs(product));
    const uint64_t divisor = uint64_t(std::llabs(int64_t(Denominator)));
    // Adding half the divisor rounds the magnitude: MulDiv(8, 96, 72) is (768 + 36) / 72 = 11, and
    // MulDiv(-5, 1, 2) is (5 + 1) / 2 = 3, returned as -3. The product of two 32-bit values always
    // fits in 64 bits.
    const uint64_t quotient = (magnitude + divisor / 2) / divisor;
    if (quotient > uint64_t(std::numeric_limits<int32_t>::max())) return -1;
    return negative ? -int32_t(quotient) : int32_t(quotient);
}

} // namespace stavora
