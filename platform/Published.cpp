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

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto Lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

} // namespace

TPropertyTable::TPropertyTable(const TPropertyTable* Parent, std::vector<TPropInfo> Own)
    : FParent(Parent), FOwn(std::move(Own)) {}

const TPropInfo* TPropertyTable::Find(std::string_view Name) const {
    for (const TPropInfo& p : FOwn)
        if (SameName(p.Name, Name)) return &p;
    return FParent ? FParent->Find(Name) : nullptr;
}

std::vector<const TPropInfo*> TPropertyTable::All() const {
    std::vector<const TPropInfo*> Result = FParent ? FParent->All() : std::vector<const TPropInfo*>{};
    for (const TPropInfo& p : FOwn)
        Result.push_back(&p);
    return Result;
}

// ---- The decimal separator ----

namespace {

// The decimal point of the user's locale (LC_ALL, LC_NUMERIC, LANG), '.' when none is set.
char16_t SystemDecimalPoint() {
    const char* Name = nullptr;
    for (const char* Variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* Set = std::getenv(Variable); Set && *Set) {
            Name = Set;
            break;
        }
    if (!Name) return u'.';
    const locale_t Locale = newlocale(LC_NUMERIC_MASK, Name, locale_t(nullptr));
    if (!Locale) return u'.';
    const String Point = FromUtf8(nl_langinfo_l(RADIXCHAR, Locale));
    freelocale(Locale);
    return Point.size() == 1 ? Point[0] : u'.';
}

std::optional<char16_t>& SeparatorOverride() {
    static std::optional<char16_t> Value;
    return Value;
}

} // namespace

char16_t DecimalSeparator() {
    auto& Value = SeparatorOverride();
    if (!Value) {
        Value = SystemDecimalPoint();
    }
    return *Value;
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
    size_t First = 0, Last = Text.size();
    while (First < Last && IsBlank(Text[First]))
        ++First;
    while (Last > First && IsBlank(Text[Last - 1]))
        --Last;
    return Text.substr(First, Last - First);
}

// Plain ASCII copy; nullopt when the text holds anything else.
std::optional<std::string> AsciiOf(const String& Text) {
    std::string Result;
    Result.reserve(Text.size());
    for (char16_t c : Text) {
        if (c > 0x7F) return std::nullopt;
        Result += char(c);
    }
    return Result;
}

std::optional<int64_t> ParseInteger(const String& Text, int64_t Min, int64_t Max) {
    const auto Ascii = AsciiOf(Trimmed(Text));
    if (!Ascii || Ascii->empty()) return std::nullopt;
    const char* First = Ascii->data();
    const char* Last = First + Ascii->size();
    if (*First == '+' && ++First != Last && (*First == '+' || *First == '-')) return std::nullopt;
    int64_t Value = 0;
    const auto [End, Error] = std::from_chars(First, Last, Value);
    if (Error != std::errc() || End != Last || Value < Min || Value > Max) return std::nullopt;
    return Value;
}

// A number written with the locale's decimal separator (and an optional exponent).
std::optional<double> ParseFloat(const String& Text) {
    const char16_t Separator = DecimalSeparator();
    String Work = Trimmed(Text);
    for (char16_t& c : Work) {
        if (c == Separator)
            c = u'.';
        else if (c == u'.')
            return std::nullopt; // a point that is not the locale's separator
    }
    const auto Ascii = AsciiOf(Work);
    if (!Ascii || Ascii->empty()) return std::nullopt;
    const char* First = Ascii->data();
    const char* Last = First + Ascii->size();
    if (*First == '+' && ++First != Last && (*First == '+' || *First == '-')) return std::nullopt;
    double Value = 0;
    const auto [End, Error] = std::from_chars(First, Last, Value);
    if (Error != std::errc() || End != Last || !std::isfinite(Value)) return std::nullopt;
    return Value;
}

// The shortest text that reads back as the same number: plain notation for ordinary
// magnitudes, a mantissa and an "E" exponent for very large and very small ones.
String FloatToText(double Value) {
    if (std::isnan(Value)) return u"NAN";
    if (std::isinf(Value)) return Value > 0 ? u"INF" : u"-INF";
    if (Value == 0) return u"0";

    char Buffer[64];
    const auto Written = std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::scientific);
    const std::string Scientific(Buffer, Written.ptr);
    const size_t EPos = Scientific.find('e');
    const bool Negative = Scientific[0] == '-';
    std::string Digits;
    for (char c : Scientific.substr(0, EPos))
        if (c >= '0' && c <= '9') Digits += c;
    const int Exponent = std::stoi(Scientific.substr(EPos + 1));

    std::string Text = Negative ? "-" : "";
    const int Count = int(Digits.size());
    if (Exponent >= 15 || Exponent < -5) {
        Text += Digits[0];
        if (Count > 1) Text += "." + Digits.substr(1);
        Text += "E" + std::to_string(Exponent);
    } else if (Exponent < 0) {
        Text += "0." + std::string(size_t(-Exponent - 1), '0') + Digits;
    } else if (Count <= Exponent + 1) {
        Text += Digits + std::string(size_t(Exponent + 1 - Count), '0');
    } else {
        Text += Digits.substr(0, size_t(Exponent + 1)) + "." + Digits.substr(size_t(Exponent + 1));
    }

    String Result = FromAscii(Text);
    for (char16_t& c : Result)
        if (c == u'.') c = DecimalSeparator();
    return Result;
}

