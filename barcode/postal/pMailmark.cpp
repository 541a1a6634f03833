#include "barcode/postal/pMailmark.h"

#include "barcode/core/pElementAlphabet.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace stavora {

namespace {

constexpr size_t kItemDigits = 8;
constexpr size_t kDestinationLength = 9;

// What tells the two types apart: the supply chain ID's digits, how the number is cut into
// symbols (the leading ones in base 30, the rest in base 32), the check symbols, and the
// extender: the bar triplet position of each symbol, data symbols first.
struct TLayout {
    size_t Length;
    size_t SupplyChainDigits;
    uint32_t SupplyChainRadix;
    size_t Base30Symbols;
    size_t Base32Symbols;
    size_t CheckSymbols;
    std::array<uint8_t, 26> Positions;
};

constexpr TLayout kTypeC = {
    22, 2, 100, 9, 7, 6, {3, 5, 7, 11, 13, 14, 16, 17, 19, 0, 1, 2, 4, 6, 8, 9, 10, 12, 15, 18, 20, 21}};
constexpr TLayout kTypeL = {26, 6, 1000000, 11, 8, 7, {2, 5, 7, 8, 13, 14, 15, 16, 21, 22, 23, 0,  1,
                                                       3, 4, 6, 9, 10, 11, 12, 17, 18, 19, 20, 24, 25}};

// The shortest text: a type C with "XY11" and its padding left out.
constexpr size_t kMinLength = 3 + 2 + kItemDigits + 4;

const TLayout& LayoutOf(size_t TextLength) {
    return TextLength <= kTypeC.Length ? kTypeC : kTypeL;
}

size_t DestinationStart(const TLayout& Layout) {
    return 3 + Layout.SupplyChainDigits + kItemDigits;
}

// ---- Destination: postcode and delivery point suffix ----

// 'A' any letter, 'N' a digit, 'L' a letter of the inward code and the suffix (no C, I, K, M,
// O or V), ' ' padding. The domestic forms in the order their values follow one another,
// after the single value 0 of an address abroad.
constexpr std::u16string_view kAbroad = u"XY11     ";
constexpr std::array<std::u16string_view, 6> kForms = {
    u"ANANLLNL ", // A9A 9AA 9A
    u"AANNLLNL ", // AA9 9AA 9A
    u"AANNNLLNL", // AA99 9AA 9A
    u"AANANLLNL", // AA9A 9AA 9A
    u"ANNLLNL  ", // A9 9AA 9A
    u"ANNNLLNL ", // A99 9AA 9A
};
constexpr std::u16string_view kInwardLetters = u"ABDEFGHJLNPQRSTUWXYZ";

char16_t Upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

uint32_t RadixOf(char16_t Kind) {
    switch (Kind) {
    case u'A':
        return 26;
    case u'N':
        return 10;
    case u'L':
        return uint32_t(kInwardLetters.size());
    default:
        return 1;
    }
}

// The value of c in the set Kind names; -1 when it is not in it.
int32_t ValueIn(char16_t Kind, char16_t c) {
    switch (Kind) {
    case u'A':
        return c >= u'A' && c <= u'Z' ? c - u'A' : -1;
    case u'N':
        return c >= u'0' && c <= u'9' ? c - u'0' : -1;
    case u'L': {
        const size_t Found = kInwardLetters.find(c);
        return Found == std::u16string_view::npos ? -1 : int32_t(Found);
    }
    default:
        return c == Kind ? 0 : -1;
    }
}

size_t MatchedForm(std::u16string_view Form, const String& Destination) {
    size_t n = 0;
    while (n < Form.size() && n < Destination.size() && ValueIn(Form[n], Destination[n]) >= 0)
        ++n;
    return n;
}

size_t MatchedAbroad(const String& Destination) {
    size_t n = 0;
    while (n < kAbroad.size() && n < Destination.size() && kAbroad[n] == Destination[n])
        ++n;
    return n;
}

// The typed destination upper-cased and padded with spaces to nine characters.
String PaddedDestination(const String& Typed) {
    String Destination;
    for (char16_t c : Typed)
        Destination += Upper(c);
    if (Destination.size() < kDestinationLength) Destination.resize(kDestinationLength, u' ');
    return Destination;
}

// How many characters of the padded destination agree with some form; nine for a valid one.
size_t LongestMatch(const String& Destination) {
    size_t Longest = MatchedAbroad(Destination);
    for (std::u16string_view Form : kForms)
        Longest = std::max(Longest, MatchedForm(Form, Destination));
    return Longest;
}

// The value every destination has its own of: 0 abroad, then each form's values in turn.
std::optional<uint64_t> DestinationValue(const String& Destination) {
    if (MatchedAbroad(Destination) == kDestinationLength) return 0;
    uint64_t Offset = 1;
    for (std::u16string_view Form : kForms) {
        uint64_t Value = 0, Size = 1;
        for (size_t i = 0; i < Form.size(); ++i) {
            Value = Value * RadixOf(Form[i]) + uint64_t(std::max(ValueIn(Form[i], Destination[i]), 0));
            Size *= RadixOf(Form[i]);
        }
        if (MatchedForm(Form, Destination) == kDestinationLength) return Offset + Value;
        Offset += Size;
    }
    return std::nullopt;
}

// ---- The other fields ----

int32_t FormatValue(char16_t c) {
    return c >= u'0' && c <= u'4' ? c - u'0' : -1;
}

int32_t VersionValue(char16_t c) {
    return c >= u'1' && c <= u'4' ? c - u'1' : -1;
}

// 0 to 9, then A to E as 10 to 14.
int32_t ClassValue(char16_t c) {
    c = Upper(c);
    if (c >= u'0' && c <= u'9') return c - u'0';
    return c >= u'A' && c <= u'E' ? c - u'A' + 10 : -1;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// ---- The number, held in 32-bit limbs: the largest type L needs 93 bits ----

struct TNumber {
    std::array<uint32_t, 4> Limbs{}; // lowest first

    void MultiplyAdd(uint32_t Factor, uint64_t Addend) {
        uint64_t Carry = Addend;
        for (uint32_t& Limb : Limbs) {
            const uint64_t Product = uint64_t(Limb) * Factor + Carry;
            Limb = uint32_t(Product);
            Carry = Product >> 32;
        }
    }

    uint32_t DivideBy(uint32_t Divisor) {
        uint64_t Remainder = 0;
        for (auto It = Limbs.rbegin(); It != Limbs.rend(); ++It) {
            const uint64_t Part = (Remainder << 32) | *It;
            *It = uint32_t(Part / Divisor);
            Remainder = Part % Divisor;
        }
        return uint32_t(Remainder);
    }
};

uint64_t Digits(const String& Text, size_t Start, size_t Count) {
    uint64_t Value = 0;
    for (size_t i = Start; i < Start + Count; ++i)
        Value = Value * 10 + uint64_t(Text[i] - u'0');
    return Value;
}

// ---- Reed-Solomon over GF(32), x^5 + x^2 + 1, generator roots 2^1 .. 2^Count ----

uint8_t GfMultiply(uint8_t a, uint8_t b) {
    uint8_t Product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) Product ^= a;
        a = uint8_t(a << 1);
        if (a & 32) a ^= 0x25;
    }
    return Product;
}

