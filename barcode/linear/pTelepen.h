#pragma once
// Telepen: full ASCII, one 16-module character per code (at Ratio 3), an optional
// double-density numeric mode entered and left through DLE, and a modulo-127 check.
// Standard: the Telepen symbology as its originator published it (no ISO standard).

#include "barcode/component/pBarcode1D.h"

namespace stavora {

enum TTelepenMode : uint8_t { tmFullASCII, tmASCII, tmNumeric };
enum TTelepenGuards : uint8_t { tgAuto, tgASCII, tgCustom, tgNoStop };
enum TTelepenExtraChar : uint8_t { tecNone, tecESC, tecSISO };
enum TTelepenOddEncode : uint8_t { toeUseNULL, toeToASCII, toeUseZero };

class TBarcode1D_Telepen : public TBarcode1D {
public:
    explicit TBarcode1D_Telepen(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Telepen);

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override { AssignOwnKind<TBarcode1D_Telepen>(Source); }

    TTelepenMode Mode() const { return FMode; }
    void SetMode(TTelepenMode Value);
    TTelepenGuards Guards() const { return FGuards; }
    void SetGuards(TTelepenGuards Value);
    TTelepenExtraChar ExtraChar() const { return FExtraChar; }
    void SetExtraChar(TTelepenExtraChar Value);
    TTelepenOddEncode OddEncode() const { return FOddEncode; }
    void SetOddEncode(TTelepenOddEncode Value);

    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    // The element pattern of one character (the low seven bits of Value and even parity).
    virtual String EncodeChar(uint8_t Value);

private:
    TTelepenMode FMode = tmFullASCII;
    TTelepenGuards FGuards = tgAuto;
    TTelepenOddEncode FOddEncode = toeUseNULL;
    TTelepenExtraChar FExtraChar = tecNone;
};

} // namespace stavora
