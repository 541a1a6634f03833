#include "Font.h"

#include <cstdlib>
#include <limits>

namespace stavora {

TFont::TFont(const TFont& other)
    : FName(other.FName), FSize(other.FSize), FColor(other.FColor), FCharset(other.FCharset),
      FStyle(other.FStyle) {}

TFont& TFont::operator=(const TFont& other) {
    Assign(other);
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
    Changed();
}

void TFont::SetName(const String& Value) {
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

bool TFont::SameAttributes(const TFont& other) const {
    return FName == other.FName && FSize == other.FSize && FColor == other.FColor &&
           FCharset == other.FCharset && FStyle == other.FStyle;
}

void TFont::Changed() {
    if (OnChange) OnChange(*this);
}

TDeviceFont MakeDeviceFont(const TFont& Font, int32_t VDPI, int32_t Angle) {
    TDeviceFont Result;
    Result.Name = Font.Name();
    Result.Height = -MulDiv(Font.Size(), VDPI, 72);
    // Tenths of a degree; whole turns beyond ten are dropped so that any angle fits.
    Result.Escapement = int32_t(int64_t(Angle) * 10 % 36000);
    Result.Color = Font.Color();
    Result.Charset = Font.Charset();
    Result.Style = Font.Style();
    return Result;
}

// Number * Numerator / Denominator rounded half away from zero, as the system routine
// does; -1 for a zero denominator or a result outside 32 bits.
int32_t MulDiv(int32_t Number, int32_t Numerator, int32_t Denominator) {
    if (Denominator == 0) return -1;
    const int64_t Product = int64_t(Number) * Numerator;
    const bool Negative = (Product < 0) != (Denominator < 0);
    const uint64_t Magnitude = uint64_t(std::llabs(Product));
    const uint64_t Divisor = uint64_t(std::llabs(int64_t(Denominator)));
    const uint64_t Quotient = (Magnitude + Divisor / 2) / Divisor;
    if (Quotient > uint64_t(std::numeric_limits<int32_t>::max())) return -1;
    return Negative ? -int32_t(Quotient) : int32_t(Quotient);
}

} // namespace stavora
