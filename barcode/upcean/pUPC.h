#pragma once
// TBarcode1D_UPC: what every EAN/UPC symbol shares. Digits only, a fixed number of digit
// positions filled with zeros on the left, the GS1 modulo-10 check digit, the three digit
// sets, and the retail text layout chosen with taCustom: digit groups between the guard
// bars, guards reaching into the text, small digits or "<" ">" marks in the quiet zones.
// EAN-13, EAN-8, UPC-A and UPC-E also take an EAN-2 or EAN-5 add-on, typed after a '+'
// ("9781234567897+51299") or set as AddOn, drawn after a gap with its digits above its bars.
// It also offers the link through which a composite symbol places a linear EAN/UPC part.
// Standard: ISO/IEC 15420:2009, EAN/UPC bar code symbology; GS1 General
//  Specifications.

#include "barcode/component/pBarcode1D.h"

#include <array>
#include <string_view>

namespace stavora {

enum TCustomAlignmentType : uint8_t {
    catSingleZone, // one digit group over the whole symbol (the add-ons)
    catDoubleZone  // left and right groups between guards, number system in the left quiet zone
};

// How a symbology lays out its taCustom text; widths in horizontal units.
struct TCustomAlignmentDefine {
    String NumberSystem;
    String LeftText;
    String RightText;
    String TailText;
    TCustomAlignmentType CustomAlignmentType = catSingleZone;
    int32_t StartWidth = 0;
    int32_t LeftWidth = 0;
    int32_t CenterWidth = 0;
    int32_t RightWidth = 0;
    int32_t StopWidth = 0;
    // The add-on's digits, printed above its bars; from the start of the bars, the width of the
    // main symbol and the place and width of the add-on.
    String AddOnText;
    int32_t MainWidth = 0;
    int32_t AddOnLeft = 0;
    int32_t AddOnWidth = 0;
    // A line printed above the main symbol's bars (the ISBN on a book).
    String Headline;
};

// Number sets A (odd parity) and B (even parity) of the left half start with a space,
// set C of the right half with a bar; every digit is four elements, seven modules.
using TUPCDigitSet = std::array<std::u16string_view, 10>;
inline constexpr TUPCDigitSet UPCSetA = {u"2605", u"1615", u"1516", u"0805", u"0526",
                                         u"0625", u"0508", u"0706", u"0607", u"2506"};
inline constexpr TUPCDigitSet UPCSetB = {u"0517", u"0616", u"1606", u"0535", u"1705",
                                         u"0715", u"3505", u"1525", u"2515", u"1507"};
inline constexpr TUPCDigitSet UPCSetC = {u"7150", u"6160", u"6061", u"5350", u"5071",
                                         u"5170", u"5053", u"5251", u"5152", u"7051"};

inline constexpr std::u16string_view UPCNormalGuard = u"505";
inline constexpr std::u16string_view UPCCentreGuard = u"05050";
inline constexpr std::u16string_view UPCEEndGuard = u"050505";
inline constexpr std::u16string_view UPCAddOnStart = u"506";
inline constexpr std::u16string_view UPCAddOnSeparator = u"05";

class TBarcode1D_UPC : public TBarcode1D {
public:
    explicit TBarcode1D_UPC(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_UPC);

    // Rows of the family's own properties, for the members that publish them.
    static TPropInfo PublishShowQuietZoneMark();
    static TPropInfo PublishLeftQuietZoneSpacing();
    static TPropInfo PublishRightQuietZoneSpacing();
    static TPropInfo PublishAddOn();
    static TPropInfo PublishAddOnGap();

    void AssignTo(TComponent* Dest) const override;
    // Only another EAN/UPC symbol can be assigned.
    void Assign(TComponent* Source) override { AssignOwnKind<TBarcode1D_UPC>(Source); }

    bool ShowQuietZoneMark() const { return FShowQuietZoneMark; }
    void SetShowQuietZoneMark(bool Value);
    // Blank part of a quiet zone next to its text, in modules.
    int32_t LeftQuietZoneSpacing() const { return FLeftQuietZoneSpacing; }
    void SetLeftQuietZoneSpacing(int32_t Value);
    int32_t RightQuietZoneSpacing() const { return FRightQuietZoneSpacing; }
    void SetRightQuietZoneSpacing(int32_t Value);

    // ---- Add-on ----
    // Whether the symbol takes an EAN-2 or EAN-5 add-on, after a '+' in its text or from AddOn.
    virtual bool TakesAddOn() const { return false; }
    // The add-on digits of a text that has no '+' of its own: "", two or five digits.
    String AddOn() const { return FAddOn; }
    void SetAddOn(const String& Value);
    // Modules between the symbol and its add-on, MinAddOnGap to MaxAddOnGap.
    int32_t AddOnGap() const { return FAddOnGap; }
    void SetAddOnGap(int32_t Value);
    static constexpr int32_t MinAddOnGap = 7;
    static constexpr int32_t MaxAddOnGap = 12;
    // Barcode with the AddOn digits after a '+' when the symbol takes an add-on and the text
    // has none of its own.
    String WithAddOn(const String& Barcode) const;
    // Where the '+' before the add-on is in Text; npos when there is none.
    size_t AddOnStart(const String& Text) const;

