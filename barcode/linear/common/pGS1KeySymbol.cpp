#include "barcode/linear/common/pGS1KeySymbol.h"

#include "barcode/core/pCheck.h"

#include <string>

namespace stavora {

TBarcode1D_GS1Key::TBarcode1D_GS1Key(TComponent* AOwner) : TBarcode1D_EAN128(AOwner) {
    FDisplayText = dtFullEncoded;
}

const TPropertyTable& TBarcode1D_GS1Key::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
                                      {PublishBarcode(), PublishRatio(), PublishAutoCheckDigit(),
                                       PublishTextCSpacing(), PublishTextHSpacing()});
    return Table;
}

bool TBarcode1D_GS1Key::CheckLength(const String& Barcode, bool AutoCheckDigit) {
    if (Barcode.empty()) return false;
    return AutoCheckDigit ? Barcode.size() <= KeyLength() : Barcode.size() == KeyLength();
}

bool TBarcode1D_GS1Key::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    return IsDigitAt(Barcode, Index);
}

String TBarcode1D_GS1Key::Key(const String& Barcode) const {
    if (Barcode.size() >= KeyLength()) return Barcode.substr(0, KeyLength());
    const String Digits = PadLeft(uint8_t(KeyLength() - 1), Barcode, u'0');
    return Digits + CheckDigitGS1(Digits);
}

int32_t TBarcode1D_GS1Key::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    if (const int32_t Index = TBarcode1D::FindInvalidChar(BarcodeText, AutoCheckDigit); Index != 0)
        return Index;
    const String& Barcode = BarcodeText.Barcode;
    if (Barcode.size() == KeyLength() && Barcode.back() != CheckDigitGS1(Barcode.substr(0, KeyLength() - 1)))
        return int32_t(KeyLength());
    return 0;
}

String TBarcode1D_GS1Key::InvalidCharReason(int32_t Index) {
    const String& Barcode = FBarcode.Barcode;
    if (size_t(Index) != KeyLength() || Barcode.size() != KeyLength()) return String();
    for (char16_t C : Barcode)
        if (C < u'0' || C > u'9') return String();
    return u"check digit " + String(1, CheckDigitGS1(Barcode.substr(0, KeyLength() - 1))) + u" expected";
}

String TBarcode1D_GS1Key::LengthRule() {
    const String Full = Str(std::to_string(KeyLength()).c_str());
    if (!FAutoCheckDigit) return Full + u" digits";
    return u"1 to " + Str(std::to_string(KeyLength() - 1).c_str()) + u" or " + Full + u" digits";
}

AnsiString TBarcode1D_GS1Key::TextToData(const TBarcodeText& BarcodeText, String& FullEncoded) {
    const TBarcodeText Bracketed{BarcodeText.Encoding, u"(" + Identifier() + u")" + Key(BarcodeText.Barcode)};
    return TBarcode1D_EAN128::TextToData(Bracketed, FullEncoded);
}

} // namespace stavora
