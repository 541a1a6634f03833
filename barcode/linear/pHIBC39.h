#pragma once
// HIBC Code 39: supplier or provider data typed without the leading '+', carried in Code 39
// as '+', the data and its modulo-43 check character; up to 67 data characters.
// Standard: ANSI/HIBC 2.6, The Health Industry Supplier Labeling Standard, on ISO/IEC 16388
//  Code 39.

#include "barcode/linear/pCode39.h"

namespace stavora {

class TBarcode1D_HIBC39 : public TBarcode1D_Code39 {
public:
    explicit TBarcode1D_HIBC39(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_HIBC39);

    static constexpr size_t MaxLength = 67;

    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    String LengthRule() override;
    // The check character is part of the HIBC data and always there.
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
