#pragma once
// EAN-128 (GS1-128): a Code 128 symbol whose data begins with FNC1, with an optional GS1
// modulo-10 check digit over a chosen range of the text, and the linkage character and
// separator row of the linear component of a GS1 composite symbol. The text is either raw
// element strings in Code 128's escapes ("\1" as the separator) or application identifiers in
// brackets, "(01)09501101530003(10)AB-123", which are checked against the GS1 tables.
// Standard: GS1 General Specifications (GS1-128) on ISO/IEC 15417:2007.

#include "barcode/linear/pCode128.h"

namespace stavora {

// The two-dimensional component the linear symbol is linked to.
enum TLink2D : uint8_t { ldNone, ldCCA, ldCCB, ldCCC };

// How the text is read: bracketed when it begins with '(' or '[' (dsAuto), always raw, or
// always bracketed.
enum TGS1DataSyntax : uint8_t { dsAuto, dsRaw, dsBracketed };

class TBarcode1D_EAN128 : public TBarcode1D_Code128 {
public:
    explicit TBarcode1D_EAN128(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_EAN128);

    // First character (1-based) of the range the GS1 check digit covers; at least 1.
    int32_t CheckStart() const { return FCheckStart; }
    void SetCheckStart(int32_t Value);
    // Characters in that range, 0 = up to the end of the text; not negative.
    int32_t CheckLength() const { return FCheckLength; }
    void SetCheckLength(int32_t Value);
    TLink2D Link2D() const { return FLink2D; }
    void SetLink2D(TLink2D Value);
    TGS1DataSyntax DataSyntax() const { return FDataSyntax; }
    void SetDataSyntax(TGS1DataSyntax Value);
    // Read-only: why the bracketed text is not valid GS1 data, naming the identifier and the
    // position; "" for a valid or a raw text.
    String GS1Message() const;
    // True when the text is read as identifiers in brackets.
    bool IsBracketed(const String& Text) const;

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override;
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    String ParseBarcode(const TBarcodeText& BarcodeText, String& FullEncoded, int32_t& ErrorIndex) override;
    // A bracketed text is shown as GS1 prints it: identifiers in parentheses.
    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    AnsiString TextToData(const TBarcodeText& BarcodeText, String& FullEncoded) override;

    // The GS1 check digit of Text over the CheckStart / CheckLength range.
    char16_t GS1CheckDigit(const String& Text) const;

protected:
    // The leading FNC1.
    int32_t DataPrefixLength() const override { return 2; }

    int32_t FCheckStart = 1;
    int32_t FCheckLength = 0;
    TLink2D FLink2D = ldNone;
    TGS1DataSyntax FDataSyntax = dsAuto;
    // For the data of a bracketed text: the index in the text each character comes from.
    std::vector<int32_t> FTextPositions;
};

} // namespace stavora
