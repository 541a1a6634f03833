#pragma once
// Code 32, the Italian pharmaceutical code: a 9-digit number (8 digits and a check
// digit) written as six base-32 characters in Code 39, shown as 'A' and the nine digits.
// Standard: the Italian Ministry of Health pharmaceutical code (Codice Farmaceutico), carried
//  in ISO/IEC 16388 Code 39.

#include "barcode/linear/pCode39.h"

namespace stavora {

class TBarcode1D_Code32 : public TBarcode1D_Code39 {
public:
    explicit TBarcode1D_Code32(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Code32);

    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

    // The check digit of eight digits.
    static char16_t CheckDigit(const String& Digits);
    // Nine digits as six base-32 characters, most significant first.
    static String ToBase32(const String& Digits);
};

} // namespace stavora
