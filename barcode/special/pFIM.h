#pragma once
// FIM: the facing identification marks A to D of US mail, nine one-module bar positions
// in a 17-module symbol. The mark's letter is the whole barcode.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_FIM : public TBarcode1D {
public:
    explicit TBarcode1D_FIM(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_FIM"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    // The first letter of the barcode when it is a mark, else "E".
    String FIMType() const;
    void SetFIMType(const String& Value);

    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
