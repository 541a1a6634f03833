#pragma once
// DPD: the parcel label number in Code 128. Twenty-eight characters: the identification tag
// (typically '%', added when only the 27 characters after it are typed), then the 7-character
// postcode, the 14-digit parcel number, the 3-digit service code and the 3-digit country
// code. Its check character (ISO/IEC 7064 MOD 37-36 over the 27 characters) is printed in the
// text, not encoded. The text is printed in the label's groups.
// Standard: DPD's parcel label rules on ISO/IEC 15417:2007
//  Code 128; ISO/IEC 7064:2003, check character systems.

#include "barcode/linear/pCode128.h"

namespace stavora {

class TBarcode1D_DPD : public TBarcode1D_Code128 {
public:
    explicit TBarcode1D_DPD(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_DPD);

    static constexpr size_t DataLength = 27;

    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    String LengthRule() override;
    // FullEncoded: the 27 characters and the check character.
    AnsiString TextToData(const TBarcodeText& BarcodeText, String& FullEncoded) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;

    // The check character of Data (digits and capital letters).
    static char16_t CheckCharacter(const String& Data);
    // The 27 characters and the check character in the groups of the printed label.
    static String LabelText(const String& FullEncoded);
};

} // namespace stavora
