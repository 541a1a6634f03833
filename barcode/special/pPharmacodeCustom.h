#pragma once
// What both Pharmacodes share. Pharmacode carries one number written in a bijective base
// whose digits are bars, read from right to left. Every bar can take its own colour from a
// 16-slot list (slot 0 = rightmost bar); a wider gap separates neighbouring bars of
// different colours so a reader sees the change.
// Standard: the pharmaceutical packaging code (Pharmacode).

#include "barcode/component/pBarcode1D.h"

#include <array>

namespace stavora {

constexpr int32_t PharmacodeColorSlots = 16;
using TPharmacodeColors = std::array<TColor, PharmacodeColorSlots>;

// Raises "Index out of range (...)" for a slot outside 0..15.
void CheckPharmacodeColorIndex(int32_t Index);
// The text read as a number (each character counts with its code minus '0'), exact
// while it is below Limit; Limit itself for any value at or above it.
int64_t PharmacodeValue(const String& Barcode, int64_t Limit);
// Raw holds a gap before every bar. Widens the gap between two bars whose slot colours
// differ to ChangeGap and drops the leading gap, so the pattern starts and ends with a bar.
String MarkColorChanges(String Raw, const TPharmacodeColors& Colors, char16_t ChangeGap);
// Slots that followed OldColor take NewColor; others keep theirs.
void FollowBarColor(TPharmacodeColors& Colors, TColor OldColor, TColor NewColor);
// The slot painting the bar at element Index (1-based, bars on odd indexes) of Lines bars.
int32_t PharmacodeSlotOfElement(int32_t Lines, int32_t Index);

class TBarcode1D_PharmacodeCustom : public TBarcode1D {
public:
    // Colour of the Index-th bar from the right, Index 0..15.
    TColor BarColors(int32_t Index) const;
    void SetBarColors(int32_t Index, TColor Value);
    // Every slot as one text, slot 0 first: colours as $BBGGRR (or $AABBGGRR for a system
    // colour) or decimal numbers, separated by commas. Setting it changes the slots listed;
    // an empty item keeps its slot. Raises EConvertError for an item that is no colour
    // and for more items than slots.
    String BarColorsText() const;
    void SetBarColorsText(const String& Text);
    // Bars counted by the last Encode.
    int32_t Lines() const { return FLines; }

    void SetBarColor(TColor Value) override;
    void AdjustElement(int32_t Index, TElementKind Kind, TColor& Color, int32_t& Left, int32_t& Top,
                       int32_t& Width, int32_t& Height) override;
    // Values below the class's limit (sixteen of its largest bars).
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;

protected:
    TBarcode1D_PharmacodeCustom(TComponent* AOwner, int64_t Limit);
    // The published row of the colour slots, for the classes' tables.
    static TPropInfo PublishBarColors();
    // The value to draw: 0 at or past the limit, where the symbol would need more bars than
    // there are colour slots.
    int64_t EncodableValue(const String& Barcode) const;
    // Counts the bars of Raw (a gap before every bar) and marks its colour changes.
    String ColoredPattern(String Raw, char16_t ChangeGap);

    const int64_t FLimit;
    TPharmacodeColors FBarColors{};
    int32_t FLines = 0;
};

} // namespace stavora
