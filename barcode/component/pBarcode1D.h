#pragma once
// TBarcode1D: what every symbology is built on. It keeps the barcode (text or bytes) and
// the look of the symbol, keeps its picture up to date, hands the engine the virtual
// operations below as the encode pipeline, and reports bad input through events. A
// symbology overrides the operations it needs and publishes the properties it uses.

#include "barcode/core/pCore1D.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Published.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The class name a symbology answers with, written once: the name the registry knows it by.
// Used in the class body with a semicolon: STAVORA_BARCODE_CLASS_NAME(TBarcode1D_IATA);
#define STAVORA_BARCODE_CLASS_NAME(Class)                                                                    \
    std::string ClassName() const override {                                                                 \
        return RegisteredName;                                                                               \
    }                                                                                                        \
    static constexpr const char* RegisteredName = #Class

// A symbology class with its own table of published properties (defined in its unit):
// STAVORA_BARCODE_CLASS(TBarcode1D_Code39);
#define STAVORA_BARCODE_CLASS(Class)                                                                         \
    STAVORA_BARCODE_CLASS_NAME(Class);                                                                       \
    const ::stavora::TPropertyTable& PublishedProperties() const override {                                  \
        return ClassProperties();                                                                            \
    }                                                                                                        \
    static const ::stavora::TPropertyTable& ClassProperties()

namespace stavora {

class EBarcode1DError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum TBarcodeOrientation : uint8_t { boLeftRight, boRightLeft, boTopBottom, boBottomTop };

// What event handlers see of a layout.
struct TBarcodeCustomParameters {
    double Alpha = 0;
    TPoint Origin;
    TPoint Offset;
    double DensityRate = 1;
    String FullEncoded;
    String Text;
    TDisplayText DisplayText = dtNone;
    TTextPosition TextPosition = tpBottomIn;
    TTextAlignment TextAlignment = taCenter;
    TFont* TextFont = nullptr;
    int32_t ExtraFontSize = 0;
    int32_t LeftQuietZone_Spacing = 0;
    int32_t RightQuietZone_Spacing = 0;
    int32_t LeftQuietZone_Width = 0;
    int32_t RightQuietZone_Width = 0;
    int32_t LeftQuietText_Height = 0;
    int32_t RightQuietText_Height = 0;
    int32_t Symbol_Width = 0;
    int32_t Symbol_Height = 0;
    int32_t Symbol_V_Offset = 0;
    int32_t Symbol_H_Offset = 0;
    int32_t Total_Left = 0;
    int32_t Total_Top = 0;
    int32_t Total_Width = 0;
    int32_t Total_Height = 0;
};

using TNotifyEvent = std::function<void(TComponent* Sender)>;
using TOnInvalidChar = std::function<void(TComponent* Sender, int32_t Index, char16_t BarcodeChar)>;
using TOnInvalidLength = std::function<void(TComponent* Sender, const String& Barcode)>;
using TOnInvalidDataChar = std::function<void(TComponent* Sender, int32_t Index, char DataChar)>;
using TOnInvalidDataLength = std::function<void(TComponent* Sender, const AnsiString& Data)>;
using TOnDrawText = std::function<void(TComponent* Sender, TCanvas* Canvas, TDrawTextStep Step,
                                       TBarcodeCustomParameters& BarcodeParameters, bool& Continue,
                                       TPoint& LeftTop, TPoint& RightBottom, int32_t*& PDx)>;
using TOnDrawBarcode =
    std::function<void(TComponent* Sender, TCanvas* Canvas, const TBarcodeCustomParameters& Parameters)>;

class TBarcode1D : public TComponent {
public:
    explicit TBarcode1D(TComponent* AOwner = nullptr);
    ~TBarcode1D() override;
    STAVORA_BARCODE_CLASS(TBarcode1D);

