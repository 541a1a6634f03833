#pragma once
// CEPNet: the eight digits of a Brazilian postal code (CEP) in POSTNET's bars, with its
// modulo-10 check digit.
// Standard: Correios CEPNet bar code.

#include "barcode/postal/pPostNet.h"

namespace stavora {

class TBarcode1D_CEPNet : public TBarcode1D_PostNet {
public:
    explicit TBarcode1D_CEPNet(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_CEPNet);

protected:
    // Eight digits with AutoCheckDigit, nine (the check digit typed) without.
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    String LengthRule() override;
};

} // namespace stavora
