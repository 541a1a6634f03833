#pragma once
// PZN, the German pharmacy number: six digits and a modulo-11 check character after a
// '-', carried in Code 39 and shown as "PZN-" and the seven characters.
// Standard: the German pharmacy number (PZN) on ISO/IEC 16388 Code 39.

#include "barcode/linear/pCode39.h"

namespace stavora {

class TBarcode1D_PZN : public TBarcode1D_Code39 {
public:
    explicit TBarcode1D_PZN(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_PZN);

    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

    // The check character of six digits: '0'..'9', or '+' for a remainder of 10.
    static char16_t CheckDigit(const String& Digits);
};

} // namespace stavora
