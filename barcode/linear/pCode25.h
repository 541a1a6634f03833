#pragma once
// The numeric 2-of-5 symbologies share this base: digits only, the GS1 modulo-10 check
// digit and the table of wide/narrow flags. Descendants build their own element patterns.
// Standard: ISO/IEC 16390:2007 for the interleaved form; the others follow industry practice
//  (no ISO standard).

#include "barcode/component/pBarcode1D.h"

#include <array>
#include <string_view>

namespace stavora {

class TBarcode1D_Code25 : public TBarcode1D {
public:
    explicit TBarcode1D_Code25(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Code25);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;

protected:
    // The text a descendant encodes: the barcode, plus its check digit when asked for.
    String WithCheckDigit(const String& Barcode, bool AutoCheckDigit);
    // Five flags (true = wide) of '0'..'9' and of the pad character ':'.
    static std::string_view Flags(char16_t Char);
};

} // namespace stavora
