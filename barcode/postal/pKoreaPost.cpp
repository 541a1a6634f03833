/*
 * Checks Korea Post text, works out or verifies its modulo-10 check digit and turns the seven
 * digits into a module string. CheckLength, IsValidChar and FindInvalidChar gate the text before
 * Encode runs. Encode settles the seven digits in FullEncoded, zero-filling and adding the check
 * digit when asked, then appends each digit's field in reverse order, with the check digit last.
 */
#include "barcode/postal/pKoreaPost.h"

#include "barcode/core/pCommon1D.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

constexpr size_t kDigits = 6;

// The modules of each digit, '1' a bar and '0' a space; every field ends in three spaces.
constexpr std::array<std::u16string_view, 10> kFields = {
    u"100010001000000000001000", // 0
    u"00000001000100010001000",  // 1
    u"000010000000100010001000", // 2
    u"100000000000100010001000", // 3
    u"000010001000000010001000", // 4
    u"100000001000000010001000", // 5
    u"100010000000000010001000", // 6
    u"000010001000100000001000", // 7
    u"100000001000100000001000", // 8
    u"100010000000100000001000", // 9
};

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

TBarcode1D_KoreaPost::TBarcode1D_KoreaPost(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_KoreaPost::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
                                      {PublishBarcode(), PublishAutoCheckDigit(), PublishTextCSpacing()});
    return Table;
}

bool TBarcode1D_KoreaPost::IsValidChar(const String& Barcode, int32_t Index, bool) {
    return IsDigitAt(Barcode, Index);
}

// The digit that brings the sum of all seven to a multiple of ten.
String TBarcode1D_KoreaPost::AddCheckDigit(const String& Barcode) {
    int32_t sum = 0;
    for (char16_t c : Barcode)
        if (IsDigit(c)) sum += c - u'0';
    // Example: "123456" sums to 21, so (10 - 1) % 10 gives 9 and "1234569"; a sum of 20 gives (10
    // - 0) % 10 = 0.
    return Barcode + char16_t(u'0' + (10 - sum % 10) % 10);
}

bool TBarcode1D_KoreaPost::CheckLength(const String& Barcode, bool AutoCheckDigit) {
    // Without AutoCheckDigit the typed check digit is taken as is, so all seven digits must be
    // present.
    if (!AutoCheckDigit) return Barcode.size() == kDigits + 1;
    return !Barcode.empty() && Barcode.size() <= kDigits + 1;
}

char16_t TBarcode1D_KoreaPost::ExpectedCheckDigit(const String& Barcode) {
    // Shorter texts get their check digit from Encode, so there is nothing to compare against.
    if (Barcode.size() != kDigits + 1) return 0;
    for (char16_t c : Barcode)
        if (!IsDigit(c)) return 0;
    return AddCheckDigit(Barcode.substr(0, kDigits)).back();
}

int32_t TBarcode1D_KoreaPost::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    // Character faults found by the base come first; the check digit is only compared once every
    // character is a digit.
    if (const int32_t index = TBarcode1D::FindInvalidChar(BarcodeText, AutoCheckDigit); index != 0)
        return index;
    if (!AutoCheckDigit) return 0;
    const char16_t expected = ExpectedCheckDigit(BarcodeText.Barcode);
    // Index is 1-based, so kDigits + 1 points at the seventh character, the check digit.
    if (expected != 0 && BarcodeText.Barcode.back() != expected) return int32_t(kDigits + 1);
    return 0;
}

String TBarcode1D_KoreaPost::InvalidCharReason(int32_t Index) {
    const char16_t expected = FAutoCheckDigit ? ExpectedCheckDigit(FBarcode.Barcode) : char16_t(0);
    // Only the check-digit position gets a reason of its own; other indexes fall back to the
    // base's message.
    if (expected == 0 || size_t(Index) != kDigits + 1) return String();
    return u"check digit " + String(1, expected) + u" expected";
}

String TBarcode1D_KoreaPost::LengthRule() {
    return FAutoCheckDigit ? u"1 to 7 digits" : u"7 digits";
}

String TBarcode1D_KoreaPost::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    // Three cases: taken as typed, seven digits already verified, or one to six digits such as
    // "1234" becoming "001234" plus check 0, so "0012340".
    if (!AutoCheckDigit)
        FullEncoded = Barcode;
    else if (Barcode.size() > kDigits) // seven digits whose check digit has passed
        FullEncoded = Barcode;
    else
        FullEncoded = AddCheckDigit(PadLeft(uint8_t(kDigits), Barcode, u'0'));
    String pattern;
    auto append = [&pattern](char16_t Digit) {
        if (!IsDigit(Digit)) return; // only validated text arrives here
        for (char16_t module : kFields[Digit - u'0'])
            pattern += module == u'1' ? u'5' : u'0';
    };
    // The postal code from its last digit back to its first, then the check digit.
    if (FullEncoded.empty()) return pattern;
    // Emits indexes size-2 down to 0, here 5 to 0, leaving out the check digit for the line after.
    for (size_t i = FullEncoded.size() - 1; i-- > 0;)
        append(FullEncoded[i]);
    append(FullEncoded.back());
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_KoreaPost);

} // namespace stavora
