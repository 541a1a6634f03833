#pragma once
// Australia Post 4-state customer barcode: a two-digit format control code, an eight-digit
// delivery point identifier, optional customer information (digits or characters) and four
// Reed-Solomon check symbols over GF(64), between ascender-tracker start and stop bars.
// Standard: Australia Post Customer Barcoding technical rules.

#include "barcode/component/pBarcode1D.h"

#include <string_view>
#include <vector>

namespace stavora {

// Helpers shared by the 4-state postal codes whose bars carry 6-bit symbols.
// Bars are held as the characters '0' (full) '1' (ascender) '2' (descender) '3' (tracker).
namespace fourstate {
// Every three bars b1 b2 b3 form the symbol 16*b1 + 4*b2 + b3; Count check symbols of a
// systematic Reed-Solomon code (first symbol = highest power), highest power first.
std::vector<uint8_t> CheckSymbols(const String& Bars, int32_t Count);
// One symbol as three bars.
String SymbolBars(uint8_t Symbol);
// Every bar's element followed by a one-module gap, except the last.
String BarsToPattern(const String& Bars);
// Pascal Copy: 1-based start, clipped to the text.
String Copy(const String& Text, int32_t Start, int32_t Count);
// Two decimal digits, 00 to 63.
String TwoDigits(uint8_t Symbol);
// The bars of a digit (two) and of a character of the customer alphabet (three);
// empty for anything else.
std::u16string_view DigitBars(char16_t Ch);
std::u16string_view CharacterBars(char16_t Ch);
} // namespace fourstate

class TBarcode1D_AP4SC : public TBarcode1D {
public:
    explicit TBarcode1D_AP4SC(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_AP4SC);

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override { AssignOwnKind<TBarcode1D_AP4SC>(Source); }

    // Customer information as digits (two bars each) instead of characters (three bars each).
    bool NumCustomerInfo() const { return FNumCustomerInfo; }
    void SetNumCustomerInfo(bool Value);
    // Shows the text in its fields: FCC, DPID, customer information, check symbols.
    bool SplitText() const { return FSplitText; }
    void SetSplitText(bool Value);

    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool IsHeightModulated() override { return true; }

    // The text as SplitText shows it for the given display choice.
    static String SplitDisplayText(const String& Text, TDisplayText DisplayText);

private:
    bool FNumCustomerInfo = false;
    bool FSplitText = false;
};

} // namespace stavora
