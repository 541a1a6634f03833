/*
 * Draws the Canada Post binary code. IsValidChar wants letters from the twenty-letter set at
 * positions 1, 3 and 5 and digits at 2, 4 and 6. PostalCodeValue packs the six characters into a
 * 28-bit number, and Encode writes it as bar or blank cells, each followed by a '1' gap, between a
 * parity-driven opening bar and a closing bar. The constructor sets this code's own default bar
 * colour.
 */
#include "barcode/postal/pCPCBin.h"

#include <array>
#include <bit>
#include <string_view>

namespace stavora {

namespace {

constexpr TColor kDefaultBarColor = 12636415; // $C0D0FF
constexpr size_t kLength = 6;
constexpr int32_t kBits = 28;

// Only these twenty letters occur in postal codes.
constexpr std::u16string_view kLetters = u"ABCEGHJKLMNPRSTVWXYZ";
constexpr std::array<uint8_t, 20> kLetterValues = {
    0x07, 0x0C, 0x0B, 0x0D, 0x09, 0x08, 0x06, 0x03, 0x02, 0x04, // A B C E G H J K L M
    0x16, 0x1C, 0x05, 0x0A, 0x14, 0x11, 0x18, 0x13, 0x0E, 0x1A, // N P R S T V W X Y Z
};
constexpr std::array<uint8_t, 10> kDigitValues = {0x0A, 0x02, 0x09, 0x03, 0x0B, 0x05, 0x06, 0x07, 0x0D, 0x0E};
// Nibbles of the X pairs, by digit div 3 and digit mod 3.
constexpr std::array<uint8_t, 3> kXValues = {0x01, 0x04, 0x0C};

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

int32_t LetterValue(char16_t c) {
    const auto pos = kLetters.find(c);
    return pos == std::u16string_view::npos ? -1 : kLetterValues[pos];
}

int32_t PairValue(char16_t Letter, char16_t Digit) {
    const int32_t lt = LetterValue(Letter);
    const int32_t d = Digit - u'0';
    const int32_t dv = kDigitValues[size_t(d)];
    // Plain case: the letter value goes in the high nibble and the digit value in the low. A with
    // 0 gives 0x7A, and V (0x11) gives 0x10 | digit value.
    if (lt < 0x10 || Letter == u'V') return ((lt << 4) & 0xF0) | dv;
    // X with digit d: the high nibble comes from d / 3 and the low from d % 3, so X4 gives 0x44;
    // X9 is 0x84.
    if (Letter == u'X') return d == 9 ? 0x84 : (kXValues[size_t(d / 3)] << 4) | kXValues[size_t(d % 3)];
    // Other five-bit letters keep their high nibble and the digit value joins it there: N (0x16)
    // with 1 gives 0x30.
    return ((lt & 0xF0) | (dv << 4)) & 0xFF;
}

} // namespace

TBarcode1D_CPCBin::TBarcode1D_CPCBin(TComponent* AOwner) : TBarcode1D(AOwner) {
    SetBarColor(kDefaultBarColor);
}

const TPropertyTable& TBarcode1D_CPCBin::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishRatio(), PublishTextCSpacing(), PublishTextHSpacing()});
    return Table;
}

bool TBarcode1D_CPCBin::CheckLength(const String& Barcode, bool) {
    return Barcode.size() == kLength;
}

bool TBarcode1D_CPCBin::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> found = CharAt(Barcode, Index);
    if (!found) return false;
    const char16_t c = *found;
    switch (Index) {
    case 1:
    case 3:
    case 5:
        return LetterValue(c) >= 0;
    case 2:
    case 4:
    case 6:
        return IsDigit(c);
    default:
        // Further positions pass here; CheckLength rejects texts that are not six long.
        return true;
    }
}

int32_t TBarcode1D_CPCBin::PostalCodeValue(const String& Barcode) {
    if (Barcode.size() < kLength) return -1;
    for (size_t i = 0; i < kLength; i += 2)
        if (LetterValue(Barcode[i]) < 0 || !IsDigit(Barcode[i + 1])) return -1;
    // Bits 20-27 hold the first pair, 12-16 the middle letter, 8-11 the middle digit and 0-7 the
    // last pair.
    return (PairValue(Barcode[0], Barcode[1]) << 20) | (LetterValue(Barcode[2]) << 12) |
           (kDigitValues[size_t(Barcode[3] - u'0')] << 8) | PairValue(Barcode[4], Barcode[5]);
}

String TBarcode1D_CPCBin::Encode(const String& Barcode, bool, String& FullEncoded) {
    FullEncoded = Barcode;
    const int32_t value = PostalCodeValue(Barcode);
    if (value < 0) return u""; // only a validated postal code has a number to draw
    String pattern;
    // With the closing bar this keeps the bar count odd: 13 one bits give 15 bars, and 12 give 13.
    if (std::popcount(uint32_t(value)) % 2 != 0) pattern += u"51"; // opening bar
    // Most significant bit first.
    for (int32_t bit = kBits - 1; bit >= 0; --bit) {
        pattern += (value >> bit) & 1 ? u'5' : u'0';
        pattern += u'1';
    }
    pattern += u'5'; // closing bar
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_CPCBin);

} // namespace stavora
