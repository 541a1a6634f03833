#include "barcode/linear/pCode32.h"

#include <string_view>

namespace stavora {

namespace {

constexpr std::u16string_view Base32Alphabet = u"0123456789BCDFGHJKLMNPQRSTUVWXYZ";
constexpr int32_t Base32Digits = 6;

} // namespace

TBarcode1D_Code32::TBarcode1D_Code32(TComponent* AOwner) : TBarcode1D_Code39(AOwner) {
    FDisplayText = dtFullEncoded;
}

const TPropertyTable& TBarcode1D_Code32::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_Code39::ClassProperties(), {});
    return Table;
}

void TBarcode1D_Code32::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                   TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                   TPoint& RightBottom, int32_t*& PDx) {
    if (Step == dtsPrepare) Parameters.Text = u'A' + PadLeft(9, Parameters.Text, u'0');
    TBarcode1D_Code39::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
}

bool TBarcode1D_Code32::CheckLength(const String& Barcode, bool AutoCheckDigit) {
    return Barcode.size() <= (AutoCheckDigit ? 8u : 9u);
}

bool TBarcode1D_Code32::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    return IsDigitAt(Barcode, Index);
}

char16_t TBarcode1D_Code32::CheckDigit(const String& Digits) {
    int32_t sum = 0;
    for (size_t i = 0; i < Digits.size(); ++i) {
        int32_t value = Digits[i] - u'0';
        if (i % 2 == 1) {
            value *= 2;
            if (value > 9) value -= 9;
        }
        sum += value;
    }
    return char16_t(u'0' + sum % 10);
}

String TBarcode1D_Code32::ToBase32(const String& Digits) {
    uint64_t number = 0;
    for (char16_t ch : Digits)
        if (ch >= u'0' && ch <= u'9') number = number * 10 + (ch - u'0');
    String result(Base32Digits, u'0');
    for (int32_t i = Base32Digits - 1; i >= 0; --i) {
        result[i] = Base32Alphabet[number % 32];
        number /= 32;
    }
    return result;
}

String TBarcode1D_Code32::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    if (AutoCheckDigit) {
        FullEncoded = PadLeft(8, Barcode, u'0');
        FullEncoded += CheckDigit(FullEncoded);
    } else {
        FullEncoded = PadLeft(9, Barcode, u'0');
    }
    return EncodeCharacters(ToBase32(FullEncoded));
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code32);

} // namespace stavora
