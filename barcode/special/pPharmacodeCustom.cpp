/*
 * Shared support for pharmacode components that colour each bar. PharmacodeValue reads the text as
 * a number capped at the component's limit, for CheckLength and EncodableValue. The colour slots
 * are set one by one or as comma-separated text. ColoredPattern records the line count and marks
 * colour changes in the raw pattern. AdjustElement then uses that count to colour every bar from
 * its slot, so ColoredPattern must run before elements are drawn.
 */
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
    const size_t first = Text.find_first_not_of(u' ');
    if (first == String::npos) return {};
    return Text.substr(first, Text.find_last_not_of(u' ') - first + 1);
}

// A colour as a number: "$" and up to eight hexadecimal digits, or decimal digits.
std::optional<int64_t> ParseColorNumber(const String& Item) {
    const bool hex = Item[0] == u'$';
    const String digits = hex ? Item.substr(1) : Item;
    // At most eight hex or ten decimal digits keeps the sum within int64 before the range test;
    // "9999999999" passes here and fails below.
    if (digits.empty() || digits.size() > (hex ? 8u : 10u)) return std::nullopt;
    int64_t value = 0;
    for (char16_t ch : digits) {
        int digit = -1;
        if (ch >= u'0' && ch <= u'9')
            digit = ch - u'0';
        else if (hex && ch >= u'A' && ch <= u'F')
            digit = ch - u'A' + 10;
        else if (hex && ch >= u'a' && ch <= u'f')
            digit = ch - u'a' + 10;
        if (digit < 0) return std::nullopt;
        value = value * (hex ? 16 : 10) + digit;
    }
    if (value > 0xFFFFFFFFll) return std::nullopt;
    return value;
}

} // namespace

void CheckPharmacodeColorIndex(int32_t Index) {
    if (Index < 0 || Index >= PharmacodeColorSlots)
        throw EBarcode1DError("Index out of range (" + std::to_string(Index) + ").  Must be >= 0 and < " +
                              std::to_string(PharmacodeColorSlots));
}

int64_t PharmacodeValue(const String& Barcode, int64_t Limit) {
    int64_t value = 0;
    for (char16_t ch : Barcode) {
        value = value * 10 + (int64_t(ch) - u'0');
        // Once the value reaches Limit, Limit is returned, which CheckLength refuses: with Limit
        // 1000, "12345" stops at 1234 and gives 1000. A non-digit adds a negative amount, held at
        // NegativeFloor.
        if (value >= Limit) return Limit;
        if (value < NegativeFloor) value = NegativeFloor;
    }
    return value;
}

String MarkColorChanges(String Raw, const TPharmacodeColors& Colors, char16_t ChangeGap) {
    const int32_t length = int32_t(Raw.size());
    const int32_t lines = std::min(length / 2, PharmacodeColorSlots);
    for (int32_t i = lines - 2; i >= 0; --i)
        if (Colors[i + 1] != Colors[i]) Raw[length - 2 * i - 2] = ChangeGap;
    // The first cell is dropped only after marking, since the indices above count it.
    if (!Raw.empty()) Raw.erase(0, 1);
    return Raw;
}

void FollowBarColor(TPharmacodeColors& Colors, TColor OldColor, TColor NewColor) {
    // Only slots still holding the old colour follow the new one; slots given their own colour
    // keep it.
    for (TColor& slot : Colors)
        if (slot == OldColor) slot = NewColor;
}

int32_t PharmacodeSlotOfElement(int32_t Lines, int32_t Index) {
    // With 4 lines, element 0 maps to slot 4, elements 1 and 2 to slot 3, and element 3 to slot 2;
    // AdjustElement skips slots out of range.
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
    String text;
    for (size_t slot = 0; slot < FBarColors.size(); ++slot) {
        const uint32_t color = uint32_t(FBarColors[slot]);
        char item[16];
        // Colours above 0xFFFFFF print eight hex digits and others six, so black is "$000000".
        std::snprintf(item, sizeof item, color > 0xFFFFFF ? "$%08X" : "$%06X", color);
        text += (slot ? u", " : u"") + String(item, item + std::strlen(item));
    }
    return text;
}

void TBarcode1D_PharmacodeCustom::SetBarColorsText(const String& Text) {
    // Parsing fills a copy, so a bad item throws before any slot changes.
    TPharmacodeColors colors = FBarColors;
    size_t slot = 0, start = 0;
    while (start <= Text.size()) {
        const size_t comma = std::min(Text.find(u',', start), Text.size());
        const String item = TrimSpaces(Text.substr(start, comma - start));
        // An empty last item past the slots, from a trailing comma, is allowed; any other extra
        // item throws.
        if (slot >= colors.size() && !(item.empty() && comma == Text.size()))
            throw EConvertError("More than " + std::to_string(colors.size()) + " bar colours");
        // An empty item keeps that slot's colour, so "$FF0000, , 255" sets slots 0 and 2 only.
        if (!item.empty()) {
            const std::optional<int64_t> value = ParseColorNumber(item);
            if (!value) throw EConvertError("A bar colour is not a colour number");
            colors[slot] = TColor(*value);
        }
        ++slot;
        // After the last item, start passes the end and the loop stops.
        start = comma + 1;
    }
    for (size_t i = 0; i < colors.size(); ++i)
        SetBarColors(int32_t(i), colors[i]);
}

TPropInfo TBarcode1D_PharmacodeCustom::PublishBarColors() {
    return StringProperty("BarColors", &TBarcode1D_PharmacodeCustom::BarColorsText,
                          &TBarcode1D_PharmacodeCustom::SetBarColorsText);
}

void TBarcode1D_PharmacodeCustom::SetBarColor(TColor Value) {
    if (Value == FBarColor) return;
    Erase();
    // Runs before FBarColor is replaced, because it matches slots against the old colour.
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
    const int32_t slot = PharmacodeSlotOfElement(FLines, Index);
    if (slot >= 0 && slot < PharmacodeColorSlots) Color = FBarColors[slot];
}

bool TBarcode1D_PharmacodeCustom::CheckLength(const String& Barcode, bool /*AutoCheckDigit*/) {
    return PharmacodeValue(Barcode, FLimit) < FLimit;
}

bool TBarcode1D_PharmacodeCustom::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    return IsDigitAt(Barcode, Index);
}

int64_t TBarcode1D_PharmacodeCustom::EncodableValue(const String& Barcode) const {
    const int64_t value = PharmacodeValue(Barcode, FLimit);
    return value >= FLimit ? 0 : value;
}

String TBarcode1D_PharmacodeCustom::ColoredPattern(String Raw, char16_t ChangeGap) {
    // FLines is kept for PharmacodeSlotOfElement in AdjustElement.
    FLines = int32_t(Raw.size() / 2);
    return MarkColorChanges(std::move(Raw), FBarColors, ChangeGap);
}

} // namespace stavora
