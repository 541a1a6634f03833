#include "barcode/special/pPharmacodeCustom.h"

#include <algorithm>
#include <string>

namespace stavora {

namespace {

// Once this low, a value can never climb back (a character adds at most 65535 - '0').
constexpr int64_t NegativeFloor = -7300;

} // namespace

void CheckPharmacodeColorIndex(int32_t Index) {
    if (Index < 0 || Index >= PharmacodeColorSlots)
        throw EBarcode1DError("Index out of range (" + std::to_string(Index) + ").  Must be >= 0 and < " +
                              std::to_string(PharmacodeColorSlots));
}

int64_t PharmacodeValue(const String& Barcode, int64_t Limit) {
    int64_t Value = 0;
    for (char16_t Ch : Barcode) {
        Value = Value * 10 + (int64_t(Ch) - u'0');
        if (Value >= Limit) return Limit;
        if (Value < NegativeFloor) Value = NegativeFloor;
    }
    return Value;
}

String MarkColorChanges(String Raw, const TPharmacodeColors& Colors, char16_t ChangeGap) {
    const int32_t Length = int32_t(Raw.size());
    const int32_t Lines = std::min(Length / 2, PharmacodeColorSlots);
    for (int32_t i = Lines - 2; i >= 0; --i)
        if (Colors[i + 1] != Colors[i]) Raw[Length - 2 * i - 2] = ChangeGap;
    if (!Raw.empty()) Raw.erase(0, 1);
    return Raw;
}

void FollowBarColor(TPharmacodeColors& Colors, TColor OldColor, TColor NewColor) {
    for (TColor& Slot : Colors)
        if (Slot == OldColor) Slot = NewColor;
}

int32_t PharmacodeSlotOfElement(int32_t Lines, int32_t Index) {
    return Lines - (Index + 1) / 2;
}

TBarcode1D_PharmacodeCustom::TBarcode1D_PharmacodeCustom(TComponent* AOwner, int64_t Limit)
    : TBarcode1D(AOwner), FLimit(Limit) {
    FBarColors.fill(clBlack);
}

TColor TBarcode1D_PharmacodeCustom::BarColors(int32_t Index) const {
    CheckPharmacodeColorIndex(Index);
    return FBarColors[Index];
}

void TBarcode1D_PharmacodeCustom::SetBarColors(int32_t Index, TColor Value) {
    CheckPharmacodeColorIndex(Index);
    SetAndRedraw(FBarColors[Index], Value);
}

void TBarcode1D_PharmacodeCustom::SetBarColor(TColor Value) {
    if (Value == FBarColor) return;
    Erase();
    FollowBarColor(FBarColors, FBarColor, Value);
    FBarColor = Value;
    Changed(false);
}

void TBarcode1D_PharmacodeCustom::AdjustElement(int32_t Index, TElementKind Kind, TColor& Color,
                                                int32_t& Left, int32_t& Top, int32_t& Width,
                                                int32_t& Height) {
    TBarcode1D::AdjustElement(Index, Kind, Color, Left, Top, Width, Height);
    // Half bars occur in the two-track code only.
    if (Kind != ekBar && Kind != ekUpperHalf && Kind != ekLowerHalf) return;
    const int32_t Slot = PharmacodeSlotOfElement(FLines, Index);
    if (Slot >= 0 && Slot < PharmacodeColorSlots) Color = FBarColors[Slot];
}

bool TBarcode1D_PharmacodeCustom::CheckLength(const String& Barcode, bool /*AutoCheckDigit*/) {
    return PharmacodeValue(Barcode, FLimit) < FLimit;
}

bool TBarcode1D_PharmacodeCustom::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    return Index >= 1 && Index <= int32_t(Barcode.size()) && Barcode[Index - 1] >= u'0' &&
           Barcode[Index - 1] <= u'9';
}

int64_t TBarcode1D_PharmacodeCustom::EncodableValue(const String& Barcode) const {
    const int64_t Value = PharmacodeValue(Barcode, FLimit);
    return Value >= FLimit ? 0 : Value;
}

String TBarcode1D_PharmacodeCustom::ColoredPattern(String Raw, char16_t ChangeGap) {
    FLines = int32_t(Raw.size() / 2);
    return MarkColorChanges(std::move(Raw), FBarColors, ChangeGap);
}

} // namespace stavora
