#pragma once
// Patch Code: the document-separator sheets 1, 2, 3, 4, 6 and T of scanning workflows,
// four bars each, wide or narrow. Type 0 is valid and draws no patch.
// Standard: the document-scanning patch code sheet layout (no ISO standard).

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_Patch : public TBarcode1D {
public:
    explicit TBarcode1D_Patch(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Patch);

    // The first character of the barcode when it is a patch type, else "0".
    String PatchType() const;
    void SetPatchType(const String& Value);

    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
