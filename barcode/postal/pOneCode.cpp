#include "barcode/postal/pOneCode.h"

#include "barcode/core/pUInt128.h"

#include <array>
#include <bit>

namespace stavora {

namespace {

constexpr size_t TrackingLength = 20;
constexpr size_t MaxLength = 31;
constexpr size_t BarCount = 65;

// Where each bar takes its descender and ascender from: (character A..J, bit).
struct TBarSource {
    char DescenderChar;
    uint8_t DescenderBit;
    char AscenderChar;
    uint8_t AscenderBit;
};

// clang-format off
constexpr std::array<TBarSource, BarCount> BarSources = {{
    {'H', 2, 'E', 3}, {'B', 10, 'A', 0}, {'J', 12, 'C', 8}, {'F', 5, 'G', 11}, {'I', 9, 'D', 1}, // 1-5
    {'A', 1, 'F', 12}, {'C', 5, 'B', 8}, {'E', 4, 'J', 11}, {'G', 3, 'I', 10}, {'D', 9, 'H', 6}, // 6-10
    {'F', 11, 'B', 4}, {'I', 5, 'C', 12}, {'J', 10, 'A', 2}, {'H', 1, 'G', 7}, {'D', 6, 'E', 9}, // 11-15
    {'A', 3, 'I', 6}, {'G', 4, 'C', 7}, {'B', 1, 'J', 9}, {'H', 10, 'F', 2}, {'E', 0, 'D', 8}, // 16-20
    {'G', 2, 'A', 4}, {'I', 11, 'B', 0}, {'J', 8, 'D', 12}, {'C', 6, 'H', 7}, {'F', 1, 'E', 10}, // 21-25
    {'B', 12, 'G', 9}, {'H', 3, 'I', 0}, {'F', 8, 'J', 7}, {'E', 6, 'C', 10}, {'D', 4, 'A', 5}, // 26-30
    {'I', 4, 'F', 7}, {'H', 11, 'B', 9}, {'G', 0, 'J', 6}, {'A', 6, 'E', 8}, {'C', 1, 'D', 2}, // 31-35
    {'F', 9, 'I', 12}, {'E', 11, 'G', 1}, {'J', 5, 'H', 4}, {'D', 3, 'B', 2}, {'A', 7, 'C', 0}, // 36-40
    {'B', 3, 'E', 1}, {'G', 10, 'D', 5}, {'I', 7, 'J', 4}, {'C', 11, 'F', 6}, {'A', 8, 'H', 12}, // 41-45
    {'E', 2, 'I', 1}, {'F', 10, 'D', 0}, {'J', 3, 'A', 9}, {'G', 5, 'C', 4}, {'H', 8, 'B', 7}, // 46-50
    {'F', 0, 'E', 5}, {'C', 3, 'A', 10}, {'G', 12, 'J', 2}, {'D', 11, 'B', 6}, {'I', 8, 'H', 9}, // 51-55
    {'F', 4, 'A', 11}, {'B', 5, 'C', 2}, {'J', 1, 'E', 12}, {'I', 3, 'G', 6}, {'H', 0, 'D', 7}, // 56-60
    {'E', 7, 'H', 5}, {'A', 12, 'B', 11}, {'C', 9, 'J', 0}, {'G', 8, 'F', 3}, {'D', 10, 'I', 2}, // 61-65
}};
// clang-format on

// Fills the table with every 13-bit character of BitsSet bits in the standard's order:
// a character and its bit reversal as a pair from the front, palindromes from the back.
TOneCodeCharacterTable BuildTable(int BitsSet, size_t Length) {
    TOneCodeCharacterTable table(Length);
    size_t lower = 0;
    size_t upper = Length - 1;
    for (uint32_t c = 0; c < 8192; ++c) {
        if (std::popcount(c) != BitsSet) continue;
        uint32_t r = 0;
        for (int bit = 0; bit < 13; ++bit)
            if (c & (1u << bit)) r |= 1u << (12 - bit);
        if (r < c) continue;
        if (r == c) {
            table[upper--] = uint16_t(c);
        } else {
            table[lower++] = uint16_t(c);
            table[lower++] = uint16_t(r);
        }
    }
    return table;
}

uint64_t DigitAt(const String& Text, size_t Index) {
    if (Index >= Text.size()) return 0;
    const char16_t c = Text[Index];
    return (c >= u'0' && c <= u'9') ? uint64_t(c - u'0') : 0;
}

// Pascal-style Copy: 1-based start, clipped to the text.
String Copy(const String& Text, size_t Start, size_t Count) {
    if (Start < 1 || Start > Text.size()) return String();
    return Text.substr(Start - 1, Count);
}

// The 11-bit CRC (generator 0x0F35) over the low 104 bits of the value, most significant
// byte first; the top two bits of the first byte are left out.
uint32_t FrameCheckSequence(const TUInt128& Value) {
    uint32_t fcs = 0x7FF;
    for (int byteIndex = 0; byteIndex < 13; ++byteIndex) {
        const int shift = 96 - 8 * byteIndex;
        const uint32_t byte = uint32_t((shift >= 64 ? Value.Hi >> (shift - 64) : Value.Lo >> shift) & 0xFF);
        uint32_t data = byteIndex == 0 ? byte << 5 : byte << 3;
        const int steps = byteIndex == 0 ? 6 : 8;
        for (int step = 0; step < steps; ++step) {
            fcs = ((fcs ^ data) & 0x400) ? (fcs << 1) ^ 0x0F35 : fcs << 1;
            fcs &= 0x7FF;
            data <<= 1;
        }
    }
    return fcs;
}

} // namespace

TBarcode1D_OneCode::TBarcode1D_OneCode(TComponent* AOwner)
    : TBarcode1D(AOwner), FFiveOfThirteen(BuildTable(5, 1287)), FTwoOfThirteen(BuildTable(2, 78)) {}

const TPropertyTable& TBarcode1D_OneCode::ClassProperties() {
    using C = TBarcode1D_OneCode;
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {
            StringProperty<C, String>("Tracking", &C::Tracking, &C::SetTracking),
            StringProperty<C, String>("Routing", &C::Routing, &C::SetRouting),
            EnumProperty<C, TOneCodeSplitTextMode>("SplitText", {"stmNone", "stmMID6SN9", "stmMID9SN6"},
                                                   &C::SplitText, &C::SetSplitText),
            PublishTextCSpacing(),
        });
    return Table;
}

