#pragma once
// VIN, the vehicle identification number in Code 39: seventeen letters and digits without
// I, O and Q, no Code 39 check character. A North American number (first character 1 to 5)
// carries a check digit in position 9, which must be right.
// Standard: ISO 3779, Road vehicles — Vehicle identification number (VIN); the North
//  American check digit of 49 CFR 565, Vehicle Identification Number Requirements; on
//  ISO/IEC 16388 Code 39.

#include "barcode/linear/pCode39.h"

namespace stavora {

class TBarcode1D_VIN : public TBarcode1D_Code39 {
public:
    explicit TBarcode1D_VIN(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_VIN);

    static constexpr size_t Length = 17;
    static constexpr int32_t CheckPosition = 9;

    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    // Characters first, then the check digit of a North American number.
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    String InvalidCharReason(int32_t Index) override;
    String LengthRule() override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

    // The check digit ('0'..'9' or 'X') of a 17-character number, position 9 not counted;
    // 0 when a character is not one a VIN has.
    static char16_t CheckDigit(const String& Vin);
    // Whether the number is North American, so that position 9 is its check digit.
    static bool HasCheckDigit(const String& Vin);
};

} // namespace stavora
