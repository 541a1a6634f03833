#include "catalogue/pPropertyTexts.h"

#include "platform/Published.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace stavora {

namespace {

bool IsBlankOrControl(char16_t c) {
    return c <= u' ';
}

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

String HexText(uint32_t Value, int MinDigits) {
    char Buffer[16];
    std::snprintf(Buffer, sizeof Buffer, "%0*X", MinDigits, Value);
    return AsciiToString(Buffer);
}

String Decimal(int64_t Value) {
    return AsciiToString(std::to_string(Value));
}

bool NeedsQuotes(const String& Item) {
    for (char16_t c : Item)
        if (IsBlankOrControl(c) || c == u',' || c == u'"') return true;
    return false;
}

String Quoted(const String& Item) {
    String Result = u"\"";
    for (char16_t c : Item) {
        if (c == u'"') Result += u'"';
        Result += c;
    }
    Result += u'"';
    return Result;
}

// The built-in text of a flag below -1, or empty.
String BuiltInList(int32_t Flag) {
    if (Flag <= vfBooleans && Flag >= -int32_t(BuiltInTexts.size()) + 1) return String(BuiltInTexts[-Flag]);
    return {};
}

// Cuts a stored short text to 255 characters without splitting a surrogate pair.
String ShortText(const String& Text) {
    if (Text.size() <= 255) return Text;
    size_t Length = 255;
    if (Text[Length - 1] >= 0xD800 && Text[Length - 1] <= 0xDBFF) --Length;
    return Text.substr(0, Length);
}

std::vector<String> SplitAt(const String& Text, char16_t Separator, size_t MaxParts) {
    std::vector<String> Parts;
    size_t Start = 0;
    while (Parts.size() + 1 < MaxParts) {
        size_t At = Text.find(Separator, Start);
        if (At == String::npos) break;
        Parts.push_back(Text.substr(Start, At - Start));
        Start = At + 1;
    }
    Parts.push_back(Text.substr(Start));
    return Parts;
}

const String& PartOr(const std::vector<String>& Parts, size_t Index) {
    static const String Empty;
    return Index < Parts.size() ? Parts[Index] : Empty;
}

bool TryDotFloat(const String& Text, double& Value) {
    std::string Ascii;
    for (char16_t c : Trim(Text)) {
        if (c > 0x7F) return false;
        Ascii += char(c);
    }
    if (Ascii.empty()) return false;
    const char* First = Ascii.data();
    if (*First == '+' && Ascii.size() > 1 && Ascii[1] != '-') ++First;
    auto [End, Error] = std::from_chars(First, Ascii.data() + Ascii.size(), Value);
    return Error == std::errc() && End == Ascii.data() + Ascii.size() && std::isfinite(Value);
}

String DotFloat(double Value, int32_t Decimal) {
    char Buffer[400];
    auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::fixed,
                                      std::clamp(Decimal, 0, 18));
    if (Error != std::errc()) return u"0";
    return AsciiToString(std::string_view(Buffer, End - Buffer));
}

} // namespace

std::vector<String>& SharedValueLists() {
    static std::vector<String> Lists;
    return Lists;
}

// ---- Small text helpers ----

String Trim(const String& Text) {
    size_t First = 0, Last = Text.size();
    while (First < Last && IsBlankOrControl(Text[First]))
        ++First;
    while (Last > First && IsBlankOrControl(Text[Last - 1]))
        --Last;
    return Text.substr(First, Last - First);
}

bool SameText(const String& a, std::u16string_view b) {
    return SameTextIgnoringCase(a, b);
}

bool SameText(const String& a, const String& b) {
    return SameText(a, std::u16string_view(b));
}

String AsciiToString(std::string_view Text) {
    return String(Text.begin(), Text.end());
}

std::string StringToUtf8(const String& Text) {
    return ToUtf8(Text);
}

String Utf8ToString(const std::string& Text) {
    return FromUtf8(Text);
}

// ---- Comma lists ----

