#pragma once
// TBarcode1D_BookNumber: an EAN-13 symbol made from a number of the book, serial or music
// trade (ISBN, ISSN, ISMN), typed as it is printed: its digits grouped by hyphens or spaces,
// in its own older form or as the 13 EAN digits, an add-on after '+'. Each number has its own
// validation; the number is printed above the bars, with the groups it was typed in.

#include "barcode/upcean/pEAN13.h"

#include <vector>

namespace stavora {

// A number as typed: its characters without the hyphens and spaces grouping them, where each
// came from, and the groups.
struct TGroupedNumber {
    String Characters;
    std::vector<int32_t> Positions; // 1-based, in the typed text
    std::vector<String> Groups;
};
TGroupedNumber ReadGroupedNumber(const String& Typed);

// What a typed number reads as.
struct TBookNumberRead {
    String EAN;        // the thirteen EAN digits, check digit included, when it is valid
    int32_t Fault = 0; // 0, the 1-based index in Characters of the first fault, or -1 for its length
    String Reason;     // why the character at Fault is wrong, when more can be said
    String Headline;   // the line printed above the bars
};

class TBarcode1D_BookNumber : public TBarcode1D_EAN13 {
public:
    explicit TBarcode1D_BookNumber(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_BookNumber);

    // Reads the number's characters; the symbology's own forms and checks.
    virtual TBookNumberRead ReadNumber(const TGroupedNumber& Number, bool AutoCheckDigit) const = 0;

    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    String InvalidCharReason(int32_t Index) override;
    String EncodeMain(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    String Headline(const String& Text) override;

protected:
    // Groups as typed, joined by hyphens, with Prefix groups in front and the last character
    // replaced by Check (the typed number ended in its own check character) or Check added as a
    // group of its own.
    static String HyphenatedNumber(std::vector<String> Groups, const std::vector<String>& Prefix,
                                   bool EndsInCheck, char16_t Check);
    // The first index (1-based) where Characters does not begin with Prefix; 0 when it does.
    static int32_t PrefixFault(const String& Characters, const String& Prefix);
    // The EAN check digit of the first twelve digits of Digits.
    static char16_t EANCheck(const String& Digits);
    // The modulo-11 check character of the first Count digits weighted Count + 1 down to 2,
    // 'X' for ten: ISBN-10 checks nine digits this way, ISSN seven.
    static char16_t Modulo11Check(const String& Digits, size_t Count);
    // The first index (1-based) of a character other than a digit or 'X'; 0 when none is.
    static int32_t FirstNonDigitOrX(const String& Characters);
};

} // namespace stavora
