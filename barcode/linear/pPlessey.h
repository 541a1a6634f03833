#pragma once
// Plessey: hexadecimal digits written four bits each, least significant first, closed by
// two hexadecimal check digits holding a CRC-8 of the bit stream.
// Standard: the Plessey symbology as its originator published it (no ISO standard).

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_Plessey : public TBarcode1D {
public:
    explicit TBarcode1D_Plessey(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Plessey);

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override { AssignOwnKind<TBarcode1D_Plessey>(Source); }

    // A trailer readable in both directions; UKMode changes its first bar.
    bool Bidirectional() const { return FBidirectional; }
    void SetBidirectional(bool Value);
    bool UKMode() const { return FUKMode; }
    void SetUKMode(bool Value);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

private:
    bool FBidirectional = true;
    bool FUKMode = false;
};

} // namespace stavora
