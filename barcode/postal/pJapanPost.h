#pragma once
// Japan Post customer barcode: a postal code and address digits, hyphens and capital
// letters in 20 three-bar symbol positions (letters take a control symbol and a digit),
// filled with filler symbols, closed by a modulo-19 check symbol; 67 bars of four heights.
// Standard: Japan Post customer barcode.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_JapanPost : public TBarcode1D {
public:
    explicit TBarcode1D_JapanPost(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_JapanPost);

    // Shows the postal code as "123-4567" (True) or "1234567" (False), and puts a blank
    // before the check character in FullEncoded.
    bool SplitText() const { return FSplitText; }
    void SetSplitText(bool Value);

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override { AssignOwnKind<TBarcode1D_JapanPost>(Source); }
    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool IsHeightModulated() override { return true; }

private:
    bool FSplitText = false;
};

} // namespace stavora