void TBarcode1D_OneCode::AssignTo(TComponent* Dest) const {
    if (auto* D = dynamic_cast<TBarcode1D_OneCode*>(Dest)) D->FSplitText = FSplitText;
    TBarcode1D::AssignTo(Dest);
}

void TBarcode1D_OneCode::Assign(TComponent* Source) {
    AssignOwnKind<TBarcode1D_OneCode>(Source);
}

String TBarcode1D_OneCode::Tracking() const {
    return Barcode().substr(0, TrackingLength);
}

void TBarcode1D_OneCode::SetTracking(const String& Value) {
    if (Value == Tracking()) return;
    SetBarcode((Value + String(TrackingLength, u'0')).substr(0, TrackingLength) + Routing());
}

String TBarcode1D_OneCode::Routing() const {
    const String text = Barcode();
    return text.size() > TrackingLength ? text.substr(TrackingLength) : String();
}

void TBarcode1D_OneCode::SetRouting(const String& Value) {
    if (Value == Routing()) return;
    SetBarcode((Tracking() + String(TrackingLength, u'0')).substr(0, TrackingLength) + Value);
}

void TBarcode1D_OneCode::SetSplitText(TOneCodeSplitTextMode Value) {
    // Without a text the split changes nothing that is drawn.
    SetAndRedraw(FSplitText, Value, FDisplayText != dtNone);
}

String TBarcode1D_OneCode::SplitDisplayText(const String& Text, TOneCodeSplitTextMode Mode) {
    switch (Mode) {
    case stmMID6SN9:
        return Copy(Text, 1, 2) + u" " + Copy(Text, 3, 3) + u" " + Copy(Text, 6, 6) + u" " +
               Copy(Text, 12, 9) + u" " + Copy(Text, 21, Text.size());
    case stmMID9SN6:
        return Copy(Text, 1, 2) + u" " + Copy(Text, 3, 3) + u" " + Copy(Text, 6, 9) + u" " +
               Copy(Text, 15, 6) + u" " + Copy(Text, 21, Text.size());
    default:
        return Text;
    }
}

void TBarcode1D_OneCode::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                    TPoint& RightBottom, int32_t*& PDx) {
    if (Step == dtsPrepare) Parameters.Text = SplitDisplayText(Parameters.Text, FSplitText);
    TBarcode1D::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
}

bool TBarcode1D_OneCode::CheckLength(const String& Barcode, bool) {
    return Barcode.size() >= TrackingLength && Barcode.size() <= MaxLength;
}

bool TBarcode1D_OneCode::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> found = CharAt(Barcode, Index);
    if (!found) return false;
    const char16_t c = *found;
    switch (Index) {
    case 1:
        return c >= u'0' && c <= u'5';
    case 2:
        return c == u'0';
    case 3:
        return (c >= u'0' && c <= u'4') || c == u'7';
    default:
        return Index > int32_t(MaxLength) || (c >= u'0' && c <= u'9');
    }
}

