#pragma once
// Two-track Pharmacode: the number in bijective base 3, each digit a full, upper-half
// or lower-half bar of one width; per-bar colours as in the one-track code.

#include "barcode/special/pPharmacodeOneTrack.h"

namespace stavora {

class TBarcode1D_PharmacodeTwoTrack : public TBarcode1D {
public:
    explicit TBarcode1D_PharmacodeTwoTrack(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_PharmacodeTwoTrack"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    // Colour of the Index-th bar from the right, Index 0..15.
    TColor BarColors(int32_t Index) const;
    void SetBarColors(int32_t Index, TColor Value);
    // Bars counted by the last Encode.
    int32_t Lines() const { return FLines; }

    void SetBarColor(TColor Value) override;
    void AdjustElement(int32_t Index, TElementKind Kind, TColor& Color, int32_t& Left, int32_t& Top,
                       int32_t& Width, int32_t& Height) override;
    // Values up to 64570080 (sixteen full bars).
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool IsHeightModulated() override { return true; }

protected:
    TPharmacodeColors FBarColors{};
    int32_t FLines = 0;
};

} // namespace stavora
