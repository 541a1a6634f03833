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
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", MinDigits, Value);
    return AsciiToString(buffer);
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
    String result = u"\"";
    for (char16_t c : Item) {
        if (c == u'"') result += u'"';
        result += c;
    }
    result += u'"';
    return result;
}

// The built-in text of a flag below -1, or empty.
String BuiltInList(int32_t Flag) {
    if (Flag <= vfBooleans && Flag >= -int32_t(BuiltInTexts.size()) + 1) return String(BuiltInTexts[-Flag]);
    return {};
}

// Cuts a stored short text to 255 characters without splitting a surrogate pair.
String ShortText(const String& Text) {
    if (Text.size() <= 255) return Text;
    size_t length = 255;
    if (Text[length - 1] >= 0xD800 && Text[length - 1] <= 0xDBFF) --length;
    return Text.substr(0, length);
}

std::vector<String> SplitAt(const String& Text, char16_t Separator, size_t MaxParts) {
    std::vector<String> parts;
    size_t start = 0;
    while (parts.size() + 1 < MaxParts) {
        size_t at = Text.find(Separator, start);
        if (at == String::npos) break;
        parts.push_back(Text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(Text.substr(start));
    return parts;
}

const String& PartOr(const std::vector<String>& Parts, size_t Index) {
    static const String Empty;
    return Index < Parts.size() ? Parts[Index] : Empty;
}

bool TryDotFloat(const String& Text, double& Value) {
    std::string ascii;
    for (char16_t c : Trim(Text)) {
        if (c > 0x7F) return false;
        ascii += char(c);
    }
    if (ascii.empty()) return false;
    const char* first = ascii.data();
    if (*first == '+' && ascii.size() > 1 && ascii[1] != '-') ++first;
    auto [End, Error] = std::from_chars(first, ascii.data() + ascii.size(), Value);
    return Error == std::errc() && End == ascii.data() + ascii.size() && std::isfinite(Value);
}

String DotFloat(double Value, int32_t Decimal) {
    char buffer[400];
    auto [End, Error] = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::fixed,
                                      std::clamp(Decimal, 0, 18));
    if (Error != std::errc()) return u"0";
    return AsciiToString(std::string_view(buffer, End - buffer));
}

} // namespace

std::vector<String>& SharedValueLists() {
    static std::vector<String> lists;
    return lists;
}

// ---- Small text helpers ----

