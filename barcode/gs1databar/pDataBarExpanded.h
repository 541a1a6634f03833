#pragma once
// GS1 DataBar Expanded: GS1 element strings written with the identifiers in brackets,
// "(01)09501101530003(3103)000123", checked against the identifier table and carried in up
// to 22 symbol characters on one row 34 modules high.
// Standard: ISO/IEC 24724:2011, GS1 DataBar bar code symbology.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_DataBarExpanded : public TBarcode1D {
public:
    explicit TBarcode1D_DataBarExpanded(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_DataBarExpanded);

    bool Linkage() const { return FLinkage; }
    void SetLinkage(bool Value);
    // Read-only: why the text cannot be carried, naming the identifier and the position or
    // the limit; "" when it can.
    String GS1Message() const;

    void AssignTo(TComponent* Dest) const override;
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    String ParseBarcode(const TBarcodeText& BarcodeText, String& FullEncoded, int32_t& ErrorIndex) override;
    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

protected:
    // The symbol's rows from its modules; one row here.
    virtual String RowsPattern(const std::vector<std::array<int32_t, 8>>& Characters);
    virtual String FormName() const { return u"GS1 DataBar Expanded"; }
    // Characters a row of a stacked symbol; 0 for one row.
    virtual int32_t StackedSegments() const { return 0; }

private:
    // The fault of Text: its 1-based position and the message; 0 when none.
    int32_t Fault(const String& Text, String* Message) const;

    bool FLinkage = false;
};

} // namespace stavora
