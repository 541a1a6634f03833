#pragma once
// Deutsche Post identification code: 12 digits, the last a 4-9 weighted check digit.
// Shorter texts are padded with leading zeros.

#include "barcode/linear/pCode25Int.h"

namespace stavora {

class TBarcode1D_Identcode : public TBarcode1D_Code25InterleavedCustom {
public:
    explicit TBarcode1D_Identcode(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_Identcode"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override;

    // Shows the human-readable text in its customary groups.
    bool SplitText() const { return FSplitText; }
    void SetSplitText(bool Value);

    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

protected:
    bool FSplitText = false;
};

} // namespace stavora
