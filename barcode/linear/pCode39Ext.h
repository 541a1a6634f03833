#pragma once
// Full-ASCII Code 39: every character 0..127 is written as one or two Code 39
// characters; the check character is computed over that mapped text.

#include "barcode/linear/pCode39.h"

namespace stavora {

class TBarcode1D_Code39Ext : public TBarcode1D_Code39 {
public:
    explicit TBarcode1D_Code39Ext(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_Code39Ext"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    // FullEncoded is the text as typed plus the check character, not the mapped text.
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

    // The Code 39 characters standing for Text (characters from 128 up are dropped).
    static String MapFullAscii(const String& Text);
};

} // namespace stavora
