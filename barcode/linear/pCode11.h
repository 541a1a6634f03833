#pragma once
// Code 11: digits and '-' between 'S' start/stop characters, with one (C) or two
// (C and K) modulo-11 check characters.
// Standard: AIM Uniform Symbology Code 11 (USD-8).

#include "barcode/component/pBarcode1D.h"

namespace stavora {

enum TNumberCheckDigit : uint8_t { ncdAuto, ncdOne, ncdTwo };

class TBarcode1D_Code11 : public TBarcode1D {
public:
    explicit TBarcode1D_Code11(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Code11);

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override { AssignOwnKind<TBarcode1D_Code11>(Source); }

    // ncdAuto adds K only to texts of ten or more characters.
    TNumberCheckDigit NumberCheckDigit() const { return FNumberCheckDigit; }
    void SetNumberCheckDigit(TNumberCheckDigit Value);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

protected:
    TNumberCheckDigit FNumberCheckDigit = ncdAuto;
};

} // namespace stavora
