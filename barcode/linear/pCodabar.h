#pragma once
// Codabar: 16 data characters between start and stop characters chosen among 'A'..'D',
// with an optional modulo-16 check character computed over start, text and stop.
// Standard: ANSI/AIM BC3-1995, Uniform Symbology Codabar (also EN 798).

#include "barcode/component/pBarcode1D.h"

namespace stavora {

// A start or stop character, 'A'..'D'.
using TFrameChars = char16_t;

class TBarcode1D_Codabar : public TBarcode1D {
public:
    explicit TBarcode1D_Codabar(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Codabar);

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override { AssignOwnKind<TBarcode1D_Codabar>(Source); }

    // Values outside 'A'..'D' raise "Invalid property value".
    TFrameChars StartCode() const { return FStartCode; }
    void SetStartCode(TFrameChars Value);
    TFrameChars StopCode() const { return FStopCode; }
    void SetStopCode(TFrameChars Value);

    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

protected:
    TFrameChars FStartCode = u'A';
    TFrameChars FStopCode = u'B';
};

} // namespace stavora
