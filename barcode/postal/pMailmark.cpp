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
        const size_t found = kInwardLetters.find(c);
        return found == std::u16string_view::npos ? -1 : int32_t(found);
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
    String destination;
    for (char16_t c : Typed)
        destination += Upper(c);
    if (destination.size() < kDestinationLength) destination.resize(kDestinationLength, u' ');
    return destination;
}

// How many characters of the padded destination agree with some form; nine for a valid one.
size_t LongestMatch(const String& Destination) {
    size_t longest = MatchedAbroad(Destination);
    for (std::u16string_view form : kForms)
        longest = std::max(longest, MatchedForm(form, Destination));
    return longest;
}

// The value every destination has its own of: 0 abroad, then each form's values in turn.
std::optional<uint64_t> DestinationValue(const String& Destination) {
    if (MatchedAbroad(Destination) == kDestinationLength) return 0;
    uint64_t offset = 1;
    for (std::u16string_view form : kForms) {
        uint64_t value = 0, size = 1;
        for (size_t i = 0; i < form.size(); ++i) {
            value = value * RadixOf(form[i]) + uint64_t(std::max(ValueIn(form[i], Destination[i]), 0));
            size *= RadixOf(form[i]);
        }
        if (MatchedForm(form, Destination) == kDestinationLength) return offset + value;
        offset += size;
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
        uint64_t carry = Addend;
        for (uint32_t& limb : Limbs) {
            const uint64_t product = uint64_t(limb) * Factor + carry;
            limb = uint32_t(product);
            carry = product >> 32;
        }
    }

    uint32_t DivideBy(uint32_t Divisor) {
        uint64_t remainder = 0;
        for (auto it = Limbs.rbegin(); it != Limbs.rend(); ++it) {
            const uint64_t part = (remainder << 32) | *it;
            *it = uint32_t(part / Divisor);
            remainder = part % Divisor;
        }
        return uint32_t(remainder);
    }
};

uint64_t Digits(const String& Text, size_t Start, size_t Count) {
    uint64_t value = 0;
    for (size_t i = Start; i < Start + Count; ++i)
        value = value * 10 + uint64_t(Text[i] - u'0');
    return value;
}

// ---- Reed-Solomon over GF(32), x^5 + x^2 + 1, generator roots 2^1 .. 2^Count ----

uint8_t GfMultiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a = uint8_t(a << 1);
        if (a & 32) a ^= 0x25;
    }
    return product;
}

// The check symbols of Data (first symbol the highest power), highest power first.
std::vector<uint8_t> CheckSymbols(const std::vector<uint8_t>& Data, size_t Count) {
    std::vector<uint8_t> generator = {1}; // highest power first
    uint8_t root = 1;
    for (size_t r = 0; r < Count; ++r) {
        root = GfMultiply(root, 2);
        generator.push_back(0);
        for (size_t k = generator.size() - 1; k > 0; --k)
            generator[k] ^= GfMultiply(generator[k - 1], root);
    }
    std::vector<uint8_t> remainder(Count, 0);
    for (uint8_t symbol : Data) {
        const uint8_t factor = symbol ^ remainder[0];
        remainder.erase(remainder.begin());
        remainder.push_back(0);
        for (size_t k = 0; k < Count; ++k)
            remainder[k] ^= GfMultiply(factor, generator[k + 1]);
    }
    return remainder;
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
    TFields fields;
    fields.Layout = &LayoutOf(Barcode.size());
    const TLayout& layout = *fields.Layout;
    const size_t start = DestinationStart(layout);
    if (Barcode.size() < start) return std::nullopt;
    const int32_t format = FormatValue(Barcode[0]), version = VersionValue(Barcode[1]),
                  className = ClassValue(Barcode[2]);
    if (format < 0 || version < 0 || className < 0) return std::nullopt;
    for (size_t i = 3; i < start; ++i)
        if (!IsDigit(Barcode[i])) return std::nullopt;
    const auto destination = DestinationValue(PaddedDestination(Barcode.substr(start)));
    if (!destination) return std::nullopt;
    fields.Format = uint32_t(format);
    fields.Version = uint32_t(version);
    fields.Class = uint32_t(className);
    fields.SupplyChain = Digits(Barcode, 3, layout.SupplyChainDigits);
    fields.Item = Digits(Barcode, 3 + layout.SupplyChainDigits, kItemDigits);
    fields.Destination = *destination;
    return fields;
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
    const size_t start = DestinationStart(LayoutOf(Barcode.size()));
    if (Barcode.size() < start) return false;
    const String typed = Barcode.substr(start);
    return LongestMatch(PaddedDestination(typed)) == kDestinationLength ||
           LongestMatch(PaddedDestination(typed)) < typed.size();
}

