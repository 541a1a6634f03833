#pragma once
// SSCC-18: the serial shipping container code (17 digits and its check digit) in GS1-128
// after the application identifier (00).
// Standard: GS1 General Specifications (SSCC in GS1-128) on ISO/IEC 15417:2007, Code 128 bar
//  code symbology.

#include "barcode/linear/common/pGS1KeySymbol.h"

namespace stavora {

class TBarcode1D_SSCC18 : public TBarcode1D_GS1Key {
public:
    using TBarcode1D_GS1Key::TBarcode1D_GS1Key;
    STAVORA_BARCODE_CLASS(TBarcode1D_SSCC18);

    String Identifier() const override { return u"00"; }
    size_t KeyLength() const override { return 18; }
};

} // namespace stavora
