#pragma once
// Full-ASCII Code 39: every character 0..127 is written as one or two Code 39
// characters; the check character is computed over that mapped text.
// Standard: ISO/IEC 16388:2007, the full-ASCII table of its annex.

#include "barcode/linear/pCode39.h"

namespace stavora {

class TBarcode1D_Code39Ext : public TBarcode1D_Code39 {
public:
    explicit TBarcode1D_Code39Ext(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Code39Ext);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    // FullEncoded is the text as typed plus the check character, not the mapped text.
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

    // The Code 39 characters standing for Text (characters from 128 up are dropped).
    static String MapFullAscii(const String& Text);
};

} // namespace stavora
