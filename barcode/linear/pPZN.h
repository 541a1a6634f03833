#pragma once
// PZN, the German pharmacy number: six digits and a modulo-11 check character after a
// '-', carried in Code 39 and shown as "PZN-" and the seven characters.

#include "barcode/linear/pCode39.h"

namespace stavora {

class TBarcode1D_PZN : public TBarcode1D_Code39 {
public:
    explicit TBarcode1D_PZN(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_PZN"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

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