namespace {

// The routing code as the text shows it: zero-padded to 5, 9 or 11 digits ("" stays "").
String PaddedRouting(const String& Route) {
    if (Route.empty()) return Route;
    const size_t width = Route.size() <= 5 ? 5 : Route.size() <= 9 ? 9 : 11;
    return Route.size() < width ? String(width - Route.size(), u'0') + Route : Route;
}

// The routing part of the binary data: the padded code's value plus the standard's offset
// for its length (1, 100000 + 1, 1000000000 + 100000 + 1), so that lengths never collide.
TUInt128 RoutingValue(const String& PaddedRoute) {
    const TUInt128 value = StrToUInt128(PaddedRoute.substr(0, 11));
    switch (PaddedRoute.size()) {
    case 5:
        return AddUInt128(value, TUInt128{0, 1});
    case 9:
        return AddUInt128(value, TUInt128{0, 100001});
    case 11:
        return AddUInt128(value, TUInt128{0, 1000100001});
    default:
        return TUInt128{};
    }
}

// The binary data: the routing value followed by the tracking digits, the second of which
// is base 5 and the others decimal.
TUInt128 BinaryData(const String& PaddedRoute, const String& Track) {
    TUInt128 value = RoutingValue(PaddedRoute);
    value = AddUInt128(MulUInt128By10(value), TUInt128{0, DigitAt(Track, 0)});
    value = AddUInt128(MulUInt128By5(value), TUInt128{0, DigitAt(Track, 1)});
    for (size_t i = 2; i < TrackingLength; ++i)
        value = AddUInt128(MulUInt128By10(value), TUInt128{0, DigitAt(Track, i)});
    return value;
}

using TCodewords = std::array<uint32_t, 10>;

// Codewords A..J: J in base 636 (doubled), B..I in base 1365, A what remains, with 659 added
// to A when the frame check sequence's top bit is set.
TCodewords Codewords(TUInt128 Value, uint32_t Fcs) {
    TCodewords result{};
    uint16_t remainder = 0;
    Value = DivModUInt128(Value, 636, remainder);
    result[9] = remainder;
    for (int i = 8; i >= 1; --i) {
        Value = DivModUInt128(Value, 1365, remainder);
        result[size_t(i)] = remainder;
    }
    result[0] = Value.Hi != 0 || Value.Lo > 0xFFFF ? 0xFFFF : uint32_t(Value.Lo);
    result[9] *= 2;
    if (Fcs & 0x400) result[0] += 659;
    return result;
}

// The 65 bars: each takes its descender and ascender from one bit of two characters.
String BarPattern(const TCodewords& Characters) {
    String pattern;
    pattern.reserve(2 * BarCount);
    for (const TBarSource& bar : BarSources) {
        const bool descender = Characters[size_t(bar.DescenderChar - 'A')] >> bar.DescenderBit & 1;
        const bool ascender = Characters[size_t(bar.AscenderChar - 'A')] >> bar.AscenderBit & 1;
        pattern += descender ? (ascender ? u'I' : u'L') : (ascender ? u'T' : u'H');
        pattern += u'0';
    }
    return pattern;
}

} // namespace

bool TBarcode1D_OneCode::CodewordsToCharacters(const TCodewords& Codewords, uint32_t Fcs,
                                               TCodewords& Characters) const {
    // Only a text that breaks the position rules can leave more in A than the tables hold.
    if (Codewords[0] >= FFiveOfThirteen.size() + FTwoOfThirteen.size()) return false;
    for (size_t i = 0; i < Characters.size(); ++i) {
        const uint32_t cw = Codewords[i];
        uint32_t c =
            cw < FFiveOfThirteen.size() ? FFiveOfThirteen[cw] : FTwoOfThirteen[cw - FFiveOfThirteen.size()];
        if (Fcs & (1u << i)) c = ~c & 0x1FFF;
        Characters[i] = c;
    }
    return true;
}

String TBarcode1D_OneCode::Encode(const String& Barcode, bool, String& FullEncoded) {
    const String track = (Barcode + String(TrackingLength, u'0')).substr(0, TrackingLength);
    const String route =
        PaddedRouting(Barcode.size() > TrackingLength ? Barcode.substr(TrackingLength) : String());
    const TUInt128 data = BinaryData(route, track);
    const uint32_t fcs = FrameCheckSequence(data);
    TCodewords characters{};
    if (!CodewordsToCharacters(Codewords(data, fcs), fcs, characters)) {
        FullEncoded = Barcode;
        return String();
    }
    FullEncoded = track + route;
    return BarPattern(characters);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_OneCode);

} // namespace stavora
