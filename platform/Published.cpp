/*
 * Reads and writes published properties as text. Each class's TPropertyTable holds its own
 * property descriptions and points to its parent's, so lookups climb the class chain;
 * SetPropertyText and GetPropertyText find a property by case-insensitive name and convert between
 * text and the getters and setters in its TPropInfo according to its kind. Floats use the decimal
 * separator of the user's locale, read once from the environment unless SetDecimalSeparator chose
 * one; text that does not fit a property's kind raises EConvertError.
 */
#include "Published.h"

#include "Utf8.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace stavora {

// ---- The class tables ----

namespace {

// ASCII-only case folding: 'A' to 'Z' match their lowercase forms, every other byte must be equal.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

} // namespace

TPropertyTable::TPropertyTable(const TPropertyTable* Parent, std::vector<TPropInfo> Own)
    : FParent(Parent), FOwn(std::move(Own)) {}

// Own properties are searched before the parent's, so a class's property hides a parent's one of
// the same name.
const TPropInfo* TPropertyTable::Find(std::string_view Name) const {
    for (const TPropInfo& p : FOwn)
        if (SameName(p.Name, Name)) return &p;
    return FParent ? FParent->Find(Name) : nullptr;
}

std::vector<const TPropInfo*> TPropertyTable::All() const {
    // Parent entries come first, then own ones, so a redeclared name appears twice; the pointers
    // point into each table's own vector.
    std::vector<const TPropInfo*> result = FParent ? FParent->All() : std::vector<const TPropInfo*>{};
    for (const TPropInfo& p : FOwn)
        result.push_back(&p);
    return result;
}

// ---- The decimal separator ----

namespace {

// The decimal point of the user's locale (LC_ALL, LC_NUMERIC, LANG), '.' when none is set.
char16_t SystemDecimalPoint() {
    const char* name = nullptr;
    // The first non-empty variable is used, so any LC_ALL hides LC_NUMERIC and LANG.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* set = std::getenv(variable); set && *set) {
            name = set;
            break;
        }
    if (!name) return u'.';
    const locale_t locale = newlocale(LC_NUMERIC_MASK, name, locale_t(nullptr));
    if (!locale) return u'.';
    // Converted before freelocale, since the text nl_langinfo_l returns belongs to the locale; a
    // separator that is not one UTF-16 unit falls back to '.'.
    const String point = FromUtf8(nl_langinfo_l(RADIXCHAR, locale));
    freelocale(locale);
    return point.size() == 1 ? point[0] : u'.';
}

std::optional<char16_t>& SeparatorOverride() {
    static std::optional<char16_t> value;
    return value;
}

} // namespace

char16_t DecimalSeparator() {
    auto& value = SeparatorOverride();
    // The locale is read on the first call only; after that, or after SetDecimalSeparator, the
    // stored value is returned.
    if (!value) {
        value = SystemDecimalPoint();
    }
    return *value;
}

void SetDecimalSeparator(char16_t Separator) {
    SeparatorOverride() = Separator;
}

// ---- Text conversions ----

