#pragma once
// Row definitions of the property grid and every text format a value travels in:
// comma lists, colours, colour lists, fonts, numbers, % escapes and the one-line form
// in which the grid stores a definition. Pure functions; no window needed.

#include "platform/Font.h"
#include "platform/Types.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace stavora {

// The ordinal is stored in the definition line: never reorder.
enum TPropertyType : uint8_t {
    ptTitle,
    ptString,
    ptEnumerate,
    ptBoolean,
    ptCharacter,
    ptColor,
    ptColors,
    ptFont,
    ptInteger,
    ptDouble
};

// Where ValueFlag / ColorsFlag take the offered list from.
constexpr int32_t vfOwnList = -1;
constexpr int32_t vfBooleans = -2;
constexpr int32_t vfColors = -3;
constexpr int32_t vfFont = -4;

// One grid row. Only the fields of PropType's group are meaningful; the others keep
// their initial values and are not stored in the definition line.
struct TPropertyDefine {
    String Name;
    bool ReadOnly = false;
    bool Enabled = true;
    bool AllowDefault = false;
    String DefaultValue;
    bool AllowCustom = false; // on a ptTitle row: bold heading
    String CustomValue;
    TColor NameFGColor = clBlack;
    TColor NameBGColor = clWhite;
    TColor ValueFGColor = 0xFF0000; // blue
    TColor ValueBGColor = clWhite;
    TPropertyType PropType = ptString;
    // ptEnumerate, ptBoolean, ptCharacter, ptColor, ptFont
    int32_t ValueFlag = vfOwnList;
    String ValueList; // short text: at most 255 characters are stored
    // ptInteger
    int32_t MinValue = 0;
    int32_t MaxValue = 0;
    int32_t Increment = 1;
    // ptDouble
    double MinFloat = 0;
    double MaxFloat = 0;
    int32_t Decimal = 0;
    // ptColors
    int32_t Number = 0;
    bool Reversed = false;
    int32_t ColorsFlag = vfOwnList;
    String ColorsText; // short text: at most 255 characters are stored

    friend bool operator==(const TPropertyDefine&, const TPropertyDefine&) = default;
};

struct TColorItem {
    std::u16string_view Name;
    TColor Value;
};

// Raised by ColorsItem and by the grid for host errors.
class EPropertiesEditorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ---- Built-in texts, indexed as the list flags use them (flag -n = text n) ----
constexpr std::array<std::u16string_view, 5> BuiltInTexts = {
    u"(Default)",
    u"(Custom...)",
    u"False, True",
    u"clBlack, clWhite, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray, clSilver, clRed, "
    u"clLime, clYellow, clBlue, clFuchsia, clAqua, clLtGray, clDkGray, clMoneyGreen, clSkyBlue, clCream, "
    u"clMedGray, clWebOrange, clWebLightPink",
    u"\"Tahoma, 8, clBlack, 1\"",
};
constexpr std::u16string_view DefaultMarker = BuiltInTexts[0];
constexpr std::u16string_view CustomMarker = BuiltInTexts[1];

// Colour names, searched in this order both ways; equal values give the earlier name.
constexpr std::array<TColorItem, 22> ColorItems = {{
    {u"clBlack", 0x000000},  {u"clWhite", 0xFFFFFF},   {u"clMaroon", 0x000080},     {u"clGreen", 0x008000},
    {u"clOlive", 0x008080},  {u"clNavy", 0x800000},    {u"clPurple", 0x800080},     {u"clTeal", 0x808000},
    {u"clGray", 0x808080},   {u"clSilver", 0xC0C0C0},  {u"clRed", 0x0000FF},        {u"clLime", 0x00FF00},
    {u"clYellow", 0x00FFFF}, {u"clBlue", 0xFF0000},    {u"clFuchsia", 0xFF00FF},    {u"clAqua", 0xFFFF00},
    {u"clLtGray", 0xC0C0C0}, {u"clDkGray", 0x808080},  {u"clMoneyGreen", 0xC0DCC0}, {u"clSkyBlue", 0xF0CAA6},
    {u"clCream", 0xF0FBFF},  {u"clMedGray", 0xA4A0A0},
}};

