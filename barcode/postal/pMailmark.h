#pragma once
// Royal Mail Mailmark 4-state barcode, types C and L: format, version ID, class, supply chain
// ID (2 digits for C, 6 for L), item ID (8 digits) and destination postcode with its delivery
// point suffix (9 characters, or "XY11" for abroad) become one number; its data symbols and
// Reed-Solomon check symbols over GF(32) are drawn three bars each (66 bars for C, 78 for L).
// A text of up to 22 characters is a type C, a longer one a type L; the postcode's trailing
// spaces may be left out.
// Standard: Royal Mail Mailmark barcode definition document; Mailmark barcode C and L
// encoding and decoding instructions.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_Mailmark : public TBarcode1D {
public:
    explicit TBarcode1D_Mailmark(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Mailmark);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool IsHeightModulated() override { return true; }

protected:
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    String InvalidCharReason(int32_t Index) override;
    String LengthRule() override;
};

} // namespace stavora
