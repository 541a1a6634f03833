/*
 * Builds PZN symbols on the Code 39 encoder. With AutoCheckDigit the text is zero-padded to six
 * digits and given a weighted modulo-11 check character; without it, the text is padded to seven
 * digits as given. A '-' is put in front of the number. At the prepare step, the shown text is
 * rebuilt as "PZN" followed by the text, zero-padded to eight characters.
 */
#include "barcode/linear/pPZN.h"

namespace stavora {

TBarcode1D_PZN::TBarcode1D_PZN(TComponent* AOwner) : TBarcode1D_Code39(AOwner) {
    FDisplayText = dtFullEncoded;
}

const TPropertyTable& TBarcode1D_PZN::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_Code39::ClassProperties(), {});
    return Table;
}

void TBarcode1D_PZN::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                TPoint& RightBottom, int32_t*& PDx) {
    if (Step == dtsPrepare) Parameters.Text = u"PZN" + PadLeft(8, Parameters.Text, u'0');
    TBarcode1D_Code39::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
}

bool TBarcode1D_PZN::CheckLength(const String& Barcode, bool AutoCheckDigit) {
    // Shorter texts, the empty one included, pass because Encode pads them with leading zeros.
    return Barcode.size() <= (AutoCheckDigit ? 6u : 7u);
}

bool TBarcode1D_PZN::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    return IsDigitAt(Barcode, Index);
}

// Weights run 2, 3, 4… from the first digit; "123456" gives 2+6+12+20+30+42 = 112, and 112 % 11 =
// 2, so the check is '2'.
char16_t TBarcode1D_PZN::CheckDigit(const String& Digits) {
    int32_t sum = 0;
    for (size_t i = 0; i < Digits.size(); ++i)
        sum += (Digits[i] - u'0') * int32_t(i + 2);
    const int32_t R = sum % 11;
    return R == 10 ? u'+' : char16_t(u'0' + R);
}

String TBarcode1D_PZN::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    String number;
    if (AutoCheckDigit) {
        number = PadLeft(6, Barcode, u'0');
        number += CheckDigit(number);
    } else {
        number = PadLeft(7, Barcode, u'0');
    }
    // The '-' is part of FullEncoded, so it is both encoded as a Code 39 character and shown.
    FullEncoded = u'-' + number;
    return EncodeCharacters(FullEncoded);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_PZN);

} // namespace stavora