std::optional<size_t> IdentifierIndex(const TPropInfo& Info, const String& Text) {
    const auto Ascii = AsciiOf(Trimmed(Text));
    if (!Ascii) return std::nullopt;
    for (size_t i = 0; i < Info.Identifiers.size(); ++i)
        if (SameName(Info.Identifiers[i], *Ascii)) return i;
    return std::nullopt;
}

// "[a,b]" (brackets optional, blanks around the names allowed) to a bit mask of ordinals.
std::optional<int64_t> ParseSet(const TPropInfo& Info, const String& Text) {
    String Work = Trimmed(Text);
    if (!Work.empty() && Work.front() == u'[') {
        if (Work.back() != u']') return std::nullopt;
        Work = Work.substr(1, Work.size() - 2);
    }
    int64_t Mask = 0;
    if (Trimmed(Work).empty()) return Mask;
    size_t Start = 0;
    while (true) {
        const size_t Comma = Work.find(u',', Start);
        const auto Index = IdentifierIndex(Info, Work.substr(Start, Comma - Start));
        if (!Index || *Index >= 63) return std::nullopt;
        Mask |= int64_t(1) << *Index;
        if (Comma == String::npos) break;
        Start = Comma + 1;
    }
    return Mask;
}

String SetToText(const TPropInfo& Info, int64_t Mask) {
    std::string Text = "[";
    bool First = true;
    for (size_t i = 0; i < Info.Identifiers.size() && i < 63; ++i) {
        if (!(Mask & (int64_t(1) << i))) continue;
        if (!First) Text += ",";
        Text += Info.Identifiers[i];
        First = false;
    }
    return FromAscii(Text + "]");
}

} // namespace

void SetPropertyText(TComponent* Object, std::string_view Name, const String& Text) {
    if (!Object) return;
    const TPropInfo* Info = Object->PublishedProperties().Find(Name);
    if (!Info) return;
    if (Info->Kind == tkString) {
        if (Info->SetString) Info->SetString(*Object, Text);
        return;
    }
    if (Text.empty()) return;

    switch (Info->Kind) {
    case tkInteger:
    case tkInt64: {
        const bool Wide = Info->Kind == tkInt64;
        const auto Value = ParseInteger(Text, Wide ? std::numeric_limits<int64_t>::min() : INT32_MIN,
                                        Wide ? std::numeric_limits<int64_t>::max() : INT32_MAX);
        if (!Value) ConversionFailed(*Info, Text, "an integer");
        if (Info->SetOrd) Info->SetOrd(*Object, *Value);
        break;
    }
    case tkEnumeration: {
        const auto Index = IdentifierIndex(*Info, Text);
        if (!Index) ConversionFailed(*Info, Text, "one of its value names");
        if (Info->SetOrd) Info->SetOrd(*Object, int64_t(*Index));
        break;
    }
    case tkFloat: {
        const auto Value = ParseFloat(Text);
        if (!Value) ConversionFailed(*Info, Text, "a number");
        if (Info->SetFloat) Info->SetFloat(*Object, *Value);
        break;
    }
    case tkChar:
        if (Text.size() != 1) ConversionFailed(*Info, Text, "a single character");
        if (Info->SetOrd) Info->SetOrd(*Object, int64_t(Text[0]));
        break;
    case tkSet: {
        const auto Mask = ParseSet(*Info, Text);
        if (!Mask) ConversionFailed(*Info, Text, "a bracketed list of element names");
        if (Info->SetOrd) Info->SetOrd(*Object, *Mask);
        break;
    }
    case tkString:
    case tkClass:
        break; // an object has no text form to assign
    }
}

bool GetPropertyText(TComponent* Object, std::string_view Name, String& Text) {
    if (!Object) return false;
    const TPropInfo* Info = Object->PublishedProperties().Find(Name);
    if (!Info) return false;
    Text.clear();
    switch (Info->Kind) {
    case tkInteger:
    case tkInt64:
        if (Info->GetOrd) Text = FromAscii(std::to_string(Info->GetOrd(*Object)));
        break;
    case tkEnumeration:
        if (Info->GetOrd) {
            const int64_t Ordinal = Info->GetOrd(*Object);
            Text = Ordinal >= 0 && size_t(Ordinal) < Info->Identifiers.size()
                       ? FromAscii(Info->Identifiers[size_t(Ordinal)])
                       : FromAscii(std::to_string(Ordinal));
        }
        break;
    case tkFloat:
        if (Info->GetFloat) Text = FloatToText(Info->GetFloat(*Object));
        break;
    case tkChar:
        if (Info->GetOrd) Text = String(1, char16_t(Info->GetOrd(*Object)));
        break;
    case tkString:
        if (Info->GetString) Text = Info->GetString(*Object);
        break;
    case tkSet:
        if (Info->GetOrd) Text = SetToText(*Info, Info->GetOrd(*Object));
        break;
    case tkClass:
        break;
    }
    return true;
}

} // namespace stavora
