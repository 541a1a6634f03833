#pragma once
// Korea Post: the six digits of a Korean postal code and a modulo-10 check digit, each digit
// four one-module bars placed in a field of its own; the digits run from the last typed to
// the first, the check digit at the right end.
// Standard: Korea Post postal code barcode.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_KoreaPost : public TBarcode1D {
public:
    explicit TBarcode1D_KoreaPost(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_KoreaPost);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

protected:
    // With AutoCheckDigit up to six digits (zero-filled) or all seven with the check digit,
    // which is verified; without it the seven digits as typed.
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    String InvalidCharReason(int32_t Index) override;
    String LengthRule() override;

private:
    // The check digit a seven-digit text must end in; 0 for any other text.
    char16_t ExpectedCheckDigit(const String& Barcode);
};

} // namespace stavora