namespace {

String FromAscii(std::string_view Text) {
    return String(Text.begin(), Text.end());
}

[[noreturn]] void ConversionFailed(const TPropInfo& Info, const String& Text, const char* Expected) {
    throw EConvertError("Invalid value \"" + ToUtf8(Text) + "\" for property " + Info.Name + ": " + Expected +
                        " expected");
}

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

String Trimmed(const String& Text) {
    size_t first = 0, last = Text.size();
    while (first < last && IsBlank(Text[first]))
        ++first;
    while (last > first && IsBlank(Text[last - 1]))
        --last;
    return Text.substr(first, last - first);
}

// Plain ASCII copy; nullopt when the text holds anything else.
std::optional<std::string> AsciiOf(const String& Text) {
    std::string result;
    result.reserve(Text.size());
    for (char16_t c : Text) {
        if (c > 0x7F) return std::nullopt;
        result += char(c);
    }
    return result;
}

std::optional<int64_t> ParseInteger(const String& Text, int64_t Min, int64_t Max) {
    const auto ascii = AsciiOf(Trimmed(Text));
    if (!ascii || ascii->empty()) return std::nullopt;
    const char* first = ascii->data();
    const char* last = first + ascii->size();
    // std::from_chars takes a '-' but not a '+', so one leading '+' is skipped; "++5" and "+-5"
    // are refused, and a lone "+" leaves nothing for from_chars, which then fails.
    if (*first == '+' && ++first != last && (*first == '+' || *first == '-')) return std::nullopt;
    int64_t value = 0;
    const auto [End, Error] = std::from_chars(first, last, value);
    // Trailing characters, as in "12ab", or a value outside Min..Max give nullopt.
    if (Error != std::errc() || End != last || value < Min || value > Max) return std::nullopt;
    return value;
}

// A number written with the locale's decimal separator (and an optional exponent).
std::optional<double> ParseFloat(const String& Text) {
    const char16_t separator = DecimalSeparator();
    String work = Trimmed(Text);
    // With ',' as separator "1,5" becomes "1.5" and reads 1.5, while "1.5" is refused; with '.' as
    // separator the point matches the first test and stays.
    for (char16_t& c : work) {
        if (c == separator)
            c = u'.';
        else if (c == u'.')
            return std::nullopt; // a point that is not the locale's separator
    }
    const auto ascii = AsciiOf(work);
    if (!ascii || ascii->empty()) return std::nullopt;
    const char* first = ascii->data();
    const char* last = first + ascii->size();
    if (*first == '+' && ++first != last && (*first == '+' || *first == '-')) return std::nullopt;
    double value = 0;
    const auto [End, Error] = std::from_chars(first, last, value);
    // An exponent is accepted, so "1,5e3" reads 1500; infinities and NaN are refused by the
    // finiteness test.
    if (Error != std::errc() || End != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The shortest text that reads back as the same number: plain notation for ordinary
// magnitudes, a mantissa and an "E" exponent for very large and very small ones.
String FloatToText(double Value) {
    if (std::isnan(Value)) return u"NAN";
    if (std::isinf(Value)) return Value > 0 ? u"INF" : u"-INF";
    if (Value == 0) return u"0";

    char buffer[64];
    // Without a precision, to_chars gives the shortest digits that read back as Value; the digits
    // and exponent are then laid out again.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::scientific);
    const std::string scientific(buffer, written.ptr);
    const size_t ePos = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (char c : scientific.substr(0, ePos))
        if (c >= '0' && c <= '9') digits += c;
    const int exponent = std::stoi(scientific.substr(ePos + 1));

    std::string text = negative ? "-" : "";
    const int count = int(digits.size());
    // 1234.5 ("1.2345e+03") has digits 12345 and exponent 3 and gives "1234.5"; 1500 pads to
    // "1500"; 0.00012 (exponent -4) gives "0.00012"; 1e20 gives "1E20" and 1e-6 "1E-6".
    if (exponent >= 15 || exponent < -5) {
        text += digits[0];
        if (count > 1) text += "." + digits.substr(1);
        text += "E" + std::to_string(exponent);
    } else if (exponent < 0) {
        text += "0." + std::string(size_t(-exponent - 1), '0') + digits;
    } else if (count <= exponent + 1) {
        text += digits + std::string(size_t(exponent + 1 - count), '0');
    } else {
        text += digits.substr(0, size_t(exponent + 1)) + "." + digits.substr(size_t(exponent + 1));
    }

    String result = FromAscii(text);
    // The point is swapped for the locale separator last, so the mantissa of the E form uses it
    // too.
    for (char16_t& c : result)
        if (c == u'.') c = DecimalSeparator();
    return result;
}

std::optional<size_t> IdentifierIndex(const TPropInfo& Info, const String& Text) {
    const auto ascii = AsciiOf(Trimmed(Text));
    if (!ascii) return std::nullopt;
    for (size_t i = 0; i < Info.Identifiers.size(); ++i)
        if (SameName(Info.Identifiers[i], *ascii)) return i;
    return std::nullopt;
}

// "[a,b]" (brackets optional, blanks around the names allowed) to a bit mask of ordinals.
std::optional<int64_t> ParseSet(const TPropInfo& Info, const String& Text) {
    String work = Trimmed(Text);
    if (!work.empty() && work.front() == u'[') {
        if (work.back() != u']') return std::nullopt;
        // An opening bracket needs a closing one; both are stripped before splitting on commas.
        work = work.substr(1, work.size() - 2);
    }
    int64_t mask = 0;
    if (Trimmed(work).empty()) return mask;
    size_t start = 0;
    while (true) {
        const size_t comma = work.find(u',', start);
        const auto index = IdentifierIndex(Info, work.substr(start, comma - start));
        // Each piece between commas is trimmed and looked up, and one unknown name fails the whole
        // set; ordinals from 63 up are refused so the shift never reaches the sign bit. With
        // identifiers x, y, z, "[z, x]" gives 1<<2 | 1<<0 = 5.
        if (!index || *index >= 63) return std::nullopt;
        mask |= int64_t(1) << *index;
        if (comma == String::npos) break;
        start = comma + 1;
    }
    return mask;
}

String SetToText(const TPropInfo& Info, int64_t Mask) {
    std::string text = "[";
    bool first = true;
    // Bits are listed in identifier order, so mask 5 over x, y, z gives "[x,z]"; bits beyond the
    // identifiers or from 63 up are not written.
    for (size_t i = 0; i < Info.Identifiers.size() && i < 63; ++i) {
        if (!(Mask & (int64_t(1) << i))) continue;
        if (!first) text += ",";
        text += Info.Identifiers[i];
        first = false;
    }
    return FromAscii(text + "]");
}

} // namespace

void SetPropertyText(TComponent* Object, std::string_view Name, const String& Text) {
    // A null object or an unknown name changes nothing and raises nothing.
    if (!Object) return;
    const TPropInfo* info = Object->PublishedProperties().Find(Name);
    if (!info) return;
    // String properties take the text as it is, even empty; every other kind ignores empty text
    // and keeps its value.
    if (info->Kind == tkString) {
        if (info->SetString) info->SetString(*Object, Text);
        return;
    }
    if (Text.empty()) return;

    switch (info->Kind) {
    case tkInteger:
    case tkInt64: {
        const bool wide = info->Kind == tkInt64;
        // tkInteger is held to the 32-bit range, tkInt64 to the full 64-bit one.
        const auto value = ParseInteger(Text, wide ? std::numeric_limits<int64_t>::min() : INT32_MIN,
                                        wide ? std::numeric_limits<int64_t>::max() : INT32_MAX);
        // ConversionFailed throws, so the dereferences below run only with a value.
        if (!value) ConversionFailed(*info, Text, "an integer");
        if (info->SetOrd) info->SetOrd(*Object, *value);
        break;
    }
    case tkEnumeration: {
        const auto index = IdentifierIndex(*info, Text);
        if (!index) ConversionFailed(*info, Text, "one of its value names");
        if (info->SetOrd) info->SetOrd(*Object, int64_t(*index));
        break;
    }
    case tkFloat: {
        const auto value = ParseFloat(Text);
        if (!value) ConversionFailed(*info, Text, "a number");
        if (info->SetFloat) info->SetFloat(*Object, *value);
        break;
    }
    case tkChar:
        if (Text.size() != 1) ConversionFailed(*info, Text, "a single character");
        if (info->SetOrd) info->SetOrd(*Object, int64_t(Text[0]));
        break;
    case tkSet: {
        const auto mask = ParseSet(*info, Text);
        if (!mask) ConversionFailed(*info, Text, "a bracketed list of element names");
        if (info->SetOrd) info->SetOrd(*Object, *mask);
        break;
    }
    case tkString:
    case tkClass:
        break; // an object has no text form to assign
    }
}

bool GetPropertyText(TComponent* Object, std::string_view Name, String& Text) {
    if (!Object) return false;
    const TPropInfo* info = Object->PublishedProperties().Find(Name);
    // True for any property found, even one without a getter, whose text is then left empty.
    if (!info) return false;
    Text.clear();
    switch (info->Kind) {
    case tkInteger:
    case tkInt64:
        if (info->GetOrd) Text = FromAscii(std::to_string(info->GetOrd(*Object)));
        break;
    case tkEnumeration:
        if (info->GetOrd) {
            const int64_t ordinal = info->GetOrd(*Object);
            // An ordinal with no identifier is written as its number.
            Text = ordinal >= 0 && size_t(ordinal) < info->Identifiers.size()
                       ? FromAscii(info->Identifiers[size_t(ordinal)])
                       : FromAscii(std::to_string(ordinal));
        }
        break;
    case tkFloat:
        if (info->GetFloat) Text = FloatToText(info->GetFloat(*Object));
        break;
    case tkChar:
        if (info->GetOrd) Text = String(1, char16_t(info->GetOrd(*Object)));
        break;
    case tkString:
        if (info->GetString) Text = info->GetString(*Object);
        break;
    case tkSet:
        if (info->GetOrd) Text = SetToText(*info, info->GetOrd(*Object));
        break;
    case tkClass:
        break;
    }
    return true;
}

} // namespace stavora
