/*
 * Encodes vehicle identification numbers in Code 39 without a Code 39 check character. A number is
 * exactly 17 digits and capitals, with I, O and Q excluded. FindInvalidChar first runs the base
 * per-character scan. For numbers starting with 1 to 5, it then compares position 9 with the
 * weighted modulo-11 digit from CheckDigit. InvalidCharReason explains a reported position using
 * the same helpers. The property table starts from TBarcode1D's, not Code 39's, and adds back only
 * ShowGuards and InterGap of the Code 39 settings.
 */
#include "barcode/linear/pVIN.h"

#include <array>

namespace stavora {

namespace {

// Letter values A..Z for the check digit; I, O and Q (0 here) are not used.
constexpr std::array<int32_t, 26> LetterValues = {1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 3, 4,
                                                  5, 0, 7, 0, 9, 2, 3, 4, 5, 6, 7, 8, 9};
// Position 9 has weight 0, so the check digit already in the number does not affect its own
// computation.
constexpr std::array<int32_t, 17> Weights = {8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2};

bool IsVinChar(char16_t C) {
    if (C >= u'0' && C <= u'9') return true;
    return C >= u'A' && C <= u'Z' && C != u'I' && C != u'O' && C != u'Q';
}

} // namespace

TBarcode1D_VIN::TBarcode1D_VIN(TComponent* AOwner) : TBarcode1D_Code39(AOwner) {}

const TPropertyTable& TBarcode1D_VIN::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {
            BooleanProperty("ShowGuards", &TBarcode1D_Code39::ShowGuards, &TBarcode1D_Code39::SetShowGuards),
            BooleanProperty("InterGap", &TBarcode1D_Code39::InterGap, &TBarcode1D_Code39::SetInterGap),
            PublishBarcode(),
            PublishRatio(),
            PublishTextCSpacing(),
            PublishTextHSpacing(),
        });
    return Table;
}

char16_t TBarcode1D_VIN::CheckDigit(const String& Vin) {
    // 0 signals an unusable number, both for a wrong length and, below, for a character a VIN
    // cannot hold.
    if (Vin.size() != Length) return 0;
    int32_t sum = 0;
    for (size_t i = 0; i < Length; ++i) {
        const char16_t C = Vin[i];
        if (!IsVinChar(C)) return 0;
        // Letters map through LetterValues by their offset from 'A'; digits count as themselves.
        const int32_t value = C <= u'9' ? C - u'0' : LetterValues[size_t(C - u'A')];
        sum += value * Weights[i];
    }
    // A remainder of 10 is written as 'X', since it has no single digit.
    const int32_t remainder = sum % 11;
    return remainder == 10 ? u'X' : char16_t(u'0' + remainder);
}

bool TBarcode1D_VIN::HasCheckDigit(const String& Vin) {
    return !Vin.empty() && Vin[0] >= u'1' && Vin[0] <= u'5';
}

bool TBarcode1D_VIN::CheckLength(const String& Barcode, bool /*AutoCheckDigit*/) {
    return Barcode.size() == Length;
}

bool TBarcode1D_VIN::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    const std::optional<char16_t> ch = CharAt(Barcode, Index);
    return ch && IsVinChar(*ch);
}

int32_t TBarcode1D_VIN::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    if (const int32_t index = TBarcode1D::FindInvalidChar(BarcodeText, AutoCheckDigit); index != 0)
        return index;
    const String& vin = BarcodeText.Barcode;
    // CheckPosition counts from 1, so the compared character is vin[8], and 9 is reported as the
    // invalid position.
    if (HasCheckDigit(vin) && vin[CheckPosition - 1] != CheckDigit(vin)) return CheckPosition;
    return 0;
}

String TBarcode1D_VIN::InvalidCharReason(int32_t Index) {
    const String& vin = FBarcode.Barcode;
    // Index counts from 1; positions outside the stored number get no reason.
    if (Index < 1 || size_t(Index) > vin.size()) return String();
    const char16_t C = vin[size_t(Index) - 1];
    if (C == u'I' || C == u'O' || C == u'Q') return u"a VIN has no I, O or Q";
    if (Index == CheckPosition && IsVinChar(C) && HasCheckDigit(vin)) {
        const char16_t expected = CheckDigit(vin);
        // expected is 0 when some other character is not one a VIN has, and then no digit is
        // suggested.
        if (expected != 0) return u"check digit " + String(1, expected) + u" expected";
    }
    return String();
}

String TBarcode1D_VIN::LengthRule() {
    return u"17 characters";
}

String TBarcode1D_VIN::Encode(const String& Barcode, bool /*AutoCheckDigit*/, String& FullEncoded) {
    // The check digit is part of the number: Code 39 adds none of its own.
    FullEncoded = Barcode;
    return EncodeCharacters(FullEncoded);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_VIN);

} // namespace stavora
