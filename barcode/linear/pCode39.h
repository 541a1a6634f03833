#pragma once
// Code 39: 43 data characters between '*' start and stop characters, each character
// nine elements of which three are wide, an optional modulo-43 check character.
// The UPU, full-ASCII, Code 32 and PZN components reuse its character patterns.
// Standard: ISO/IEC 16388:2007, Code 39 bar code symbology.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_Code39 : public TBarcode1D {
public:
    explicit TBarcode1D_Code39(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Code39);

    void AssignTo(TComponent* Dest) const override;
    // Accepts any member of the Code 39 family.
    void Assign(TComponent* Source) override { AssignOwnKind<TBarcode1D_Code39>(Source); }

    // Frames the human-readable text with '*' guards.
    bool ShowGuards() const { return FShowGuards; }
    void SetShowGuards(bool Value);
    // Widens the gap between characters to three narrow modules (at ratio 2).
    bool InterGap() const { return FInterGap; }
    void SetInterGap(bool Value);

    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

    // The value 0..42 of a data character, 43 for '*', -1 for anything else.
    static int32_t CharValue(char16_t Ch);

protected:
    // Start, every character of Text followed by the inter-character gap, stop.
    // Characters outside the set are skipped (validation rejects them earlier).
    String EncodeCharacters(const String& Text) const;

    bool FShowGuards = false;
    bool FInterGap = false;
};

} // namespace stavora
