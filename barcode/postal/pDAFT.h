#pragma once
// DAFT: a 4-state bar for each letter typed, D a descender, A an ascender, F a full bar and
// T a tracker, one module apart; the letters are the bars, with no check or frame of their own.
// Standard: the generic 4-state bar code (DAFT notation).

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_DAFT : public TBarcode1D {
public:
    explicit TBarcode1D_DAFT(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_DAFT);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool IsHeightModulated() override { return true; }

protected:
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    String LengthRule() override;
};

} // namespace stavora
