#pragma once
// KIX4S: the Dutch 4-state customer code; digits and capital letters as four bars each
// (full, ascender, descender or tracker), with no start, stop or check character.
// Standard: PostNL KIX code.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_KIX4S : public TBarcode1D {
public:
    explicit TBarcode1D_KIX4S(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_KIX4S);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool IsHeightModulated() override { return true; }

protected:
    // Index 0..35 of a character in "0-9A-Z", or -1.
    static int32_t CharIndex(char16_t Char);
};

} // namespace stavora
