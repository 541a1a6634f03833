#include "barcode/special/pPharmacodeCustom.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace stavora {

namespace {

// Once this low, a value can never climb back (a character adds at most 65535 - '0').
constexpr int64_t NegativeFloor = -7300;

String TrimSpaces(const String& Text) {
    const size_t First = Text.find_first_not_of(u' ');
    if (First == String::npos) return {};
    return Text.substr(First, Text.find_last_not_of(u' ') - First + 1);
}

// A colour as a number: "$" and up to eight hexadecimal digits, or decimal digits.
std::optional<int64_t> ParseColorNumber(const String& Item) {
    const bool Hex = Item[0] == u'$';
    const String Digits = Hex ? Item.substr(1) : Item;
    if (Digits.empty() || Digits.size() > (Hex ? 8u : 10u)) return std::nullopt;
    int64_t Value = 0;
    for (char16_t Ch : Digits) {
        int Digit = -1;
        if (Ch >= u'0' && Ch <= u'9')
            Digit = Ch - u'0';
        else if (Hex && Ch >= u'A' && Ch <= u'F')
            Digit = Ch - u'A' + 10;
        else if (Hex && Ch >= u'a' && Ch <= u'f')
            Digit = Ch - u'a' + 10;
        if (Digit < 0) return std::nullopt;
        Value = Value * (Hex ? 16 : 10) + Digit;
    }
    if (Value > 0xFFFFFFFFll) return std::nullopt;
    return Value;
}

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

String TBarcode1D_PharmacodeCustom::BarColorsText() const {
    String Text;
    for (size_t Slot = 0; Slot < FBarColors.size(); ++Slot) {
        const uint32_t Color = uint32_t(FBarColors[Slot]);
        char Item[16];
        std::snprintf(Item, sizeof Item, Color > 0xFFFFFF ? "$%08X" : "$%06X", Color);
        Text += (Slot ? u", " : u"") + String(Item, Item + std::strlen(Item));
    }
    return Text;
}

void TBarcode1D_PharmacodeCustom::SetBarColorsText(const String& Text) {
    TPharmacodeColors Colors = FBarColors;
    size_t Slot = 0, Start = 0;
    while (Start <= Text.size()) {
        const size_t Comma = std::min(Text.find(u',', Start), Text.size());
        const String Item = TrimSpaces(Text.substr(Start, Comma - Start));
        if (Slot >= Colors.size() && !(Item.empty() && Comma == Text.size()))
            throw EConvertError("More than " + std::to_string(Colors.size()) + " bar colours");
        if (!Item.empty()) {
            const std::optional<int64_t> Value = ParseColorNumber(Item);
            if (!Value) throw EConvertError("A bar colour is not a colour number");
            Colors[Slot] = TColor(*Value);
        }
        ++Slot;
        Start = Comma + 1;
    }
    for (size_t i = 0; i < Colors.size(); ++i)
        SetBarColors(int32_t(i), Colors[i]);
}

TPropInfo TBarcode1D_PharmacodeCustom::PublishBarColors() {
    return StringProperty("BarColors", &TBarcode1D_PharmacodeCustom::BarColorsText,
                          &TBarcode1D_PharmacodeCustom::SetBarColorsText);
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
    return IsDigitAt(Barcode, Index);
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