// The check symbols of Data (first symbol the highest power), highest power first.
std::vector<uint8_t> CheckSymbols(const std::vector<uint8_t>& Data, size_t Count) {
    std::vector<uint8_t> Generator = {1}; // highest power first
    uint8_t Root = 1;
    for (size_t r = 0; r < Count; ++r) {
        Root = GfMultiply(Root, 2);
        Generator.push_back(0);
        for (size_t k = Generator.size() - 1; k > 0; --k)
            Generator[k] ^= GfMultiply(Generator[k - 1], Root);
    }
    std::vector<uint8_t> Remainder(Count, 0);
    for (uint8_t Symbol : Data) {
        const uint8_t Factor = Symbol ^ Remainder[0];
        Remainder.erase(Remainder.begin());
        Remainder.push_back(0);
        for (size_t k = 0; k < Count; ++k)
            Remainder[k] ^= GfMultiply(Factor, Generator[k + 1]);
    }
    return Remainder;
}

// ---- Symbols as bars: F full, A ascender, D descender, T tracker ----

// The triplets as drawn at an even position (the first is 0); at an odd position every
// ascender is a descender and every descender an ascender. The base-30 symbols use the 30
// triplets with an even count of ascender and descender parts, neither all trackers nor all
// full bars; the others the 32 with an odd count.
constexpr std::array<std::u16string_view, 32> kOddTriplets = {
    u"TTD", u"TDT", u"DTT", u"DDD", u"TTA", u"TDF", u"DTF", u"DDA", u"TAT", u"TFD", u"DAD",
    u"DFT", u"TAF", u"TFA", u"DAA", u"DFF", u"ATT", u"ADD", u"FTD", u"FDT", u"ATF", u"ADA",
    u"FTA", u"FDF", u"AAD", u"AFT", u"FAT", u"FFD", u"AAA", u"AFF", u"FAF", u"FFA",
};
constexpr std::array<std::u16string_view, 30> kEvenTriplets = {
    u"TDD", u"DTD", u"DDT", u"TTF", u"TDA", u"DTA", u"DDF", u"TAD", u"TFT", u"DAT",
    u"DFD", u"TAA", u"TFF", u"DAF", u"DFA", u"ATD", u"ADT", u"FTT", u"FDD", u"ATA",
    u"ADF", u"FTF", u"FDA", u"AAT", u"AFD", u"FAD", u"FFT", u"AAF", u"AFA", u"FAA",
};