std::vector<String> SplitCommaList(const String& Text) {
    std::vector<String> Items;
    size_t i = 0, n = Text.size();
    while (i < n && IsBlankOrControl(Text[i]))
        ++i;
    while (i < n) {
        String Item;
        if (Text[i] == u'"') {
            ++i;
            while (i < n) {
                if (Text[i] == u'"') {
                    if (i + 1 < n && Text[i + 1] == u'"') {
                        Item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                Item += Text[i++];
            }
        } else {
            size_t Start = i;
            while (i < n && !IsBlankOrControl(Text[i]) && Text[i] != u',')
                ++i;
            Item = Text.substr(Start, i - Start);
        }
        Items.push_back(std::move(Item));
        while (i < n && IsBlankOrControl(Text[i]))
            ++i;
        if (i < n && Text[i] == u',') {
            if (i + 1 == n) Items.emplace_back();
            do
                ++i;
            while (i < n && IsBlankOrControl(Text[i]));
        }
    }
    return Items;
}

String JoinCommaList(const std::vector<String>& Items) {
    if (Items.size() == 1 && Items[0].empty()) return u"\"\"";
    String Result;
    for (size_t i = 0; i < Items.size(); ++i) {
        if (i) Result += u',';
        Result += NeedsQuotes(Items[i]) ? Quoted(Items[i]) : Items[i];
    }
    return Result;
}

// ---- Value lists and markers ----

String ValueListText(const TPropertyDefine& Define) {
    int32_t Flag;
    const String* Own;
    switch (Define.PropType) {
    case ptEnumerate:
    case ptBoolean:
    case ptCharacter:
    case ptColor:
    case ptFont:
        Flag = Define.ValueFlag;
        Own = &Define.ValueList;
        break;
    case ptColors:
        Flag = Define.ColorsFlag;
        Own = &Define.ColorsText;
        break;
    default:
        return {};
    }
    String Result;
    if (Flag == vfOwnList)
        Result = *Own;
    else if (Flag < vfOwnList)
        Result = BuiltInList(Flag);
    else if (size_t(Flag) < SharedValueLists().size())
        Result = SharedValueLists()[size_t(Flag)];
    bool BuiltIn = Flag < vfOwnList;
    if (Result.empty()) {
        switch (Define.PropType) {
        case ptBoolean:
            Result = BuiltInTexts[2];
            break;
        case ptColor:
        case ptColors:
            Result = BuiltInTexts[3];
            break;
        case ptFont:
            Result = BuiltInTexts[4];
            break;
        default:
            break;
        }
        BuiltIn = BuiltIn || !Result.empty();
    }
    if (BuiltIn && (Define.PropType == ptColor || Define.PropType == ptColors || Define.PropType == ptFont)) {
        if (Define.AllowCustom) Result = String(CustomMarker) + u"," + Result;
        if (Define.AllowDefault) Result = String(DefaultMarker) + u"," + Result;
    }
    return Result;
}

std::vector<String> ValueListItems(const TPropertyDefine& Define) {
    const String List = ValueListText(Define);
    if (Define.PropType != ptCharacter) return SplitCommaList(List);
    std::vector<String> Items;
    for (char16_t c : List)
        Items.emplace_back(1, c);
    return Items;
}

String ListItemText(const TPropertyDefine& Define, int32_t Index) {
    const std::vector<String> Items = ValueListItems(Define);
    return Index >= 0 && size_t(Index) < Items.size() ? Items[size_t(Index)] : String();
}

TMarkerTexts MarkerTexts(const TPropertyDefine& Define) {
    TMarkerTexts Markers{String(DefaultMarker), String(CustomMarker)};
    if (Define.PropType == ptColors || Define.ValueFlag < vfOwnList || Define.ValueList.empty())
        return Markers;
    const std::vector<String> Own = SplitCommaList(Define.ValueList);
    auto Item = [&](size_t i) { return i < Own.size() ? Own[i] : String(); };
    if (Define.AllowDefault) {
        Markers.Default = Item(0);
        if (Define.AllowCustom) Markers.Custom = Item(1);
    } else if (Define.AllowCustom) {
        Markers.Custom = Item(0);
    }
    return Markers;
}

bool IsMarker(const String& Value, const String& Marker) {
    return SameText(Trim(Value), Marker);
}

// ---- Numbers ----

bool TryTextToInt(const String& Text, int32_t& Value) {
    size_t i = 0, n = Text.size();
    while (i < n && Text[i] == u' ')
        ++i;
    if (i == n) return false;
    bool Hex = false;
    if (Text[i] == u'$' || Text[i] == u'x' || Text[i] == u'X') {
        Hex = true;
        ++i;
    } else if (Text[i] == u'0' && i + 1 < n && Text[i + 1] == u'x') {
        Hex = true;
        i += 2;
    }
    if (Hex) {
        if (i == n) return false;
        uint64_t Result = 0;
        for (; i < n; ++i) {
            int d = HexDigit(Text[i]);
            if (d < 0) return false;
            Result = Result * 16 + uint64_t(d);
            if (Result > 0xFFFFFFFFull) return false;
        }
        Value = int32_t(uint32_t(Result));
        return true;
    }
    bool Negative = false;
    if (Text[i] == u'+' || Text[i] == u'-') Negative = Text[i++] == u'-';
    if (i == n) return false;
    int64_t Result = 0;
    for (; i < n; ++i) {
        if (Text[i] < u'0' || Text[i] > u'9') return false;
        Result = Result * 10 + (Text[i] - u'0');
        if (Result > int64_t(INT32_MAX) + 1) return false;
    }
    if (Negative) Result = -Result;
    if (Result > INT32_MAX || Result < INT32_MIN) return false;
    Value = int32_t(Result);
    return true;
}

int32_t TextToIntDef(const String& Text, int32_t Default) {
    int32_t Value;
    return TryTextToInt(Text, Value) ? Value : Default;
}

String FloatToText(double Value, int32_t Decimal) {
    String Text = DotFloat(Value, Decimal);
    for (char16_t& c : Text)
        if (c == u'.') c = DecimalSeparator();
    return Text;
}

bool TryTextToFloat(const String& Text, double& Value) {
    const char16_t Separator = DecimalSeparator();
    String Dotted = Text;
    for (char16_t& c : Dotted) {
        if (c == u'.' && Separator != u'.') return false; // only the locale's separator is read
        if (c == Separator) c = u'.';
    }
    return TryDotFloat(Dotted, Value);
}

int64_t PowerOfTen(int32_t Exponent) {
    int64_t Result = 1;
    for (int32_t i = 0; i < std::clamp(Exponent, 0, 18); ++i)
        Result *= 10;
    return Result;
}

// ---- Colours ----

TColor TextToColor(const String& Text, TColor Fallback) {
    const String Name = Trim(Text);
    for (const TColorItem& Item : ColorItems)
        if (SameText(Name, Item.Name)) return Item.Value;
    for (const TColorItem& Item : ReadOnlyColorItems)
        if (SameText(Name, Item.Name)) return Item.Value;
    int32_t Value;
    return TryTextToInt(Text, Value) ? Value : Fallback;
}

String ColorToHexText(TColor Color) {
    return u"$" + HexText(uint32_t(Color), 6);
}

String ColorToText(TColor Color) {
    for (const TColorItem& Item : ColorItems)
        if (Item.Value == Color) return String(Item.Name);
    return ColorToHexText(Color);
}

// ---- Colour lists ----

String ColorsItem(const String& Colors, int32_t Count, int32_t Index, const String& Fallback) {
    if (Index < 0 || Index >= Count)
        throw EPropertiesEditorError("The index is out of the range: " + std::to_string(Index));
    const String List = Trim(Colors);
    if (List.empty()) return Fallback;
    const std::vector<String> Items = SplitCommaList(List);
    return size_t(Index) < Items.size() ? Items[size_t(Index)] : Fallback;
}

String SlotColorText(const TPropertyDefine& Define, const String& Colors, int32_t Index) {
    return ColorsItem(Colors, Define.Number, Index,
                      ColorsItem(Define.DefaultValue, Define.Number, Index, u"clBlack"));
}

String SlotItemText(int32_t Slot, const String& ColorText) {
    char Buffer[16];
    std::snprintf(Buffer, sizeof Buffer, "%.2d: ", Slot);
    return AsciiToString(Buffer) + ColorText;
}

bool IsSlotItem(const String& Value, int32_t Number, int32_t* Slot) {
    if (Value.size() < 3 || Value[2] != u':') return false;
    const int Tens = Value[0] - u'0', Units = Value[1] - u'0';
    if (Tens < 0 || Tens > 9 || Units < 0 || Units > 9) return false;
    const int32_t n = Tens * 10 + Units;
    if (n >= Number) return false;
    if (Slot) *Slot = n;
    return true;
}

// ---- Fonts ----

void TextToFont(const String& Text, TFont& Font) {
    const std::vector<String> Items = SplitCommaList(Text);
    TFont Result;
    Result.SetName(Items.empty() ? String(u"Tahoma") : Items[0]);
    Result.SetSize(Items.size() > 1 ? TextToIntDef(Items[1], 8) : 8);
    Result.SetColor(Items.size() > 2 ? TextToColor(Items[2], clBlack) : clBlack);
    int32_t Charset = DEFAULT_CHARSET;
    if (Items.size() > 3 && (!TryTextToInt(Items[3], Charset) || Charset < 0 || Charset > 255))
        Charset = DEFAULT_CHARSET;
    Result.SetCharset(TFontCharset(Charset));
    const String Wrapped = u"," + JoinCommaList(Items) + u",";
    TFontStyles Style;
    constexpr std::array<std::pair<TFontStyle, std::u16string_view>, 4> Styles = {{
        {fsBold, u",fsBold,"},
        {fsItalic, u",fsItalic,"},
        {fsUnderline, u",fsUnderline,"},
        {fsStrikeOut, u",fsStrikeOut,"},
    }};
    for (const auto& [Flag, Marker] : Styles)
        if (Wrapped.find(Marker) != String::npos) Style.Include(Flag);
    Result.SetStyle(Style);
    Font.Assign(Result);
}

String FontToText(const TFont& Font) {
    String Text = Quoted(Font.Name()) + u", " + Decimal(Font.Size()) + u", " + ColorToHexText(Font.Color()) +
                  u", " + Decimal(Font.Charset());
    constexpr std::array<std::pair<TFontStyle, std::u16string_view>, 4> Styles = {{
        {fsBold, u", fsBold"},
        {fsItalic, u", fsItalic"},
        {fsUnderline, u", fsUnderline"},
        {fsStrikeOut, u", fsStrikeOut"},
    }};
    for (const auto& [Flag, Suffix] : Styles)
        if (Font.Style().Contains(Flag)) Text += Suffix;
    return Text;
}

// ---- % escapes ----

String EscapeText(const String& Text) {
    String Result;
    for (char16_t c : Text) {
        if (c == u'%')
            Result += u"%%";
        else if (c < 32 || (c >= 127 && c <= 0xFF)) // controls (DEL too) and the rest of the byte range
            Result += u"%" + HexText(c, 2);
        else
            Result += c; // from U+0100 on a character is shown as itself: "%XX" reads back two digits only
    }
    return Result;
}

String UnescapeText(const String& Text) {
    String Result;
    size_t i = 0, n = Text.size();
    while (i < n) {
        if (Text[i] != u'%') {
            Result += Text[i++];
            continue;
        }
        if (i + 1 < n && Text[i + 1] == u'%') {
            Result += u'%';
            i += 2;
        } else if (i + 2 < n && HexDigit(Text[i + 1]) >= 0 && HexDigit(Text[i + 2]) >= 0) {
            Result += char16_t(HexDigit(Text[i + 1]) * 16 + HexDigit(Text[i + 2]));
            i += 3;
        } else {
            // Not an escape: the % and up to two characters after it stay as they are.
            const size_t Kept = std::min<size_t>(3, n - i);
            Result += Text.substr(i, Kept);
            i += Kept;
        }
    }
    return Result;
}

// ---- Definition line ----

String DefineToLine(const TPropertyDefine& d) {
    String Line = d.Name + u"=" + Decimal(d.PropType) + u":" + d.DefaultValue + u":" + d.CustomValue + u":";
    for (TColor c : {d.NameFGColor, d.NameBGColor, d.ValueFGColor, d.ValueBGColor})
        Line += HexText(uint32_t(c) & 0xFFFFFF, 6);
    for (bool Flag : {d.AllowDefault, d.AllowCustom, d.ReadOnly, d.Enabled})
        Line += Flag ? u'1' : u'0';
    Line += u':';
    switch (d.PropType) {
    case ptEnumerate:
    case ptBoolean:
    case ptCharacter:
    case ptColor:
    case ptFont:
        Line += Decimal(d.ValueFlag) + u"," + ShortText(d.ValueList);
        break;
    case ptColors:
        Line += Decimal(d.Reversed ? 1 : 0) + u"," + Decimal(d.Number) + u"," + Decimal(d.ColorsFlag) + u"," +
                ShortText(d.ColorsText);
        break;
    case ptInteger:
        Line += Decimal(d.MinValue) + u"," + Decimal(d.MaxValue) + u"," + Decimal(d.Increment);
        break;
    case ptDouble:
        Line += DotFloat(d.MinFloat, 2) + u"," + DotFloat(d.MaxFloat, 2) + u"," + Decimal(d.Decimal);
        break;
    default:
        break;
    }
    return Line;
}

String LineName(const String& Line) {
    return Line.substr(0, Line.find(u'='));
}

namespace {

// The looks field: four colours of six hex digits each, then four '0'/'1' flags.
void ReadLooks(const String& Looks, TPropertyDefine& d) {
    auto Color = [&](size_t i, TColor Fallback) {
        if (Looks.size() < (i + 1) * 6) return Fallback;
        int32_t Value;
        return TryTextToInt(u"$" + Looks.substr(i * 6, 6), Value) ? Value : Fallback;
    };
    d.NameFGColor = Color(0, 0x000000);
    d.NameBGColor = Color(1, 0xFFFFFF);
    d.ValueFGColor = Color(2, 0xFF0000);
    d.ValueBGColor = Color(3, 0xFFFFFF);
    auto Flag = [&](size_t i) { return Looks.size() > 24 + i && Looks[24 + i] == u'1'; };
    d.AllowDefault = Flag(0);
    d.AllowCustom = Flag(1);
    d.ReadOnly = Flag(2);
    d.Enabled = Flag(3);
}

// The last field, whose comma-separated parts depend on the row's type.
void ReadTypePart(const String& TypePart, TPropertyDefine& d) {
    switch (d.PropType) {
    case ptEnumerate:
    case ptBoolean:
    case ptCharacter:
    case ptColor:
    case ptFont: {
        const std::vector<String> Parts = SplitAt(TypePart, u',', 2);
        d.ValueFlag = TextToIntDef(PartOr(Parts, 0), 0);
        d.ValueList = PartOr(Parts, 1);
        break;
    }
    case ptColors: {
        const std::vector<String> Parts = SplitAt(TypePart, u',', 4);
        d.Reversed = TextToIntDef(PartOr(Parts, 0), 0) != 0;
        d.Number = TextToIntDef(PartOr(Parts, 1), 0);
        d.ColorsFlag = TextToIntDef(PartOr(Parts, 2), 0);
        d.ColorsText = PartOr(Parts, 3);
        break;
    }
    case ptInteger: {
        const std::vector<String> Parts = SplitAt(TypePart, u',', 3);
        d.MinValue = TextToIntDef(PartOr(Parts, 0), 0);
        d.MaxValue = TextToIntDef(PartOr(Parts, 1), 0);
        d.Increment = TextToIntDef(PartOr(Parts, 2), 1);
        break;
    }
    case ptDouble: {
        const std::vector<String> Parts = SplitAt(TypePart, u',', 3);
        if (!TryDotFloat(PartOr(Parts, 0), d.MinFloat)) d.MinFloat = 0;
        if (!TryDotFloat(PartOr(Parts, 1), d.MaxFloat)) d.MaxFloat = 0;
        d.Decimal = TextToIntDef(PartOr(Parts, 2), 0);
        break;
    }
    default:
        break;
    }
}

} // namespace

TPropertyDefine LineToDefine(const String& Line) {
    TPropertyDefine d;
    const size_t Equals = Line.find(u'=');
    d.Name = Line.substr(0, Equals);
    const String Rest = Equals == String::npos ? String() : Line.substr(Equals + 1);
    const std::vector<String> Fields = SplitAt(Rest, u':', 5);

    const int32_t Type = TextToIntDef(PartOr(Fields, 0), ptString);
    d.PropType = Type >= ptTitle && Type <= ptDouble ? TPropertyType(Type) : ptString;
    d.DefaultValue = PartOr(Fields, 1);
    d.CustomValue = PartOr(Fields, 2);
    ReadLooks(PartOr(Fields, 3), d);
    ReadTypePart(PartOr(Fields, 4), d);
    return d;
}

const char* PropertyTypeName(TPropertyType Type) {
    switch (Type) {
    case ptTitle:
        return "Title";
    case ptString:
        return "String";
    case ptEnumerate:
        return "Enumeration";
    case ptBoolean:
        return "Boolean";
    case ptCharacter:
        return "Character";
    case ptColor:
        return "Color";
    case ptColors:
        return "Colors";
    case ptFont:
        return "Font";
    case ptInteger:
        return "Integer";
    case ptDouble:
        return "Double";
    }
    return "String";
}

} // namespace stavora