    // Rows for the protected properties below, for the symbologies that publish them.
    // A symbology's table extends its parent's, one line per property:
    //
    //   const TPropertyTable& TBarcode1D_Code39::ClassProperties() {
    //       static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
    //           {PublishBarcode(), PublishRatio(), PublishAutoCheckDigit(), PublishTextCSpacing(),
    //            BooleanProperty<TBarcode1D_Code39>("ShowGuards", &TBarcode1D_Code39::ShowGuards,
    //                                               &TBarcode1D_Code39::SetShowGuards)});
    //       return Table;
    //   }
    static TPropInfo PublishBarcode();
    static TPropInfo PublishRatio();
    static TPropInfo PublishAutoCheckDigit();
    static TPropInfo PublishTextCSpacing();
    static TPropInfo PublishTextHSpacing();
    static TPropInfo PublishExtraFontSize();
    // The row of one of the six protected properties by name; throws std::out_of_range otherwise.
    static TPropInfo PublishProtected(std::string_view Name);

    // Copies this component's settings into Dest (a TBarcode1D), or raises.
    virtual void AssignTo(TComponent* Dest) const;
    // Takes Source's settings when it is a TBarcode1D, else raises "Cannot assign a %s to a %s".
    virtual void Assign(TComponent* Source);
    void Loaded() override;

    // ---- Published properties ----
    TImage* Image() const { return FImage; }
    void SetImage(TImage* Value);
    AnsiString Data() const;
    void SetData(const AnsiString& Value);
    int32_t Module() const { return FModule; }
    void SetModule(int32_t Value);
    int32_t Height() const { return FHeight; }
    void SetHeight(int32_t Value);
    TColor BarColor() const { return FBarColor; }
    TColor SpaceColor() const { return FSpaceColor; }
    void SetSpaceColor(TColor Value);
    TBarcodeOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TBarcodeOrientation Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    bool StretchTextHeight() const { return FStretchTextHeight; }
    void SetStretchTextHeight(bool Value);
    int32_t LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int32_t Value);
    int32_t TopMargin() const { return FTopMargin; }
    void SetTopMargin(int32_t Value);
    int32_t BarcodeWidth() const { return FBarcodeWidth; }
    void SetBarcodeWidth(int32_t Value);
    int32_t BarcodeHeight() const { return FBarcodeHeight; }
    void SetBarcodeHeight(int32_t Value);
    TDisplayText DisplayText() const { return FDisplayText; }
    void SetDisplayText(TDisplayText Value);
    TTextPosition TextPosition() const { return FTextPosition; }
    void SetTextPosition(TTextPosition Value);
    TTextAlignment TextAlignment() const { return FTextAlignment; }
    void SetTextAlignment(TTextAlignment Value);
    TFont& TextFont() { return *FTextFont; }
    const TFont& TextFont() const { return *FTextFont; }
    void SetTextFont(const TFont& Value);
    int32_t TextVSpacing() const { return FTextVSpacing; }
    void SetTextVSpacing(int32_t Value);
    bool Locked() const { return FLocked; }
    void SetLocked(bool Value);

    TNotifyEvent OnChange;
    TOnInvalidChar OnInvalidChar;
    TOnInvalidLength OnInvalidLength;
    TOnInvalidDataChar OnInvalidDataChar;
    TOnInvalidDataLength OnInvalidDataLength;
    TOnDrawText OnDrawText;
    TOnDrawBarcode OnDrawBarcode;

    // ---- Protected in the base, published by the symbologies that use them ----
    String Barcode() const;
    void SetBarcode(const String& Value);
    double Ratio() const { return FRatio; }
    void SetRatio(double Value);
    bool AutoCheckDigit() const { return FAutoCheckDigit; }
    void SetAutoCheckDigit(bool Value);
    int32_t TextCSpacing() const { return FTextCSpacing; }
    void SetTextCSpacing(int32_t Value);
    int32_t TextHSpacing() const { return FTextHSpacing; }
    void SetTextHSpacing(int32_t Value);
    int32_t ExtraFontSize() const { return FExtraFontSize; }
    void SetExtraFontSize(int32_t Value);

