#include "barcode/linear/pPlessey.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

constexpr std::u16string_view kHexDigits = u"0123456789ABCDEF";

// Elements of the symbols of the intermediate string: '0' and '1' are the data bits,
// '2'..'6' only occur in the start and trailer groups.
constexpr std::array<std::u16string_view, 7> kElements = {
    u"53", // 0 bit: narrow bar, wide space
    u"71", // 1 bit: wide bar, narrow space
    u"58", // 2
    u"35", // 3
    u"17", // 4
    u"7",  // 5
    u"6",  // 6
};

constexpr std::string_view kStart = "1101";
constexpr std::string_view kTrailerOneWay = "15";
constexpr std::string_view kTrailerBidirectional = "23344";
constexpr std::string_view kTrailerUK = "63344";

// x^8 + x^7 + x^6 + x^5 + x^3 + 1 without its x^8 term.
constexpr uint8_t kCrcPolynomial = 0xE9;

int32_t HexValue(char16_t Char) {
    const auto pos = kHexDigits.find(Char);
    return pos == std::u16string_view::npos ? -1 : int32_t(pos);
}

// The data bits of a text, four per digit, least significant first.
std::string DataBits(const String& Text) {
    std::string bits;
    for (char16_t c : Text) {
        const int32_t value = HexValue(c);
        if (value < 0) continue; // validated before; never invent bits for it
        for (int32_t bit = 0; bit < 4; ++bit)
            bits += (value >> bit) & 1 ? '1' : '0';
    }
    return bits;
}

uint8_t Crc8(const std::string& Bits) {
    uint8_t reg = 0;
    auto shiftIn = [&reg](bool Bit) {
        const bool carry = reg & 0x80;
        reg = uint8_t((reg << 1) | (Bit ? 1 : 0));
        if (carry) reg ^= kCrcPolynomial;
    };
    for (char b : Bits)
        shiftIn(b == '1');
    for (int32_t i = 0; i < 8; ++i)
        shiftIn(false);
    return reg;
}

// The digit whose bits, least significant first, are the four given remainder bits.
char16_t NibbleDigit(uint8_t Remainder, int32_t HighBit) {
    int32_t value = 0;
    for (int32_t i = 0; i < 4; ++i)
        value |= ((Remainder >> (HighBit - i)) & 1) << i;
    return kHexDigits[value];
}

} // namespace

TBarcode1D_Plessey::TBarcode1D_Plessey(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_Plessey::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {
            PublishBarcode(),
            PublishRatio(),
            PublishAutoCheckDigit(),
            PublishTextCSpacing(),
            PublishTextHSpacing(),
            BooleanProperty("Bidirectional", &TBarcode1D_Plessey::Bidirectional,
                            &TBarcode1D_Plessey::SetBidirectional),
            BooleanProperty("UKMode", &TBarcode1D_Plessey::UKMode, &TBarcode1D_Plessey::SetUKMode),
        });
    return Table;
}

void TBarcode1D_Plessey::AssignTo(TComponent* Dest) const {
    if (auto* dest = dynamic_cast<TBarcode1D_Plessey*>(Dest)) {
        dest->FBidirectional = FBidirectional;
        dest->FUKMode = FUKMode;
    }
    TBarcode1D::AssignTo(Dest);
}

void TBarcode1D_Plessey::SetBidirectional(bool Value) {
    SetAndAnnounce(FBidirectional, Value);
}

void TBarcode1D_Plessey::SetUKMode(bool Value) {
    SetAndAnnounce(FUKMode, Value);
}

bool TBarcode1D_Plessey::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> ch = CharAt(Barcode, Index);
    return ch && HexValue(*ch) >= 0;
}

String TBarcode1D_Plessey::AddCheckDigit(const String& Barcode) {
    const uint8_t remainder = Crc8(DataBits(Barcode));
    return Barcode + NibbleDigit(remainder, 7) + NibbleDigit(remainder, 3);
}

String TBarcode1D_Plessey::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    FullEncoded = AutoCheckDigit ? AddCheckDigit(Barcode) : Barcode;
    std::string symbols(kStart);
    symbols += DataBits(FullEncoded);
    symbols += !FBidirectional ? kTrailerOneWay : FUKMode ? kTrailerUK : kTrailerBidirectional;
    String pattern;
    for (char s : symbols)
        pattern += kElements[s - '0'];
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Plessey);

} // namespace stavora