// The two names the offered colour list holds beyond the table above. They are read
// (so choosing them from the list gives a colour) but never written: a value is shown
// by name only when the table above holds it.
constexpr std::array<TColorItem, 2> ReadOnlyColorItems = {{
    {u"clWebOrange", 0x00A5FF},
    {u"clWebLightPink", 0xC1B6FF},
}};

// List texts a host program may register; flag n >= 0 offers entry n.
std::vector<String>& SharedValueLists();

// ---- Small text helpers ----
String Trim(const String& Text);                 // drops characters <= blank at both ends
bool SameText(const String& a, const String& b); // equal without regard to case
bool SameText(const String& a, std::u16string_view b);
String AsciiToString(std::string_view Text);
std::string StringToUtf8(const String& Text);
String Utf8ToString(const std::string& Text); // invalid bytes become U+FFFD

// ---- Comma lists ----
std::vector<String> SplitCommaList(const String& Text);
String JoinCommaList(const std::vector<String>& Items);

// The name a row's type is listed under ("Integer", "Enumeration", ...).
const char* PropertyTypeName(TPropertyType Type);

// ---- Value lists and markers ----
String ValueListText(const TPropertyDefine& Define);
// The items ValueListText offers: comma items, or one per character for ptCharacter.
std::vector<String> ValueListItems(const TPropertyDefine& Define);
String ListItemText(const TPropertyDefine& Define, int32_t Index); // "" when out of range

struct TMarkerTexts {
    String Default;
    String Custom;
};
TMarkerTexts MarkerTexts(const TPropertyDefine& Define);
// A value matches a marker when, trimmed, it equals it without regard to case.
bool IsMarker(const String& Value, const String& Marker);

// ---- Numbers ----
// An integer literal: leading blanks, then sign and decimal digits, or $ (x, X, 0x) and
// hexadecimal digits; nothing after. Hexadecimal may use all 32 bits.
bool TryTextToInt(const String& Text, int32_t& Value);
int32_t TextToIntDef(const String& Text, int32_t Default);
// Fixed notation with Decimal digits after the locale's decimal separator.
String FloatToText(double Value, int32_t Decimal);
// Reads a number written with the locale's decimal separator (surrounding blanks allowed).
bool TryTextToFloat(const String& Text, double& Value);
int64_t PowerOfTen(int32_t Exponent); // 10^Exponent as an integer, Exponent clamped to 0..18

// ---- Colours ----
TColor TextToColor(const String& Text, TColor Fallback);
String ColorToText(TColor Color);
String ColorToHexText(TColor Color); // "$" and six (eight for system colours) hex digits

// ---- Colour lists ----
// Slot Index of a colour list, or Fallback when the list has no such item.
// Throws EPropertiesEditorError unless 0 <= Index < Count.
String ColorsItem(const String& Colors, int32_t Count, int32_t Index, const String& Fallback);
// Slot Index of Colors with the row's default list (then clBlack) standing in for missing slots.
String SlotColorText(const TPropertyDefine& Define, const String& Colors, int32_t Index);
// "03: clRed": the text the grid shows while one slot is edited.
String SlotItemText(int32_t Slot, const String& ColorText);
// True when Value is a slot item whose first two characters name a slot of Number slots.
bool IsSlotItem(const String& Value, int32_t Number, int32_t* Slot = nullptr);

// ---- Fonts ----
void TextToFont(const String& Text, TFont& Font);
String FontToText(const TFont& Font);

// ---- % escapes ----
String EscapeText(const String& Text);
String UnescapeText(const String& Text);

// ---- Definition line ----
String DefineToLine(const TPropertyDefine& Define);
TPropertyDefine LineToDefine(const String& Line);
// The Name part of a definition line (up to the first '=').
String LineName(const String& Line);

} // namespace stavora