    // ---- Read-only ----
    String FullEncoded();
    static String Version();
    const TBarcodeText& BarcodeText() const { return FBarcode; }
    bool Verified() const { return FVerified; }
    const TRect& LockedRect() const { return FLockedRect; }
    // Why the last output operation refused the symbol for its size (the message names the
    // size and the limit); "" when it was not refused for that.
    const std::string& SizeRefusal() const { return FSizeRefusal; }

    // ---- Symbology operations, in slot order ----
    virtual void SetBarColor(TColor Value);
    virtual void AssignError(const TComponent* Source) const;
    virtual int32_t CalculateSize(TCanvas* Canvas, int32_t& Width, int32_t& Height, int32_t& TotalWidth,
                                  int32_t& TotalHeight, int32_t& BarHeight, TFont* Font);
    virtual TBarcodeCustomParameters MakeCustomParameters(const TBarcodeSettings& Settings,
                                                          const TBarcodeParameters& Parameters) const;
    virtual void Changed(bool Notify);
    virtual void ClearForComposite() {}
    virtual void ChangeForComposite() {}
    virtual void DoInvalidLength(const TBarcodeText& BarcodeText);
    virtual void DoInvalidChar(const TBarcodeText& BarcodeText, int32_t Index);
    virtual String DataToText(const AnsiString& Data);
    virtual void DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                            TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                            TPoint& RightBottom, int32_t*& PDx);
    virtual void AdjustElement(int32_t Index, TElementKind Kind, TColor& Color, int32_t& Left, int32_t& Top,
                               int32_t& Width, int32_t& Height);
    virtual void DoDrawBarcode(TCanvas* Canvas, const TBarcodeSettings& Settings,
                               const TBarcodeParameters& Parameters);
    virtual bool CheckLength(const String& Barcode, bool AutoCheckDigit);
    virtual int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit);
    virtual bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit);
    // The character IsValidChar is asked about: the one at Index (1-based), none outside Barcode.
    static std::optional<char16_t> CharAt(const String& Barcode, int32_t Index) {
        if (Index < 1 || size_t(Index) > Barcode.size()) return std::nullopt;
        return Barcode[size_t(Index) - 1];
    }
    // Whether the character at Index is a digit 0-9 (false outside Barcode).
    static bool IsDigitAt(const String& Barcode, int32_t Index) {
        const std::optional<char16_t> ch = CharAt(Barcode, Index);
        return ch && *ch >= u'0' && *ch <= u'9';
    }
    virtual String ParseBarcode(const TBarcodeText& BarcodeText, String& FullEncoded, int32_t& ErrorIndex);
    virtual String AddCheckDigit(const String& Barcode);
    virtual void GetQuietZones(TCanvas* Canvas, TFont* Font, const String& FullEncoded,
                               TDisplayText DisplayText, TTextAlignment TextAlignment, int32_t& LeftWidth,
                               int32_t& RightWidth, int32_t& LeftSpacing, int32_t& RightSpacing,
                               int32_t& LeftTextHeight, int32_t& RightTextHeight, double DensityRate,
                               int32_t VDPI, int32_t Angle);
    virtual String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded);
    virtual bool IsHeightModulated() { return false; }

    // ---- Explanations of a refusal of the component's own barcode ----
    // Why the character at Index (1-based) is invalid when the symbology can say more than
    // that it is ("check digit 5 expected"); "" otherwise.
    virtual String InvalidCharReason(int32_t Index);
    // The lengths the symbology takes ("12 or 13 digits"); "" where it has no simple rule.
    virtual String LengthRule();
    // Whether an empty text makes a symbol. None of the symbologies here defines a symbol
    // without data characters, so for them an empty text is an invalid length whatever
    // CheckLength says; a symbology whose standard has one answers true.
    virtual bool MayBeEmpty() const { return false; }

    // ---- Output operations ----
    // Into the picture control.
    virtual bool Clear(bool UseSpaceColor);
    virtual bool Draw();
    virtual bool Size(int32_t& Width, int32_t& Height, int32_t& SymbolWidth, int32_t& SymbolHeight);

    // Onto the clipboard as a bitmap.
    virtual int32_t CopyToClipboard(int32_t Module = 0, int32_t Height = 0, int32_t Angle = -1);
    virtual int32_t CopyToClipboard(const String& Barcode, bool AutoCheckDigit, TColor BarColor,
                                    TColor SpaceColor, const TBarcodeTextDefine& BarcodeTextDefine,
                                    double Ratio, int32_t Module, int32_t Height, int32_t Angle);

    // Onto any canvas (nullptr: the Image canvas in the first form), device pixels.
    virtual int32_t DrawTo(TCanvas* Canvas, int32_t Left, int32_t Top, int32_t Module = 0, int32_t Height = 0,
                           int32_t Angle = -1, int32_t HDPI = 0, int32_t VDPI = 0);
    virtual int32_t DrawTo(TCanvas* Canvas, int32_t Left, int32_t Top, const String& Barcode,
                           bool AutoCheckDigit, TColor BarColor, TColor SpaceColor,
                           const TBarcodeTextDefine& BarcodeTextDefine, double Ratio, int32_t Module,
                           int32_t Height, int32_t Angle, int32_t HDPI = 0, int32_t VDPI = 0);

    // Onto the printer, millimetres; the caller opens and closes the print job.
    virtual int32_t Print(double Left, double Top, double Module, double BarcodeWidth = 0,
                          double BarcodeHeight = 0, int32_t Angle = -1);
    virtual int32_t Print(double Left, double Top, const String& Barcode, bool AutoCheckDigit,
                          TColor BarColor, TColor SpaceColor, const TBarcodeTextDefine& BarcodeTextDefine,
                          double Ratio, double Module, double BarcodeWidth, double BarcodeHeight,
                          int32_t Angle);

    // Measurements.
    virtual int32_t DrawToSize(int32_t& TotalWidth, int32_t& TotalHeight, int32_t& SymbolWidth,
                               int32_t& SymbolHeight, TCanvas* Canvas, int32_t Module = 0, int32_t Height = 0,
                               int32_t Angle = -1, int32_t HDPI = 0, int32_t VDPI = 0);
    virtual int32_t DrawToSize(int32_t& TotalWidth, int32_t& TotalHeight, int32_t& SymbolWidth,
                               int32_t& SymbolHeight, TCanvas* Canvas, const String& Barcode,
                               bool AutoCheckDigit, const TBarcodeTextDefine& BarcodeTextDefine, double Ratio,
                               int32_t Module, int32_t Height, int32_t Angle, int32_t HDPI = 0,
                               int32_t VDPI = 0);
    virtual int32_t PrintSize(double& TotalWidth, double& TotalHeight, double& SymbolWidth,
                              double& SymbolHeight, double Module, double BarcodeWidth = 0,
                              double BarcodeHeight = 0, int32_t Angle = -1, int32_t HDPI = 0,
                              int32_t VDPI = 0);
    virtual int32_t PrintSize(double& TotalWidth, double& TotalHeight, double& SymbolWidth,
                              double& SymbolHeight, const String& Barcode, bool AutoCheckDigit,
                              const TBarcodeTextDefine& BarcodeTextDefine, double Ratio, double Module,
                              double BarcodeWidth, double BarcodeHeight, int32_t Angle, int32_t HDPI = 0,
                              int32_t VDPI = 0);

    // The byte forms: Data is converted with BytesToString and passed on with -Ratio.
    virtual int32_t CopyToClipboard(const AnsiString& Data, bool AutoCheckDigit, TColor BarColor,
                                    TColor SpaceColor, const TBarcodeTextDefine& BarcodeTextDefine,
                                    double Ratio, int32_t Module, int32_t Height, int32_t Angle);
    virtual int32_t DrawTo(TCanvas* Canvas, int32_t Left, int32_t Top, const AnsiString& Data,
                           bool AutoCheckDigit, TColor BarColor, TColor SpaceColor,
                           const TBarcodeTextDefine& BarcodeTextDefine, double Ratio, int32_t Module,
                           int32_t Height, int32_t Angle, int32_t HDPI = 0, int32_t VDPI = 0);
    virtual int32_t Print(double Left, double Top, const AnsiString& Data, bool AutoCheckDigit,
                          TColor BarColor, TColor SpaceColor, const TBarcodeTextDefine& BarcodeTextDefine,
                          double Ratio, double Module, double BarcodeWidth, double BarcodeHeight,
                          int32_t Angle);
    virtual int32_t DrawToSize(int32_t& TotalWidth, int32_t& TotalHeight, int32_t& SymbolWidth,
                               int32_t& SymbolHeight, TCanvas* Canvas, const AnsiString& Data,
                               bool AutoCheckDigit, const TBarcodeTextDefine& BarcodeTextDefine, double Ratio,
                               int32_t Module, int32_t Height, int32_t Angle, int32_t HDPI = 0,
                               int32_t VDPI = 0);
    virtual int32_t PrintSize(double& TotalWidth, double& TotalHeight, double& SymbolWidth,
                              double& SymbolHeight, const AnsiString& Data, bool AutoCheckDigit,
                              const TBarcodeTextDefine& BarcodeTextDefine, double Ratio, double Module,
                              double BarcodeWidth, double BarcodeHeight, int32_t Angle, int32_t HDPI = 0,
                              int32_t VDPI = 0);

    // Data-bound descendants hear of every announced change through this.
    TNotifyEvent FOnChangeToUpdateDatabase;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

    TBarcodeSettings GetSettings(bool UseAngle = false, int32_t Angle = 0);
    int32_t GetOrientationAngle() const;
    bool IsVertical() const { return FOrientation == boTopBottom || FOrientation == boBottomTop; }
    TCanvas* GetImageCanvas();
    bool DrawToImage();
    // Erase: removes the last symbol drawn into the image (unless loading or Locked).
    void Erase();
    // A drawing property's setter: stores Value and redraws, or only stores it when Redraw is
    // false because nothing on show depends on it.
    template <class T> void SetAndRedraw(T& Field, const std::type_identity_t<T>& Value, bool Redraw = true) {
        if (Field == Value) return;
        if (Redraw) Erase();
        Field = Value;
        if (Redraw) Changed(false);
    }
    // The same for a setting that changes what the symbol carries: the change is announced.
    template <class T> void SetAndAnnounce(T& Field, const std::type_identity_t<T>& Value) {
        if (Field == Value) return;
        Erase();
        Field = Value;
        Changed(true);
    }
    // A setting that resizes the symbol: a composite around it is told before and after.
    template <class T> void SetAndResize(T& Field, const std::type_identity_t<T>& Value) {
        if (Field == Value) return;
        Erase();
        ClearForComposite();
        Field = Value;
        ChangeForComposite();
        Changed(false);
    }
    // A setting that decides whether the barcode encodes at all: as SetAndResize, and the
    // verdict on the barcode is dropped so that it is validated again; Announce tells OnChange.
    template <class T> void SetAndRevalidate(T& Field, const std::type_identity_t<T>& Value, bool Announce) {
        if (Field == Value) return;
        Erase();
        ClearForComposite();
        Field = Value;
        FVerified = false;
        ChangeForComposite();
        Changed(Announce);
    }
    // Assign for a symbology that takes settings only from its own kind (Kind or a class
    // derived from it); any other source raises through AssignError.
    template <class Kind> void AssignOwnKind(TComponent* Source) {
        if (dynamic_cast<Kind*>(Source))
            TBarcode1D::Assign(Source);
        else
            AssignError(Source);
    }
    void ClearLockedRect();
    void FillRectangle(TCanvas& Canvas, const TRect& Rect, bool UseSpaceColor);
    // FVerified := (Code = 0), then the events for -1, n > 0 and -2.
    void HandleResult(int32_t Code);
    void FontChanged();
    // The measuring forms on an already decoded barcode (a byte barcode keeps its encoding
    // whatever the ratio), shared by the forms on the component's own barcode and the explicit ones.
    int32_t MeasureSymbol(int32_t& TotalWidth, int32_t& TotalHeight, int32_t& SymbolWidth,
                          int32_t& SymbolHeight, TCanvas* Canvas, const TBarcodeText& Text,
                          bool AutoCheckDigit, const TBarcodeTextDefine& BarcodeTextDefine, double Ratio,
                          int32_t Module, int32_t Height, int32_t Angle, int32_t HDPI, int32_t VDPI);
    int32_t MeasurePrintedSymbol(double& TotalWidth, double& TotalHeight, double& SymbolWidth,
                                 double& SymbolHeight, const TBarcodeText& Text, bool AutoCheckDigit,
                                 const TBarcodeTextDefine& BarcodeTextDefine, double Ratio, double Module,
                                 double BarcodeWidth, double BarcodeHeight, int32_t Angle, int32_t HDPI,
                                 int32_t VDPI);
    // The text options as the component's properties give them.
    TBarcodeTextDefine OwnTextDefine() const;
    // The first step of the image operations: the barcode's code and, with a canvas, the
    // symbol's area in the image and its natural size.
    int32_t MeasureInImage(TCanvas* Canvas, TRect& Area, int32_t& TotalWidth, int32_t& TotalHeight,
                           int32_t& BarHeight);
    // Every output operation starts with BeginOutput and passes its code through EndOutput,
    // which keeps the reason of a refusal for its size (SizeRefusal).
    void BeginOutput();
    int32_t EndOutput(int32_t Code);

    int32_t FModule = 1;
    int32_t FHeight = 90;
    TColor FSpaceColor = clWhite;
    TBarcodeOrientation FOrientation = boLeftRight;
    bool FStretch = false;
    bool FStretchTextHeight = true;
    int32_t FLeftMargin = 0;
    int32_t FTopMargin = 0;
    int32_t FBarcodeWidth = 0;
    int32_t FBarcodeHeight = 0;
    TTextPosition FTextPosition = tpBottomIn;
    TTextAlignment FTextAlignment = taCenter;
    std::unique_ptr<TFont> FTextFont;
    int32_t FExtraFontSize = 0;
    int32_t FTextCSpacing = 1;
    int32_t FTextHSpacing = 1;
    int32_t FTextVSpacing = 0;
    bool FLocked = false;
    TRect FLockedRect;
    TImage* FImage = nullptr;
    TBarcodeText FBarcode;
    double FRatio = 2.0;
    bool FAutoCheckDigit = true;
    bool FVerified = false;
    TColor FBarColor = clBlack;
    TDisplayText FDisplayText = dtNone;
    std::string FSizeRefusal;
};

// ---- Class registry: symbologies by class name ----
using TBarcodeFactory = std::function<std::unique_ptr<TBarcode1D>(TComponent* Owner)>;
bool RegisterBarcodeClass(const std::string& ClassName, TBarcodeFactory Factory);
bool IsBarcodeClassRegistered(const std::string& ClassName);
// nullptr for an unknown class name. An owner deletes what it owns: keep the returned
// pointer only for a component made without one (or release() it to the owner).
std::unique_ptr<TBarcode1D> CreateBarcode(const std::string& ClassName, TComponent* Owner = nullptr);
std::vector<std::string> RegisteredBarcodeClasses();

// In a symbology's .cpp: registers the class under its own name at start-up.
#define STAVORA_REGISTER_BARCODE(Class)                                                                      \
    static const bool Class##_registered = ::stavora::RegisterBarcodeClass(                                  \
        #Class, [](::stavora::TComponent* Owner) { return std::make_unique<Class>(Owner); })

} // namespace stavora