String Trim(const String& Text) {
    size_t first = 0, last = Text.size();
    while (first < last && IsBlankOrControl(Text[first]))
        ++first;
    while (last > first && IsBlankOrControl(Text[last - 1]))
        --last;
    return Text.substr(first, last - first);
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
    std::vector<String> items;
    size_t i = 0, n = Text.size();
    while (i < n && IsBlankOrControl(Text[i]))
        ++i;
    while (i < n) {
        String item;
        if (Text[i] == u'"') {
            ++i;
            while (i < n) {
                if (Text[i] == u'"') {
                    if (i + 1 < n && Text[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += Text[i++];
            }
        } else {
            size_t start = i;
            while (i < n && !IsBlankOrControl(Text[i]) && Text[i] != u',')
                ++i;
            item = Text.substr(start, i - start);
        }
        items.push_back(std::move(item));
        while (i < n && IsBlankOrControl(Text[i]))
            ++i;
        if (i < n && Text[i] == u',') {
            if (i + 1 == n) items.emplace_back();
            do
                ++i;
            while (i < n && IsBlankOrControl(Text[i]));
        }
    }
    return items;
}

String JoinCommaList(const std::vector<String>& Items) {
    if (Items.size() == 1 && Items[0].empty()) return u"\"\"";
    String result;
    for (size_t i = 0; i < Items.size(); ++i) {
        if (i) result += u',';
        result += NeedsQuotes(Items[i]) ? Quoted(Items[i]) : Items[i];
    }
    return result;
}

// ---- Value lists and markers ----

String ValueListText(const TPropertyDefine& Define) {
    int32_t flag;
    const String* own;
    switch (Define.PropType) {
    case ptEnumerate:
    case ptBoolean:
    case ptCharacter:
    case ptColor:
    case ptFont:
        flag = Define.ValueFlag;
        own = &Define.ValueList;
        break;
    case ptColors:
        flag = Define.ColorsFlag;
        own = &Define.ColorsText;
        break;
    default:
        return {};
    }
    String result;
    if (flag == vfOwnList)
        result = *own;
    else if (flag < vfOwnList)
        result = BuiltInList(flag);
    else if (size_t(flag) < SharedValueLists().size())
        result = SharedValueLists()[size_t(flag)];
    bool builtIn = flag < vfOwnList;
    if (result.empty()) {
        switch (Define.PropType) {
        case ptBoolean:
            result = BuiltInTexts[2];
            break;
        case ptColor:
        case ptColors:
            result = BuiltInTexts[3];
            break;
        case ptFont:
            result = BuiltInTexts[4];
            break;
        default:
            break;
        }
        builtIn = builtIn || !result.empty();
    }
    if (builtIn && (Define.PropType == ptColor || Define.PropType == ptColors || Define.PropType == ptFont)) {
        if (Define.AllowCustom) result = String(CustomMarker) + u"," + result;
        if (Define.AllowDefault) result = String(DefaultMarker) + u"," + result;
    }
    return result;
}

std::vector<String> ValueListItems(const TPropertyDefine& Define) {
    const String list = ValueListText(Define);
    if (Define.PropType != ptCharacter) return SplitCommaList(list);
    std::vector<String> items;
    for (char16_t c : list)
        items.emplace_back(1, c);
    return items;
}

String ListItemText(const TPropertyDefine& Define, int32_t Index) {
    const std::vector<String> items = ValueListItems(Define);
    return Index >= 0 && size_t(Index) < items.size() ? items[size_t(Index)] : String();
}

TMarkerTexts MarkerTexts(const TPropertyDefine& Define) {
    TMarkerTexts markers{String(DefaultMarker), String(CustomMarker)};
    if (Define.PropType == ptColors || Define.ValueFlag < vfOwnList || Define.ValueList.empty())
        return markers;
    const std::vector<String> own = SplitCommaList(Define.ValueList);
    auto item = [&](size_t i) { return i < own.size() ? own[i] : String(); };
    if (Define.AllowDefault) {
        markers.Default = item(0);
        if (Define.AllowCustom) markers.Custom = item(1);
    } else if (Define.AllowCustom) {
        markers.Custom = item(0);
    }
    return markers;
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
    bool hex = false;
    if (Text[i] == u'$' || Text[i] == u'x' || Text[i] == u'X') {
        hex = true;
        ++i;
    } else if (Text[i] == u'0' && i + 1 < n && Text[i + 1] == u'x') {
        hex = true;
        i += 2;
    }
    if (hex) {
        if (i == n) return false;
        uint64_t result = 0;
        for (; i < n; ++i) {
            int d = HexDigit(Text[i]);
            if (d < 0) return false;
            result = result * 16 + uint64_t(d);
            if (result > 0xFFFFFFFFull) return false;
        }
        Value = int32_t(uint32_t(result));
        return true;
    }
    bool negative = false;
    if (Text[i] == u'+' || Text[i] == u'-') negative = Text[i++] == u'-';
    if (i == n) return false;
    int64_t result = 0;
    for (; i < n; ++i) {
        if (Text[i] < u'0' || Text[i] > u'9') return false;
        result = result * 10 + (Text[i] - u'0');
        if (result > int64_t(INT32_MAX) + 1) return false;
    }
    if (negative) result = -result;
    if (result > INT32_MAX || result < INT32_MIN) return false;
    Value = int32_t(result);
    return true;
}

int32_t TextToIntDef(const String& Text, int32_t Default) {
    int32_t value;
    return TryTextToInt(Text, value) ? value : Default;
}

String FloatToText(double Value, int32_t Decimal) {
    String text = DotFloat(Value, Decimal);
    for (char16_t& c : text)
        if (c == u'.') c = DecimalSeparator();
    return text;
}

bool TryTextToFloat(const String& Text, double& Value) {
    const char16_t separator = DecimalSeparator();
    String dotted = Text;
    for (char16_t& c : dotted) {
        if (c == u'.' && separator != u'.') return false; // only the locale's separator is read
        if (c == separator) c = u'.';
    }
    return TryDotFloat(dotted, Value);
}

int64_t PowerOfTen(int32_t Exponent) {
    int64_t result = 1;
    for (int32_t i = 0; i < std::clamp(Exponent, 0, 18); ++i)
        result *= 10;
    return result;
}

// ---- Colours ----

TColor TextToColor(const String& Text, TColor Fallback) {
    const String name = Trim(Text);
    for (const TColorItem& item : ColorItems)
        if (SameText(name, item.Name)) return item.Value;
    for (const TColorItem& item : ReadOnlyColorItems)
        if (SameText(name, item.Name)) return item.Value;
    int32_t value;
    return TryTextToInt(Text, value) ? value : Fallback;
}

String ColorToHexText(TColor Color) {
    return u"$" + HexText(uint32_t(Color), 6);
}

String ColorToText(TColor Color) {
    for (const TColorItem& item : ColorItems)
        if (item.Value == Color) return String(item.Name);
    return ColorToHexText(Color);
}

// ---- Colour lists ----

String ColorsItem(const String& Colors, int32_t Count, int32_t Index, const String& Fallback) {
    if (Index < 0 || Index >= Count)
        throw EPropertiesEditorError("The index is out of the range: " + std::to_string(Index));
    const String list = Trim(Colors);
    if (list.empty()) return Fallback;
    const std::vector<String> items = SplitCommaList(list);
    return size_t(Index) < items.size() ? items[size_t(Index)] : Fallback;
}

String SlotColorText(const TPropertyDefine& Define, const String& Colors, int32_t Index) {
    return ColorsItem(Colors, Define.Number, Index,
                      ColorsItem(Define.DefaultValue, Define.Number, Index, u"clBlack"));
}

String SlotItemText(int32_t Slot, const String& ColorText) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.2d: ", Slot);
    return AsciiToString(buffer) + ColorText;
}

bool IsSlotItem(const String& Value, int32_t Number, int32_t* Slot) {
    if (Value.size() < 3 || Value[2] != u':') return false;
    const int tens = Value[0] - u'0', units = Value[1] - u'0';
    if (tens < 0 || tens > 9 || units < 0 || units > 9) return false;
    const int32_t n = tens * 10 + units;
    if (n >= Number) return false;
    if (Slot) *Slot = n;
    return true;
}

// ---- Fonts ----

void TextToFont(const String& Text, TFont& Font) {
    const std::vector<String> items = SplitCommaList(Text);
    TFont result;
    result.SetName(items.empty() ? String(u"Tahoma") : items[0]);
    result.SetSize(items.size() > 1 ? TextToIntDef(items[1], 8) : 8);
    result.SetColor(items.size() > 2 ? TextToColor(items[2], clBlack) : clBlack);
    int32_t charset = DefaultCharset;
    if (items.size() > 3 && (!TryTextToInt(items[3], charset) || charset < 0 || charset > 255))
        charset = DefaultCharset;
    result.SetCharset(TFontCharset(charset));
    const String wrapped = u"," + JoinCommaList(items) + u",";
    TFontStyles style;
    constexpr std::array<std::pair<TFontStyle, std::u16string_view>, 4> Styles = {{
        {fsBold, u",fsBold,"},
        {fsItalic, u",fsItalic,"},
        {fsUnderline, u",fsUnderline,"},
        {fsStrikeOut, u",fsStrikeOut,"},
    }};
    for (const auto& [Flag, Marker] : Styles)
        if (wrapped.find(Marker) != String::npos) style.Include(Flag);
    result.SetStyle(style);
    Font.Assign(result);
}

String FontToText(const TFont& Font) {
    String text = Quoted(Font.Name()) + u", " + Decimal(Font.Size()) + u", " + ColorToHexText(Font.Color()) +
                  u", " + Decimal(Font.Charset());
    constexpr std::array<std::pair<TFontStyle, std::u16string_view>, 4> Styles = {{
        {fsBold, u", fsBold"},
        {fsItalic, u", fsItalic"},
        {fsUnderline, u", fsUnderline"},
        {fsStrikeOut, u", fsStrikeOut"},
    }};
    for (const auto& [Flag, Suffix] : Styles)
        if (Font.Style().Contains(Flag)) text += Suffix;
    return text;
}

// ---- % escapes ----

String EscapeText(const String& Text) {
    String result;
    for (char16_t c : Text) {
        if (c == u'%')
            result += u"%%";
        else if (c < 32 || (c >= 127 && c <= 0xFF)) // controls (DEL too) and the rest of the byte range
            result += u"%" + HexText(c, 2);
        else
            result += c; // from U+0100 on a character is shown as itself: "%XX" reads back two digits only
    }
    return result;
}

String UnescapeText(const String& Text) {
    String result;
    size_t i = 0, n = Text.size();
    while (i < n) {
        if (Text[i] != u'%') {
            result += Text[i++];
            continue;
        }
        if (i + 1 < n && Text[i + 1] == u'%') {
            result += u'%';
            i += 2;
        } else if (i + 2 < n && HexDigit(Text[i + 1]) >= 0 && HexDigit(Text[i + 2]) >= 0) {
            result += char16_t(HexDigit(Text[i + 1]) * 16 + HexDigit(Text[i + 2]));
            i += 3;
        } else {
            // Not an escape: the % and up to two characters after it stay as they are.
            const size_t kept = std::min<size_t>(3, n - i);
            result += Text.substr(i, kept);
            i += kept;
        }
    }
    return result;
}

// ---- Definition line ----

String DefineToLine(const TPropertyDefine& d) {
    String line = d.Name + u"=" + Decimal(d.PropType) + u":" + d.DefaultValue + u":" + d.CustomValue + u":";
    for (TColor c : {d.NameFGColor, d.NameBGColor, d.ValueFGColor, d.ValueBGColor})
        line += HexText(uint32_t(c) & 0xFFFFFF, 6);
    for (bool flag : {d.AllowDefault, d.AllowCustom, d.ReadOnly, d.Enabled})
        line += flag ? u'1' : u'0';
    line += u':';
    switch (d.PropType) {
    case ptEnumerate:
    case ptBoolean:
    case ptCharacter:
    case ptColor:
    case ptFont:
        line += Decimal(d.ValueFlag) + u"," + ShortText(d.ValueList);
        break;
    case ptColors:
        line += Decimal(d.Reversed ? 1 : 0) + u"," + Decimal(d.Number) + u"," + Decimal(d.ColorsFlag) + u"," +
                ShortText(d.ColorsText);
        break;
    case ptInteger:
        line += Decimal(d.MinValue) + u"," + Decimal(d.MaxValue) + u"," + Decimal(d.Increment);
        break;
    case ptDouble:
        line += DotFloat(d.MinFloat, 2) + u"," + DotFloat(d.MaxFloat, 2) + u"," + Decimal(d.Decimal);
        break;
    default:
        break;
    }
    return line;
}

String LineName(const String& Line) {
    return Line.substr(0, Line.find(u'='));
}

namespace {

// The looks field: four colours of six hex digits each, then four '0'/'1' flags.
void ReadLooks(const String& Looks, TPropertyDefine& d) {
    auto color = [&](size_t i, TColor Fallback) {
        if (Looks.size() < (i + 1) * 6) return Fallback;
        int32_t value;
        return TryTextToInt(u"$" + Looks.substr(i * 6, 6), value) ? value : Fallback;
    };
    d.NameFGColor = color(0, 0x000000);
    d.NameBGColor = color(1, 0xFFFFFF);
    d.ValueFGColor = color(2, 0xFF0000);
    d.ValueBGColor = color(3, 0xFFFFFF);
    auto flag = [&](size_t i) { return Looks.size() > 24 + i && Looks[24 + i] == u'1'; };
    d.AllowDefault = flag(0);
    d.AllowCustom = flag(1);
    d.ReadOnly = flag(2);
    d.Enabled = flag(3);
}

// The last field, whose comma-separated parts depend on the row's type.
void ReadTypePart(const String& TypePart, TPropertyDefine& d) {
    switch (d.PropType) {
    case ptEnumerate:
    case ptBoolean:
    case ptCharacter:
    case ptColor:
    case ptFont: {
        const std::vector<String> parts = SplitAt(TypePart, u',', 2);
        d.ValueFlag = TextToIntDef(PartOr(parts, 0), 0);
        d.ValueList = PartOr(parts, 1);
        break;
    }
    case ptColors: {
        const std::vector<String> parts = SplitAt(TypePart, u',', 4);
        d.Reversed = TextToIntDef(PartOr(parts, 0), 0) != 0;
        d.Number = TextToIntDef(PartOr(parts, 1), 0);
        d.ColorsFlag = TextToIntDef(PartOr(parts, 2), 0);
        d.ColorsText = PartOr(parts, 3);
        break;
    }
    case ptInteger: {
        const std::vector<String> parts = SplitAt(TypePart, u',', 3);
        d.MinValue = TextToIntDef(PartOr(parts, 0), 0);
        d.MaxValue = TextToIntDef(PartOr(parts, 1), 0);
        d.Increment = TextToIntDef(PartOr(parts, 2), 1);
        break;
    }
    case ptDouble: {
        const std::vector<String> parts = SplitAt(TypePart, u',', 3);
        if (!TryDotFloat(PartOr(parts, 0), d.MinFloat)) d.MinFloat = 0;
        if (!TryDotFloat(PartOr(parts, 1), d.MaxFloat)) d.MaxFloat = 0;
        d.Decimal = TextToIntDef(PartOr(parts, 2), 0);
        break;
    }
    default:
        break;
    }
}

} // namespace

TPropertyDefine LineToDefine(const String& Line) {
    TPropertyDefine d;
    const size_t equals = Line.find(u'=');
    d.Name = Line.substr(0, equals);
    const String rest = equals == String::npos ? String() : Line.substr(equals + 1);
    const std::vector<String> fields = SplitAt(rest, u':', 5);

    const int32_t type = TextToIntDef(PartOr(fields, 0), ptString);
    d.PropType = type >= ptTitle && type <= ptDouble ? TPropertyType(type) : ptString;
    d.DefaultValue = PartOr(fields, 1);
    d.CustomValue = PartOr(fields, 2);
    ReadLooks(PartOr(fields, 3), d);
    ReadTypePart(PartOr(fields, 4), d);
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
