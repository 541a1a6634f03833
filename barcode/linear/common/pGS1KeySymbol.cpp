/*
 * Validates a typed GS1 key and encodes it as GS1-128. CheckLength and IsValidChar accept the
 * digits, and FindInvalidChar rejects a full key whose last digit is not its GS1 check digit.
 * InvalidCharReason then names the expected digit. TextToData completes the key with Key and
 * passes "(identifier)key" to the EAN-128 encoder.
 */
#include "barcode/linear/common/pGS1KeySymbol.h"

#include "barcode/core/pCheck.h"

#include <string>

namespace stavora {

TBarcode1D_GS1Key::TBarcode1D_GS1Key(TComponent* AOwner) : TBarcode1D_EAN128(AOwner) {
    FDisplayText = dtFullEncoded;
}

const TPropertyTable& TBarcode1D_GS1Key::ClassProperties() {
    // The table is built on TBarcode1D's table, not the EAN-128 one, so only these settings are
    // published on top of the common ones.
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
                                      {PublishBarcode(), PublishRatio(), PublishAutoCheckDigit(),
                                       PublishTextCSpacing(), PublishTextHSpacing()});
    return Table;
}

bool TBarcode1D_GS1Key::CheckLength(const String& Barcode, bool AutoCheckDigit) {
    if (Barcode.empty()) return false;
    // With KeyLength 14, AutoCheckDigit accepts 1 to 14 digits. Without it, exactly 14 are needed,
    // and empty text always fails.
    return AutoCheckDigit ? Barcode.size() <= KeyLength() : Barcode.size() == KeyLength();
}

bool TBarcode1D_GS1Key::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    return IsDigitAt(Barcode, Index);
}

String TBarcode1D_GS1Key::Key(const String& Barcode) const {
    // A full-length key is taken as typed, because FindInvalidChar has already checked its check
    // digit. Shorter text is padded to one digit fewer and then gets its check digit, so "123"
    // with KeyLength 14 becomes "0000000000123" followed by the check digit.
    if (Barcode.size() >= KeyLength()) return Barcode.substr(0, KeyLength());
    const String digits = PadLeft(uint8_t(KeyLength() - 1), Barcode, u'0');
    return digits + CheckDigitGS1(digits);
}

int32_t TBarcode1D_GS1Key::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    if (const int32_t index = TBarcode1D::FindInvalidChar(BarcodeText, AutoCheckDigit); index != 0)
        return index;
    const String& barcode = BarcodeText.Barcode;
    // A wrong check digit is reported at index KeyLength(). InvalidCharReason looks for exactly
    // this index.
    if (barcode.size() == KeyLength() && barcode.back() != CheckDigitGS1(barcode.substr(0, KeyLength() - 1)))
        return int32_t(KeyLength());
    return 0;
}

String TBarcode1D_GS1Key::InvalidCharReason(int32_t Index) {
    const String& barcode = FBarcode.Barcode;
    // A reason is given only for the check-digit index on a full-length text made entirely of
    // digits. Any other case returns an empty string.
    if (size_t(Index) != KeyLength() || barcode.size() != KeyLength()) return String();
    for (char16_t C : barcode)
        if (C < u'0' || C > u'9') return String();
    return u"check digit " + String(1, CheckDigitGS1(barcode.substr(0, KeyLength() - 1))) + u" expected";
}

String TBarcode1D_GS1Key::LengthRule() {
    const String full = Str(std::to_string(KeyLength()).c_str());
    if (!FAutoCheckDigit) return full + u" digits";
    return u"1 to " + Str(std::to_string(KeyLength() - 1).c_str()) + u" or " + full + u" digits";
}

AnsiString TBarcode1D_GS1Key::TextToData(const TBarcodeText& BarcodeText, String& FullEncoded) {
    // For example, with identifier "01" the text passed on is "(01)" followed by the full key.
    const TBarcodeText bracketed{BarcodeText.Encoding, u"(" + Identifier() + u")" + Key(BarcodeText.Barcode)};
    return TBarcode1D_EAN128::TextToData(bracketed, FullEncoded);
}

} // namespace stavora
