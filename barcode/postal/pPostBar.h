#pragma once
// Canadian 4-state postal barcode: a format character selects numeric prefixes, a postal
// code and free alphanumeric fields; groups of three bars carry 6-bit symbols protected by
// Reed-Solomon check symbols over GF(64) (ten for format Z, which adds an 8-bit number).
// Standard: Canada Post 4-state bar code.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_PostBar : public TBarcode1D {
public:
    explicit TBarcode1D_PostBar(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_PostBar);

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override { AssignOwnKind<TBarcode1D_PostBar>(Source); }

    // Shows the text in its fields, check symbols apart.
    bool SplitText() const { return FSplitText; }
    void SetSplitText(bool Value);
    // Leaves the check symbols out of the full encoded text (the bars keep them).
    bool HideCheckDigitsText() const { return FHideCheckDigitsText; }
    void SetHideCheckDigitsText(bool Value);

    // The bars ('0'..'3') of an alphanumeric field of Count positions from the 1-based Start:
    // characters up to the first non-alphanumeric one, blanks for the rest. Next is where a
    // following field starts (the next alphanumeric character, or past the end).
    static String EncodeField(const String& Text, int32_t Start, int32_t Count, int32_t& Next);
    // The text as SplitText shows it.
    static String SplitDisplayText(const String& Text, TDisplayText DisplayText, bool HideCheckDigitsText);

    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool IsHeightModulated() override { return true; }

private:
    bool FSplitText = false;
    bool FHideCheckDigitsText = false;
};

} // namespace stavora