char16_t ElementOf(char16_t Bar, bool Flipped) {
    switch (Bar) {
    case u'F':
        return element::ModuleBar;
    case u'A':
        return Flipped ? element::Descender : element::Ascender;
    case u'D':
        return Flipped ? element::Ascender : element::Descender;
    default:
        return element::Tracker;
    }
}

// The fields of a valid text as numbers; nothing for any other.
struct TFields {
    const TLayout* Layout = nullptr;
    uint32_t Format = 0, Version = 0, Class = 0;
    uint64_t SupplyChain = 0, Item = 0, Destination = 0;
};

std::optional<TFields> Parse(const String& Barcode) {
    if (Barcode.size() < kMinLength || Barcode.size() > kTypeL.Length) return std::nullopt;
    TFields Fields;
    Fields.Layout = &LayoutOf(Barcode.size());
    const TLayout& Layout = *Fields.Layout;
    const size_t Start = DestinationStart(Layout);
    if (Barcode.size() < Start) return std::nullopt;
    const int32_t Format = FormatValue(Barcode[0]), Version = VersionValue(Barcode[1]),
                  Class = ClassValue(Barcode[2]);
    if (Format < 0 || Version < 0 || Class < 0) return std::nullopt;
    for (size_t i = 3; i < Start; ++i)
        if (!IsDigit(Barcode[i])) return std::nullopt;
    const auto Destination = DestinationValue(PaddedDestination(Barcode.substr(Start)));
    if (!Destination) return std::nullopt;
    Fields.Format = uint32_t(Format);
    Fields.Version = uint32_t(Version);
    Fields.Class = uint32_t(Class);
    Fields.SupplyChain = Digits(Barcode, 3, Layout.SupplyChainDigits);
    Fields.Item = Digits(Barcode, 3 + Layout.SupplyChainDigits, kItemDigits);
    Fields.Destination = *Destination;
    return Fields;
}

} // namespace

TBarcode1D_Mailmark::TBarcode1D_Mailmark(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_Mailmark::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
                                      {PublishBarcode(), PublishTextCSpacing()});
    return Table;
}

bool TBarcode1D_Mailmark::CheckLength(const String& Barcode, bool) {
    if (Barcode.size() < kMinLength || Barcode.size() > kTypeL.Length) return false;
    // A postcode cut short is a length fault; a wrong character in it is the character's.
    const size_t Start = DestinationStart(LayoutOf(Barcode.size()));
    if (Barcode.size() < Start) return false;
    const String Typed = Barcode.substr(Start);
    return LongestMatch(PaddedDestination(Typed)) == kDestinationLength ||
           LongestMatch(PaddedDestination(Typed)) < Typed.size();
}

String TBarcode1D_Mailmark::LengthRule() {
    return u"22 characters for barcode C or 26 for barcode L, the postcode's trailing spaces "
           u"may be left out";
}

