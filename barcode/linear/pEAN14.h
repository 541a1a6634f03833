#pragma once
// EAN-14: the GTIN-14 of a trade item (13 digits and its check digit) in GS1-128 after the
// application identifier (01).
// Standard: GS1 General Specifications (GTIN-14 in GS1-128) on ISO/IEC 15417:2007, Code 128
//  bar code symbology.

#include "barcode/linear/common/pGS1KeySymbol.h"

namespace stavora {

class TBarcode1D_EAN14 : public TBarcode1D_GS1Key {
public:
    using TBarcode1D_GS1Key::TBarcode1D_GS1Key;
    STAVORA_BARCODE_CLASS(TBarcode1D_EAN14);

    String Identifier() const override { return u"01"; }
    size_t KeyLength() const override { return 14; }
};

} // namespace stavora
