#pragma once
// FIM: the facing identification marks A to D of US mail, nine one-module bar positions
// in a 17-module symbol. The mark's letter is the whole barcode.
// Standard: USPS Domestic Mail Manual, Facing Identification Marks.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_FIM : public TBarcode1D {
public:
    explicit TBarcode1D_FIM(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_FIM);

    // The first letter of the barcode when it is a mark, else "E".
    String FIMType() const;
    void SetFIMType(const String& Value);

    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
