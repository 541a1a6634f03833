#pragma once
// The USPS 4-state customer barcode (Intelligent Mail): a 20-digit tracking code and an
// optional 5, 9 or 11 digit routing code as 65 bars of four heights. The component keeps
// both codes concatenated in Barcode and publishes them as Tracking and Routing.
// Standard: USPS-B-3200, Intelligent Mail Barcode 4-State.

#include "barcode/component/pBarcode1D.h"

#include <array>
#include <cstdint>
#include <vector>

namespace stavora {

using TOneCodeCharacterTable = std::vector<uint16_t>;

enum TOneCodeSplitTextMode : uint8_t { stmNone, stmMID6SN9, stmMID9SN6 };

class TBarcode1D_OneCode : public TBarcode1D {
public:
    explicit TBarcode1D_OneCode(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_OneCode);

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override;

    // ---- Published properties ----
    String Tracking() const;
    void SetTracking(const String& Value);
    String Routing() const;
    void SetRouting(const String& Value);
    TOneCodeSplitTextMode SplitText() const { return FSplitText; }
    void SetSplitText(TOneCodeSplitTextMode Value);

    // ---- Symbology operations ----
    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    // The frame check sequence is always part of the symbol, so AutoCheckDigit is ignored.
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool IsHeightModulated() override { return true; }

    // The text split into barcode identifier, service type, mailer identifier, serial number
    // and routing code, as the given mode groups them.
    static String SplitDisplayText(const String& Text, TOneCodeSplitTextMode Mode);

private:
    // The ten 13-bit characters of the codewords (A..J); false when A lies beyond the tables.
    bool CodewordsToCharacters(const std::array<uint32_t, 10>& Codewords, uint32_t Fcs,
                               std::array<uint32_t, 10>& Characters) const;

    TOneCodeCharacterTable FFiveOfThirteen; // the 13-bit characters with five bits set
    TOneCodeCharacterTable FTwoOfThirteen;  // the 13-bit characters with two bits set
    TOneCodeSplitTextMode FSplitText = stmNone;
};

} // namespace stavora
