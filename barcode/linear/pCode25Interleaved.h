#pragma once
// Interleaved 2 of 5: digits in pairs, the first of each pair in the bars and the second
// in the spaces. TBarcode1D_Code25InterleavedCustom is the engine the fixed-length
// interleaved codes (ITF-6, ITF-14, ITF-16, Leitcode, Identcode) build on.
// Standard: ISO/IEC 16390:2007, Interleaved 2 of 5 bar code symbology.

#include "barcode/linear/pCode25.h"

#include <array>

namespace stavora {

// Where an odd-length text gets its pad character: '0' in front, or ':' at the end.
enum TCode25InterleavedPadding : uint8_t { cipLeft, cipRight };

class TBarcode1D_Code25InterleavedCustom : public TBarcode1D_Code25 {
public:
    explicit TBarcode1D_Code25InterleavedCustom(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS_NAME(TBarcode1D_Code25InterleavedCustom);

    void AssignTo(TComponent* Dest) const override;
    // Takes settings only from a TBarcode1D_Code25Interleaved.
    void Assign(TComponent* Source) override;

    TCode25InterleavedPadding Padding() const { return FPadding; }
    void SetPadding(TCode25InterleavedPadding Value);

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

protected:
    // How a fixed-length descendant shows its human-readable text.
    struct TFixedLengthText {
        uint8_t PaddedWithCheck;    // the typed text is padded to this when the check digit is added
        uint8_t PaddedWithoutCheck; // ... and to this when it is typed in (the full length)
        std::array<uint8_t, 6> Groups;
        std::u16string_view Separators; // one per gap between groups
        uint8_t SplitCut;               // the grouped dtBarcode text keeps this many characters
    };
    // The text as shown: padded for dtBarcode, then cut before the check digit or grouped.
    static String FormatFixedLengthText(const String& Text, TDisplayText DisplayText, bool AutoCheckDigit,
                                        bool SplitText, const TFixedLengthText& Format);

    TCode25InterleavedPadding FPadding = cipLeft;
};

class TBarcode1D_Code25Interleaved : public TBarcode1D_Code25InterleavedCustom {
public:
    explicit TBarcode1D_Code25Interleaved(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Code25Interleaved);
};

} // namespace stavora
