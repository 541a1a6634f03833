#pragma once
// TBarcode1D_GS1Key: a GS1-128 symbol of one fixed-length GS1 key, typed as its digits
// alone: without AutoCheckDigit the whole key, whose check digit must be right; with it, the
// key without its check digit (zero-filled on the left) or the whole key. The symbol
// carries the key after its application identifier and shows it as "(01)..." does.
// EAN-14 and SSCC-18 are made this way.

#include "barcode/linear/pEAN128.h"

namespace stavora {

class TBarcode1D_GS1Key : public TBarcode1D_EAN128 {
public:
    explicit TBarcode1D_GS1Key(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_GS1Key);

    // The application identifier ("01") and the digits of the key, the check digit included.
    virtual String Identifier() const = 0;
    virtual size_t KeyLength() const = 0;

    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    String InvalidCharReason(int32_t Index) override;
    String LengthRule() override;
    AnsiString TextToData(const TBarcodeText& BarcodeText, String& FullEncoded) override;

    // The whole key of an accepted text: zero-filled, its check digit added when missing.
    String Key(const String& Barcode) const;
};

} // namespace stavora