String TBarcode1D_Mailmark::LengthRule() {
    return u"22 characters for barcode C or 26 for barcode L, the postcode's trailing spaces "
           u"may be left out";
}

bool TBarcode1D_Mailmark::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> found = CharAt(Barcode, Index);
    if (!found) return false;
    const size_t i = size_t(Index - 1);
    const char16_t c = *found;
    const TLayout& layout = LayoutOf(Barcode.size());
    const size_t start = DestinationStart(layout);
    if (i == 0) return FormatValue(c) >= 0;
    if (i == 1) return VersionValue(c) >= 0;
    if (i == 2) return ClassValue(c) >= 0;
    if (i < start) return IsDigit(c);
    // A postcode character is valid while the postcode up to it still fits some form.
    return LongestMatch(PaddedDestination(Barcode.substr(start))) > i - start;
}

String TBarcode1D_Mailmark::InvalidCharReason(int32_t Index) {
    const String& barcode = FBarcode.Barcode;
    if (Index < 1 || size_t(Index) > barcode.size()) return String();
    const size_t i = size_t(Index - 1);
    const TLayout& layout = LayoutOf(barcode.size());
    const size_t start = DestinationStart(layout);
    if (i == 0) return u"format 0 to 4";
    if (i == 1) return u"version ID 1 to 4";
    if (i == 2) return u"class 0 to 9 or A to E";
    if (i < 3 + layout.SupplyChainDigits) return u"supply chain ID: digits only";
    if (i < start) return u"item ID: digits only";
    // What the forms whose beginning the postcode matches take at this place.
    const String destination = PaddedDestination(barcode.substr(start));
    const size_t at = i - start;
    bool letter = false, inward = false, digit = false, space = false;
    for (std::u16string_view form : kForms) {
        if (MatchedForm(form, destination) < at) continue;
        letter |= form[at] == u'A';
        inward |= form[at] == u'L';
        digit |= form[at] == u'N';
        space |= form[at] == u' ';
    }
    String expected;
    auto add = [&expected](const char16_t* Words) {
        if (!expected.empty()) expected += u" or ";
        expected += Words;
    };
    if (letter)
        add(u"a letter");
    else if (inward)
        add(u"a letter other than C, I, K, M, O or V");
    if (digit) add(u"a digit");
    if (space) add(u"a space");
    if (expected.empty()) return u"not a postcode with its delivery point suffix";
    return u"postcode: " + expected + u" expected";
}

String TBarcode1D_Mailmark::Encode(const String& Barcode, bool, String& FullEncoded) {
    FullEncoded.clear();
    const auto fields = Parse(Barcode);
    if (!fields) return {}; // only validated text arrives here
    const TLayout& layout = *fields->Layout;
    const size_t start = DestinationStart(layout);
    for (size_t i = 0; i < start; ++i)
        FullEncoded += Upper(Barcode[i]);
    FullEncoded += PaddedDestination(Barcode.substr(start));

    TNumber number;
    number.MultiplyAdd(1, fields->Destination);
    number.MultiplyAdd(100000000, fields->Item);
    number.MultiplyAdd(layout.SupplyChainRadix, fields->SupplyChain);
    number.MultiplyAdd(15, fields->Class);
    number.MultiplyAdd(5, fields->Format);
    number.MultiplyAdd(4, fields->Version);

    const size_t dataSymbols = layout.Base30Symbols + layout.Base32Symbols;
    std::vector<uint8_t> symbols(dataSymbols);
    for (size_t k = dataSymbols; k-- > 0;)
        symbols[k] = uint8_t(number.DivideBy(k < layout.Base30Symbols ? 30 : 32));
    for (uint8_t check : CheckSymbols(symbols, layout.CheckSymbols))
        symbols.push_back(check);

    String bars(layout.Length * 3, element::Tracker);
    for (size_t k = 0; k < symbols.size(); ++k) {
        const std::u16string_view triplet =
            k < layout.Base30Symbols ? kEvenTriplets[symbols[k] % 30] : kOddTriplets[symbols[k] % 32];
        const size_t position = layout.Positions[k];
        for (size_t b = 0; b < 3; ++b)
            bars[position * 3 + b] = ElementOf(triplet[b], position % 2 == 1);
    }
    String pattern;
    for (char16_t bar : bars) {
        if (!pattern.empty()) pattern += element::NarrowSpace;
        pattern += bar;
    }
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Mailmark);

} // namespace stavora
