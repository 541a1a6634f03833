#pragma once
// HIBC Code 128: supplier or provider data typed without the leading '+', carried in Code 128
// as '+', the data and its modulo-43 check character; up to 110 data characters.
// Standard: ANSI/HIBC 2.6, The Health Industry Supplier Labeling Standard, on ISO/IEC 15417
//  Code 128.

#include "barcode/linear/pCode128.h"

namespace stavora {

class TBarcode1D_HIBC128 : public TBarcode1D_Code128 {
public:
    explicit TBarcode1D_HIBC128(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_HIBC128);

    static constexpr size_t MaxLength = 110;

    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    String LengthRule() override;
    AnsiString TextToData(const TBarcodeText& BarcodeText, String& FullEncoded) override;
    // The Code 128 check character is always there and not part of the text shown.
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
