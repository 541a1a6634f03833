#pragma once
// UPU S10 postal item identifier: two service letters, an 8-digit serial number, its
// check digit and a two-letter country code, carried in Code 39 without the modulo-43
// character. The check digit is computed in place of the 11th character.
// Standard: UPU standard S10 (identification of postal items) on ISO/IEC 16388 Code 39.

#include "barcode/linear/pCode39.h"

namespace stavora {

class TBarcode1D_UPU : public TBarcode1D_Code39 {
public:
    explicit TBarcode1D_UPU(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_UPU);

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override { AssignOwnKind<TBarcode1D_UPU>(Source); }

    // Shows the identifier in groups: "RR 1234 5678 5DE".
    bool SplitText() const { return FSplitText; }
    void SetSplitText(bool Value);

    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    // Replaces the 11th character with the S10 check digit.
    String AddCheckDigit(const String& Barcode) override;

protected:
    bool FSplitText = false;
};

} // namespace stavora
