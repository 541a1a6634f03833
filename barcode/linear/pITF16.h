#pragma once
// ITF-16: the 16-digit shipping-container code in a bearer frame.
// Shorter texts are padded with leading zeros; the last digit is the GS1 check digit.

#include "barcode/linear/pITF6.h"

namespace stavora {

class TBarcode1D_ITF16 : public TBarcode1D_ITF6 {
public:
    explicit TBarcode1D_ITF16(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_ITF16"; }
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
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

protected:
    bool FSplitText = false;
};

} // namespace stavora
