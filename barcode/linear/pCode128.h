#pragma once
// Code 128: any byte string, with backslash escapes for the function characters, the code-set
// changes and Shift, FNC4 for bytes of 128 and above, an automatic or manual choice of code
// sets, the modulo-103 check character, and the operations a composite symbol host uses to
// measure and draw the symbol as its linear component.
// Standard: ISO/IEC 15417:2007, Code 128 bar code symbology.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

enum TCode128SubSet : uint8_t { cssSubAuto, cssSubSetA, cssSubSetB, cssSubSetC };
enum TCode128EncodeMode : uint8_t { cemAuto, cemManual };

using TOnEncode = std::function<void(TComponent* Sender, AnsiString& Data, const String& Barcode)>;
using TParseBarcodeIndex =
    std::function<int32_t(TComponent* Sender, const String& Barcode, const AnsiString& EncodedBarcode,
                          int32_t InvalidEncodedDataIndex)>;
using TOnDecodeText = std::function<void(TComponent* Sender, String& BarcodeText, const AnsiString& Data)>;

// ---- The data encoder: bytes to symbol values, no drawing involved ----

// Symbol values of the start characters (103 + code set - 1), of Stop and of the functions.
constexpr int32_t kCode128StartA = 103;
constexpr int32_t kCode128Stop = 106;

// Module counts of a symbol value 0..106, bar first ("212222" for 0, "233111" for Stop);
// the symbol ends with a two-module termination bar after Stop.
String Code128ValueWidths(int32_t Value);

// Resolves the escapes of Data and writes bytes of 128 and above as their low seven bits after
// FNC4 markers: "\F" stands for an FNC4 inserted here, "\F\F" for a latch. Returns 0, or the
// 1-based position in Data of the first byte that cannot be encoded.
int32_t PreprocessCode128(const AnsiString& Data, TCode128EncodeMode Mode, AnsiString& Preprocessed);

struct TCode128Encoding {
    String Values; // one character per symbol value 0..102; no start, check or stop
    TCode128SubSet StartSet = cssSubSetB;
    TCode128SubSet EndSet = cssSubSetB; // code set in force after the last value
    int32_t ErrorPosition = 0;          // 0, or the 1-based position in Data that fails
};

TCode128Encoding EncodeCode128(const AnsiString& Data, TCode128EncodeMode Mode, TCode128SubSet InitialSubSet);

// ---- The component ----

class TBarcode1D_Code128 : public TBarcode1D {
public:
    explicit TBarcode1D_Code128(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Code128);

    TCode128SubSet InitialSubSet() const { return FInitialSubSet; }
    void SetInitialSubSet(TCode128SubSet Value);
    TCode128EncodeMode EncodeMode() const { return FEncodeMode; }
    void SetEncodeMode(TCode128EncodeMode Value);

    // Turns the barcode text into the bytes to encode (text barcodes only).
    TOnEncode OnEncode;
    // Maps a failing byte position back to a character of the barcode text.
    TParseBarcodeIndex ParseBarcodeIndex;
    // Turns byte data into the human-readable text.
    TOnDecodeText OnDecodeText;

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override { AssignOwnKind<TBarcode1D_Code128>(Source); }

    void ClearForComposite() override;
    void ChangeForComposite() override;
    String DataToText(const AnsiString& Data) override;
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    // Returns the symbol values (one character per value); ErrorIndex -2 on entry asks for a
    // validation run that leaves the state of the last encoding alone.
    String ParseBarcode(const TBarcodeText& BarcodeText, String& FullEncoded, int32_t& ErrorIndex) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    // The bytes to encode; FullEncoded receives the text the symbol carries.
    virtual AnsiString TextToData(const TBarcodeText& BarcodeText, String& FullEncoded);

    // ---- For a composite symbol host ----
    // Lays the symbol out at AModule (ratio 2.0) with bars AHeight horizontal units high;
    // AWidth is the width of the bars in modules. Returns the result code.
    int32_t GetSymbolSize(TCanvas* ACanvas, int32_t AModule, int32_t AAngle, int32_t AHeight, int32_t AHDPI,
                          int32_t AVDPI, int32_t& AWidth, int32_t& ALeftOffset, int32_t& ARightOffset,
                          int32_t& ANewHeight);
    int32_t DrawToComposite(TCanvas* ACanvas, int32_t AModule, int32_t ALeft, int32_t ATop, int32_t AAngle,
                            TColor ABarColor, TColor ASpaceColor, PCustomRotation ACustomRotation,
                            bool AIsPrint, int32_t AHeight);
    // AClear runs before and AChange after every change that can resize the symbol.
    void SetOnChangeForComposite(TNotifyEvent AClear, TNotifyEvent AChange);

    // ---- The last real encoding ----
    TCode128SubSet CurrentSubSet() const { return FCurrentSubSet; }
    TCode128SubSet LastSubSet() const { return FLastSubSet; }
    int64_t LastCheckSum() const { return FLastCheckSum; }
    int32_t LastIndex() const { return FLastIndex; }

protected:
    // Bytes a descendant puts in front of the text's bytes; failures never point into them.
    virtual int32_t DataPrefixLength() const { return 0; }
    // The text in the ANSI code page, as OnEncode may change it.
    AnsiString TextBytes(const String& Text);
    // The character index to report for a failure at byte Position of Data.
    int32_t MapErrorPosition(const TBarcodeText& BarcodeText, const AnsiString& Data, int32_t Position);
    TBarcodeSettings CompositeSettings(int32_t AModule, int32_t AAngle);

    TCode128SubSet FInitialSubSet = cssSubAuto;
    TCode128SubSet FCurrentSubSet = cssSubSetB;
    TCode128EncodeMode FEncodeMode = cemAuto;
    TNotifyEvent FOnClearForComposite;
    TNotifyEvent FOnChangeForComposite;
    // Weighted sum of the last encoding, start value included, not reduced modulo 103.
    int64_t FLastCheckSum = 0;
    // Symbol characters of the last encoding before the check character, start included.
    int32_t FLastIndex = 0;
    TCode128SubSet FLastSubSet = cssSubSetB;
};

} // namespace stavora