    // ---- Composite link ----
    void SetOnChangeForComposite(TNotifyEvent AClear, TNotifyEvent AChange);
    // Lays the symbol out at module AModule, ratio 2.0 and bar height AHeight device pixels
    // without drawing. AWidth is the pattern width in modules. A module below 1 gives -2.
    int32_t GetSymbolSize(TCanvas* ACanvas, int32_t AModule, int32_t AAngle, int32_t AHeight, int32_t AHDPI,
                          int32_t AVDPI, int32_t& AWidth, int32_t& ALeftOffset, int32_t& ARightOffset,
                          int32_t& ANewHeight);
    // Draws the symbol at ratio 2.0 inside a composite's frame; AIsPrint is not used.
    int32_t DrawToComposite(TCanvas* ACanvas, int32_t AModule, int32_t ALeft, int32_t ATop, int32_t AAngle,
                            TColor ABarColor, TColor ASpaceColor, PCustomRotation ACustomRotation,
                            bool AIsPrint, int32_t AHeight);

    // ---- Symbology operations ----
    void ClearForComposite() override;
    void ChangeForComposite() override;
    void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop, TPoint& RightBottom,
                    int32_t*& PDx) override;
    // Without AutoCheckDigit exactly the digit count; with it, up to one digit fewer
    // (zero-filled, the check digit added) or the full number with its check digit.
    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    // Digits only, and a full-length text ends in its right check digit.
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String AddCheckDigit(const String& Barcode) override;
    String InvalidCharReason(int32_t Index) override;
    String LengthRule() override;
    void GetQuietZones(TCanvas* Canvas, TFont* Font, const String& FullEncoded, TDisplayText DisplayText,
                       TTextAlignment TextAlignment, int32_t& LeftWidth, int32_t& RightWidth,
                       int32_t& LeftSpacing, int32_t& RightSpacing, int32_t& LeftTextHeight,
                       int32_t& RightTextHeight, double DensityRate, int32_t VDPI, int32_t Angle) override;
    // The main symbol from EncodeMain and, when the text has one, the gap and the add-on;
    // FullEncoded then ends in '+' and the add-on digits.
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    // The symbol without add-on. This base sets FullEncoded (zero-filled, with the check digit)
    // and returns no pattern: the symbologies build theirs from FullEncoded.
    virtual String EncodeMain(const String& Barcode, bool AutoCheckDigit, String& FullEncoded);
    // A line to print above the bars of the full-encoded Text; "" for none.
    virtual String Headline(const String& /*Text*/) { return String(); }

    // Fills Define from the full-encoded Text and the element Pattern (which may be empty when
    // only the texts are wanted); subclasses fill it and return this base's answer: whether
    // the custom layout applies at all.
    virtual bool GetCustomAlignment(const String& Text, TDisplayText DisplayText,
                                    TTextAlignment TextAlignment, const String& Pattern, double Ratio,
                                    int32_t Module, TCustomAlignmentDefine& Define);
    // Digit positions of the symbology, the check digit included.
    virtual int32_t GetDigitCount() const = 0;
    // Whether the last of those positions is a check digit the text may carry (not so for
    // the add-ons, whose parities carry their checksum).
    virtual bool HasCheckDigit() const { return true; }
    // The check digit a full-length text must end in; 0 when Barcode is not that long.
    char16_t ExpectedCheckDigit(const String& Barcode);

    // ---- Helpers of the family ----
    // The pattern of Digit in Set; empty for a character that is not a digit.
    static String DigitPattern(const TUPCDigitSet& Set, char16_t Digit);
    // Width of the pattern characters First..Last (1-based, inclusive); 0 where the
    // pattern is shorter.
    static int32_t PartWidth(const String& Pattern, size_t First, size_t Last, int32_t Module, double Ratio);
    // Characters First..Last (1-based, inclusive) of Text, as far as it reaches.
    static String Digits(const String& Text, size_t First, size_t Last);
    // Normal guard, the digits of Text from First (0-based) in set A or B as the letters of
    // LeftSets say, centre guard, as many digits again in set C, normal guard: the body of
    // EAN-13, EAN-8 and UPC-A.
    static String TwoHalvesPattern(const String& Text, size_t First, std::string_view LeftSets);

protected:
    bool FShowQuietZoneMark = false;
    int32_t FLeftQuietZoneSpacing = 1;
    int32_t FRightQuietZoneSpacing = 1;
    String FAddOn;
    int32_t FAddOnGap = MinAddOnGap;
    TNotifyEvent FOnClearForComposite;
    TNotifyEvent FOnChangeForComposite;

    // The position of the first fault of the add-on starting after the '+' at Plus (0-based)
    // in Text, 1-based; 0 when it is 2 or 5 digits.
    static int32_t AddOnFault(const String& Text, size_t Plus);

private:
    // Whether the text after the symbol is a check digit that goes into the add-on gap.
    static bool TailInGap(const TCustomAlignmentDefine& Define);
    void ClearTopBands(TCanvas& Canvas, const TCustomAlignmentDefine& Define,
                       const TBarcodeSettings& Settings, const TBarcodeParameters& Parameters);
    void DrawCustomText(TCanvas& Canvas, const TCustomAlignmentDefine& Define,
                        const TBarcodeSettings& Settings, const TBarcodeParameters& Parameters);
    void ClearDigitAreas(TCanvas& Canvas, const TCustomAlignmentDefine& Define,
                         const TBarcodeSettings& Settings, const TBarcodeParameters& Parameters,
                         TPoint& LeftTop, TPoint& RightBottom);
};

} // namespace stavora