bool TBarcode1D_Mailmark::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> Found = CharAt(Barcode, Index);
    if (!Found) return false;
    const size_t i = size_t(Index - 1);
    const char16_t c = *Found;
    const TLayout& Layout = LayoutOf(Barcode.size());
    const size_t Start = DestinationStart(Layout);
    if (i == 0) return FormatValue(c) >= 0;
    if (i == 1) return VersionValue(c) >= 0;
    if (i == 2) return ClassValue(c) >= 0;
    if (i < Start) return IsDigit(c);
    // A postcode character is valid while the postcode up to it still fits some form.
    return LongestMatch(PaddedDestination(Barcode.substr(Start))) > i - Start;
}

String TBarcode1D_Mailmark::InvalidCharReason(int32_t Index) {
    const String& Barcode = FBarcode.Barcode;
    if (Index < 1 || size_t(Index) > Barcode.size()) return String();
    const size_t i = size_t(Index - 1);
    const TLayout& Layout = LayoutOf(Barcode.size());
    const size_t Start = DestinationStart(Layout);
    if (i == 0) return u"format 0 to 4";
    if (i == 1) return u"version ID 1 to 4";
    if (i == 2) return u"class 0 to 9 or A to E";
    if (i < 3 + Layout.SupplyChainDigits) return u"supply chain ID: digits only";
    if (i < Start) return u"item ID: digits only";
    // What the forms whose beginning the postcode matches take at this place.
    const String Destination = PaddedDestination(Barcode.substr(Start));
    const size_t At = i - Start;
    bool Letter = false, Inward = false, Digit = false, Space = false;
    for (std::u16string_view Form : kForms) {
        if (MatchedForm(Form, Destination) < At) continue;
        Letter |= Form[At] == u'A';
        Inward |= Form[At] == u'L';
        Digit |= Form[At] == u'N';
        Space |= Form[At] == u' ';
    }
    String Expected;
    auto add = [&Expected](const char16_t* Words) {
        if (!Expected.empty()) Expected += u" or ";
        Expected += Words;
    };
    if (Letter)
        add(u"a letter");
    else if (Inward)
        add(u"a letter other than C, I, K, M, O or V");
    if (Digit) add(u"a digit");
    if (Space) add(u"a space");
    if (Expected.empty()) return u"not a postcode with its delivery point suffix";
    return u"postcode: " + Expected + u" expected";
}

String TBarcode1D_Mailmark::Encode(const String& Barcode, bool, String& FullEncoded) {
    FullEncoded.clear();
    const auto Fields = Parse(Barcode);
    if (!Fields) return {}; // only validated text arrives here
    const TLayout& Layout = *Fields->Layout;
    const size_t Start = DestinationStart(Layout);
    for (size_t i = 0; i < Start; ++i)
        FullEncoded += Upper(Barcode[i]);
    FullEncoded += PaddedDestination(Barcode.substr(Start));

    TNumber Number;
    Number.MultiplyAdd(1, Fields->Destination);
    Number.MultiplyAdd(100000000, Fields->Item);
    Number.MultiplyAdd(Layout.SupplyChainRadix, Fields->SupplyChain);
    Number.MultiplyAdd(15, Fields->Class);
    Number.MultiplyAdd(5, Fields->Format);
    Number.MultiplyAdd(4, Fields->Version);

    const size_t DataSymbols = Layout.Base30Symbols + Layout.Base32Symbols;
    std::vector<uint8_t> Symbols(DataSymbols);
    for (size_t k = DataSymbols; k-- > 0;)
        Symbols[k] = uint8_t(Number.DivideBy(k < Layout.Base30Symbols ? 30 : 32));
    for (uint8_t Check : CheckSymbols(Symbols, Layout.CheckSymbols))
        Symbols.push_back(Check);

    String Bars(Layout.Length * 3, element::Tracker);
    for (size_t k = 0; k < Symbols.size(); ++k) {
        const std::u16string_view Triplet =
            k < Layout.Base30Symbols ? kEvenTriplets[Symbols[k] % 30] : kOddTriplets[Symbols[k] % 32];
        const size_t Position = Layout.Positions[k];
        for (size_t b = 0; b < 3; ++b)
            Bars[Position * 3 + b] = ElementOf(Triplet[b], Position % 2 == 1);
    }
    String Pattern;
    for (char16_t Bar : Bars) {
        if (!Pattern.empty()) Pattern += element::NarrowSpace;
        Pattern += Bar;
    }
    return Pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Mailmark);

} // namespace stavora
