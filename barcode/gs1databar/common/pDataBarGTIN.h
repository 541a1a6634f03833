#pragma once
// What the GS1 DataBar forms carrying one GTIN share: a text of 13 digits (the check digit is
// added) or 14 (the check digit is verified), a fault named by identifier and position, the
// text "(01)" and the 14 digits under the bars, and the linkage flag that marks the symbol as
// the linear part of a composite.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_DataBarGTIN : public TBarcode1D {
public:
    explicit TBarcode1D_DataBarGTIN(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_DataBarGTIN);

    bool Linkage() const { return FLinkage; }
    void SetLinkage(bool Value);
    // Read-only: why the text is not a GTIN this form takes, naming the identifier and the
    // position; "" when it is one.
    String GS1Message() const;

    void AssignTo(TComponent* Dest) const override;
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    String ParseBarcode(const TBarcodeText& BarcodeText, String& FullEncoded, int32_t& ErrorIndex) override;
    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

protected:
    // The element pattern of the GTIN's first 13 digits, Value, with the linkage flag.
    virtual String EncodeGTIN(uint64_t Value, bool Linked) = 0;
    // Limited takes indicator digits 0 and 1 only.
    virtual bool TakesIndicator(char16_t) const { return true; }
    virtual String FormName() const = 0;

private:
    // The fault of Text: its 1-based position and the message; 0 when none.
    int32_t Fault(const String& Text, String* Message) const;

    bool FLinkage = false;
};

} // namespace stavora
