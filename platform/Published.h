#pragma once
// Published properties by name: our run-time type information. Every class with
// published properties has one static table that extends its parent's; SetPropertyText
// and GetPropertyText read and write a property through it as text.

#include "Component.h"
#include "Font.h"

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace stavora {

enum TTypeKind : uint8_t { tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkInt64 };

// A text that cannot be converted to a property's kind.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TPropInfo {
    std::string Name;
    TTypeKind Kind = tkInteger;
    // Enumerations (Booleans: "False", "True"): identifier of each ordinal; sets: element identifiers.
    std::vector<std::string> Identifiers;
    // Integer, character, enumeration, 64-bit and set kinds (a set as a bit mask).
    std::function<int64_t(const TComponent&)> GetOrd;
    std::function<void(TComponent&, int64_t)> SetOrd;
    std::function<double(const TComponent&)> GetFloat;
    std::function<void(TComponent&, double)> SetFloat;
    std::function<String(const TComponent&)> GetString;
    std::function<void(TComponent&, const String&)> SetString;
    // Class kind: the object (a font), no text form.
    std::function<void*(TComponent&)> GetObject;
};

class TPropertyTable {
public:
    TPropertyTable(const TPropertyTable* Parent, std::vector<TPropInfo> Own);
    // Case-insensitive, own rows before the parent's; nullptr when not published.
    const TPropInfo* Find(std::string_view Name) const;
    // Every published property, the parent's first.
    std::vector<const TPropInfo*> All() const;

private:
    const TPropertyTable* FParent;
    std::vector<TPropInfo> FOwn;
};

// The locale's decimal separator, read once; tests may replace it.
char16_t DecimalSeparator();
void SetDecimalSeparator(char16_t Separator);

// Converts Text to the property's kind and assigns it. Empty text is assigned to string
// kinds only; an unpublished name is ignored. Throws EConvertError for a text that does
// not convert; the property's setter may throw its own errors.
void SetPropertyText(TComponent* Object, std::string_view Name, const String& Text);
// False for an unpublished name; kinds without a text form give "" and true.
bool GetPropertyText(TComponent* Object, std::string_view Name, String& Text);

// ---- Row builders for the class tables ----
template <class C, class T>
TPropInfo IntegerProperty(std::string Name, T (C::*Get)() const, void (C::*Set)(T)) {
    TPropInfo p{std::move(Name), tkInteger, {}, {}, {}, {}, {}, {}, {}, {}};
    p.GetOrd = [Get](const TComponent& o) { return int64_t((static_cast<const C&>(o).*Get)()); };
    p.SetOrd = [Set](TComponent& o, int64_t v) { (static_cast<C&>(o).*Set)(T(v)); };
    return p;
}

template <class C, class E>
TPropInfo EnumProperty(std::string Name, std::vector<std::string> Identifiers, E (C::*Get)() const,
                       void (C::*Set)(E)) {
    TPropInfo p{std::move(Name), tkEnumeration, std::move(Identifiers), {}, {}, {}, {}, {}, {}, {}};
    p.GetOrd = [Get](const TComponent& o) { return int64_t((static_cast<const C&>(o).*Get)()); };
    p.SetOrd = [Set](TComponent& o, int64_t v) { (static_cast<C&>(o).*Set)(E(v)); };
    return p;
}

template <class C> TPropInfo BooleanProperty(std::string Name, bool (C::*Get)() const, void (C::*Set)(bool)) {
    return EnumProperty<C, bool>(std::move(Name), {"False", "True"}, Get, Set);
}

template <class C>
TPropInfo FloatProperty(std::string Name, double (C::*Get)() const, void (C::*Set)(double)) {
    TPropInfo p{std::move(Name), tkFloat, {}, {}, {}, {}, {}, {}, {}, {}};
    p.GetFloat = [Get](const TComponent& o) { return (static_cast<const C&>(o).*Get)(); };
    p.SetFloat = [Set](TComponent& o, double v) { (static_cast<C&>(o).*Set)(v); };
    return p;
}

template <class C, class Ch>
TPropInfo CharProperty(std::string Name, Ch (C::*Get)() const, void (C::*Set)(Ch)) {
    TPropInfo p{std::move(Name), tkChar, {}, {}, {}, {}, {}, {}, {}, {}};
    p.GetOrd = [Get](const TComponent& o) { return int64_t((static_cast<const C&>(o).*Get)()); };
    p.SetOrd = [Set](TComponent& o, int64_t v) { (static_cast<C&>(o).*Set)(Ch(v)); };
    return p;
}

template <class C, class S>
TPropInfo StringProperty(std::string Name, S (C::*Get)() const, void (C::*Set)(const S&)) {
    TPropInfo p{std::move(Name), tkString, {}, {}, {}, {}, {}, {}, {}, {}};
    p.GetString = [Get](const TComponent& o) { return String((static_cast<const C&>(o).*Get)()); };
    p.SetString = [Set](TComponent& o, const String& v) { (static_cast<C&>(o).*Set)(S(v)); };
    return p;
}

// A set stored as a bit mask of element ordinals.
template <class C, class M>
TPropInfo SetProperty(std::string Name, std::vector<std::string> Elements, M (C::*Get)() const,
                      void (C::*Set)(M)) {
    TPropInfo p{std::move(Name), tkSet, std::move(Elements), {}, {}, {}, {}, {}, {}, {}};
    p.GetOrd = [Get](const TComponent& o) { return int64_t((static_cast<const C&>(o).*Get)()); };
    p.SetOrd = [Set](TComponent& o, int64_t v) { (static_cast<C&>(o).*Set)(M(v)); };
    return p;
}

template <class C> TPropInfo FontProperty(std::string Name, TFont& (C::*Get)()) {
    TPropInfo p{std::move(Name), tkClass, {}, {}, {}, {}, {}, {}, {}, {}};
    p.GetObject = [Get](TComponent& o) -> void* { return &(static_cast<C&>(o).*Get)(); };
    return p;
}

} // namespace stavora
