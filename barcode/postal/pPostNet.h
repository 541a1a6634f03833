#pragma once
// POSTNET: US postal digits as five equally spaced bars each, tall or short, between two
// tall frame bars, with a modulo-10 check digit.
// Standard: USPS Publication 25 and the Domestic Mail Manual (POSTNET).

#include "barcode/component/pBarcode1D.h"

#include <array>
#include <string_view>

namespace stavora {

class TBarcode1D_PostNet : public TBarcode1D {
public:
    explicit TBarcode1D_PostNet(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_PostNet);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool IsHeightModulated() override { return true; }

protected:
    // Bar-gap pattern of each digit 0..9; PLANET swaps in its own table.
    virtual const std::array<std::u16string_view, 10>& Digits() const;
};

} // namespace stavora
