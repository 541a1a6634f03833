#pragma once
// RM4SCC: the Royal Mail 4-state customer code; the KIX4S characters with a check character,
// between an ascender start bar and a full stop bar.
// Standard: Royal Mail 4-State Customer Code.

#include "barcode/postal/pKIX4S.h"

namespace stavora {

class TBarcode1D_RM4SCC : public TBarcode1D_KIX4S {
public:
    explicit TBarcode1D_RM4SCC(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_RM4SCC);

    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool IsHeightModulated() override { return true; }
};

} // namespace stavora
