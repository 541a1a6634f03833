#pragma once
// MSI: decimal digits, four bits each, with modulo-10 and modulo-11 check digits.
// Standard: the MSI (modified Plessey) symbology as its originator published it (no ISO
//  standard).

#include "barcode/component/pBarcode1D.h"

namespace stavora {

enum TCheckMethod : uint8_t { cmMod10, cmMod11, cmMod1010, cmMod1110 };
enum TMod11Weighting : uint8_t { mwIBM, mwNCR };

class TBarcode1D_MSI : public TBarcode1D {
public:
    explicit TBarcode1D_MSI(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_MSI);

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override { AssignOwnKind<TBarcode1D_MSI>(Source); }

    TCheckMethod CheckMethod() const { return FCheckMethod; }
    void SetCheckMethod(TCheckMethod Value);
    TMod11Weighting Mod11Weighting() const { return FMod11Weighting; }
    void SetMod11Weighting(TMod11Weighting Value);

    // A modulo-11 check value of 10 has no bar pattern: such a text is refused with the
    // position of that check character (one past the text).
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

private:
    bool UsesMod11() const { return FCheckMethod == cmMod11 || FCheckMethod == cmMod1110; }
    char16_t Mod11(const String& Digits) const;

    TCheckMethod FCheckMethod = cmMod10;
    TMod11Weighting FMod11Weighting = mwIBM;
};

} // namespace stavora
