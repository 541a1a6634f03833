// TBarcode1D: construction, assignment, the change protocol, the properties, the symbology
// operations with their base behaviour, and the published-properties table.
#include "barcode/component/pBarcode1D.h"

#include "barcode/core/pSymbolLimits.h"

#include "barcode/core/pCanvasState.h"

#include <cmath>

namespace stavora {

namespace {

constexpr const char* InvalidPropertyValue = "Invalid property value";

std::string CannotAssign(const std::string& From, const std::string& To) {
    return "Cannot assign a " + From + " to a " + To;
}

} // namespace

// ---- Construction ----

TBarcode1D::TBarcode1D(TComponent* AOwner) : TComponent(AOwner), FTextFont(std::make_unique<TFont>()) {
    FTextFont->SetColor(clBlack);
    FTextFont->OnChange = [this](TFont&) { FontChanged(); };
}

TBarcode1D::~TBarcode1D() {
    if (FImage) {
        Erase();
        RemoveFreeNotification(FImage);
        FImage = nullptr;
    }
    FTextFont->OnChange = nullptr;
}

// ---- Assignment ----

void TBarcode1D::AssignTo(TComponent* Dest) const {
    auto* D = dynamic_cast<TBarcode1D*>(Dest);
    if (!D) throw EBarcode1DError(CannotAssign(ClassName(), Dest ? Dest->ClassName() : "nil"));
    const bool sameBarcode = D->FBarcode.Encoding == FBarcode.Encoding &&
                             D->FBarcode.Barcode == FBarcode.Barcode && D->FAutoCheckDigit == FAutoCheckDigit;
    D->FBarcode = FBarcode;
    D->FModule = FModule;
    D->FHeight = FHeight;
    D->FRatio = FRatio;
    D->FAutoCheckDigit = FAutoCheckDigit;
    D->FSpaceColor = FSpaceColor;
    D->FBarColor = FBarColor;
    D->FOrientation = FOrientation;
    D->FStretch = FStretch;
    D->FStretchTextHeight = FStretchTextHeight;
    D->FLeftMargin = FLeftMargin;
    D->FTopMargin = FTopMargin;
    D->FBarcodeWidth = FBarcodeWidth;
    D->FBarcodeHeight = FBarcodeHeight;
    D->FDisplayText = FDisplayText;
    D->FTextPosition = FTextPosition;
    D->FTextAlignment = FTextAlignment;
    if (D != this) {
        // The destination redraws once when the whole copy is done, not half-way through it.
        auto hook = std::move(D->FTextFont->OnChange);
        D->FTextFont->OnChange = nullptr;
        D->FTextFont->Assign(*FTextFont);
        D->FTextFont->OnChange = std::move(hook);
    }
    D->FExtraFontSize = FExtraFontSize;
    D->FTextHSpacing = FTextHSpacing;
    D->FTextVSpacing = FTextVSpacing;
    D->OnChange = OnChange;
    D->OnInvalidChar = OnInvalidChar;
    D->OnInvalidLength = OnInvalidLength;
    D->OnInvalidDataChar = OnInvalidDataChar;
    D->OnInvalidDataLength = OnInvalidDataLength;
    D->OnDrawText = OnDrawText;
    D->FOnChangeToUpdateDatabase = FOnChangeToUpdateDatabase;
    if (!sameBarcode) D->FVerified = false;
}

void TBarcode1D::Assign(TComponent* Source) {
    auto* S = dynamic_cast<TBarcode1D*>(Source);
    if (!S) {
        AssignError(Source);
        return;
    }
    Erase();
    S->AssignTo(this);
    Changed(true);
}

void TBarcode1D::AssignError(const TComponent* Source) const {
    throw EBarcode1DError(CannotAssign(Source ? Source->ClassName() : "nil", ClassName()));
}

void TBarcode1D::Loaded() {
    TComponent::Loaded();
    DrawToImage();
}

void TBarcode1D::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && FImage && AComponent == static_cast<TComponent*>(FImage)) {
        FImage = nullptr;
        // The rectangle belonged to the picture that is gone.
        FLockedRect = TRect{};
    }
}

// ---- Change protocol ----

void TBarcode1D::Changed(bool Notify) {
    if (!FLocked && !Loading()) DrawToImage();
    if (Notify && FOnChangeToUpdateDatabase) FOnChangeToUpdateDatabase(this);
    if (Notify && !Loading() && OnChange) OnChange(this);
}

void TBarcode1D::Erase() {
    if (Loading() || FLocked) return;
    ClearLockedRect();
}

void TBarcode1D::ClearLockedRect() {
    TCanvas* canvas = GetImageCanvas();
    if (canvas && !FLockedRect.IsEmpty()) {
        FillRectangle(*canvas, FLockedRect, false);
        FImage->Invalidate();
    }
    FLockedRect = TRect{};
}

void TBarcode1D::FillRectangle(TCanvas& Canvas, const TRect& Rect, bool UseSpaceColor) {
    TCanvasStateGuard state(Canvas);
    Canvas.SetBkMode(bkOpaque);
    SetFillColor(Canvas, UseSpaceColor ? FSpaceColor : Canvas.Brush.Color);
    Canvas.FillRect(Rect);
}

void TBarcode1D::FontChanged() {
    Erase();
    ClearForComposite();
    ChangeForComposite();
    Changed(false);
}

void TBarcode1D::HandleResult(int32_t Code) {
    FVerified = Code == rcSuccess;
    if (Code == rcInvalidLength)
        DoInvalidLength(FBarcode);
    else if (Code > 0 || Code == rcFailure)
        DoInvalidChar(FBarcode, Code);
}

// ---- Published properties ----

void TBarcode1D::SetImage(TImage* Value) {
    if (Value == FImage) return;
    if (FImage) {
        Erase();
        RemoveFreeNotification(FImage);
    }
    FImage = Value;
    if (FImage) FreeNotification(FImage);
    Changed(false);
}

AnsiString TBarcode1D::Data() const {
    return FBarcode.Encoding == beBytes ? StringToBytes(FBarcode.Barcode) : AnsiString();
}

void TBarcode1D::SetData(const AnsiString& Value) {
    const String bytes = BytesToString(Value);
    if (FBarcode.Encoding == beBytes && FBarcode.Barcode == bytes) return;
    Erase();
    ClearForComposite();
    FBarcode.Barcode = bytes;
    FBarcode.Encoding = beBytes;
    FVerified = false;
    ChangeForComposite();
    Changed(true);
}

String TBarcode1D::Barcode() const {
    return FBarcode.Encoding == beUnicode ? FBarcode.Barcode : String();
}

void TBarcode1D::SetBarcode(const String& Value) {
    if (FBarcode.Encoding == beUnicode && FBarcode.Barcode == Value) return;
    Erase();
    ClearForComposite();
    FBarcode.Encoding = beUnicode;
    FBarcode.Barcode = Value;
    FVerified = false;
    ChangeForComposite();
    Changed(true);
}

void TBarcode1D::SetModule(int32_t Value) {
    if (Value < 1) throw EBarcode1DError(InvalidPropertyValue);
    SetAndRedraw(FModule, Value);
}

void TBarcode1D::SetHeight(int32_t Value) {
    if (Value < 0) throw EBarcode1DError(InvalidPropertyValue);
    if (Value == FHeight) return;
    ClearForComposite();
    Erase();
    FHeight = Value;
    ChangeForComposite();
    Changed(false);
}

void TBarcode1D::SetBarColor(TColor Value) {
    if (Value == FBarColor) return;
    FBarColor = Value;
    Changed(false);
}

void TBarcode1D::SetSpaceColor(TColor Value) {
    if (Value == FSpaceColor) return;
    FSpaceColor = Value;
    Changed(false);
}

void TBarcode1D::SetOrientation(TBarcodeOrientation Value) {
    SetAndRedraw(FOrientation, Value);
}
void TBarcode1D::SetStretch(bool Value) {
    SetAndRedraw(FStretch, Value);
}
void TBarcode1D::SetStretchTextHeight(bool Value) {
    SetAndRedraw(FStretchTextHeight, Value);
}
void TBarcode1D::SetLeftMargin(int32_t Value) {
    SetAndRedraw(FLeftMargin, Value);
}
void TBarcode1D::SetTopMargin(int32_t Value) {
    SetAndRedraw(FTopMargin, Value);
}
void TBarcode1D::SetBarcodeHeight(int32_t Value) {
    SetAndRedraw(FBarcodeHeight, Value);
}

void TBarcode1D::SetBarcodeWidth(int32_t Value) {
    // Without Stretch the width is not used for drawing.
    SetAndRedraw(FBarcodeWidth, Value, FStretch);
}

void TBarcode1D::SetDisplayText(TDisplayText Value) {
    SetAndResize(FDisplayText, Value);
}
void TBarcode1D::SetTextPosition(TTextPosition Value) {
    SetAndResize(FTextPosition, Value);
}
void TBarcode1D::SetTextAlignment(TTextAlignment Value) {
    SetAndResize(FTextAlignment, Value);
}
void TBarcode1D::SetTextVSpacing(int32_t Value) {
    SetAndResize(FTextVSpacing, Value);
}
void TBarcode1D::SetTextCSpacing(int32_t Value) {
    SetAndResize(FTextCSpacing, Value);
}
void TBarcode1D::SetTextHSpacing(int32_t Value) {
    SetAndResize(FTextHSpacing, Value);
}
void TBarcode1D::SetExtraFontSize(int32_t Value) {
    SetAndResize(FExtraFontSize, Value);
}

void TBarcode1D::SetTextFont(const TFont& Value) {
    if (&Value == FTextFont.get()) return;
    Erase();
    ClearForComposite();
    FTextFont->Assign(Value);
    ChangeForComposite();
    Changed(false);
}

void TBarcode1D::SetLocked(bool Value) {
    if (Value == FLocked) return;
    FLocked = Value;
    if (!FLocked && !Loading()) {
        ClearLockedRect();
        DrawToImage();
    }
}

void TBarcode1D::SetRatio(double Value) {
    // A ratio that is not a number would reach the integer element widths.
    if (Value < 0 || !std::isfinite(Value)) throw EBarcode1DError(InvalidPropertyValue);
    SetAndRedraw(FRatio, Value);
}

void TBarcode1D::SetAutoCheckDigit(bool Value) {
    SetAndRevalidate(FAutoCheckDigit, Value, true);
}

String TBarcode1D::FullEncoded() {
    String result;
    int32_t code = rcSuccess;
    if (!FVerified) {
        BeginOutput();
        if (FModule < 0 || FRatio < 0)
            code = rcFailure;
        else
            code = EndOutput(ValidateBarcode(FBarcode, GetSettings()));
    }
    if (code == rcSuccess) {
        int32_t errorIndex = 0;
        const String parsed = ParseBarcode(FBarcode, result, errorIndex);
        code = errorIndex;
        if (code == rcSuccess) {
            FVerified = true;
            Encode(parsed, FAutoCheckDigit, result);
        }
    }
    // A barcode that validates but does not parse is not verified either.
    if (code != rcSuccess) FVerified = false;
    if (code == rcInvalidLength)
        DoInvalidLength(FBarcode);
    else if (code != rcSuccess)
        DoInvalidChar(FBarcode, code);
    return result;
}

// ---- Symbology operations ----

TBarcodeSettings TBarcode1D::GetSettings(bool UseAngle, int32_t Angle) {
    TBarcodeSettings S;
    S.Module = FModule;
    S.Height = FHeight;
    S.Ratio = FRatio;
    S.Angle = UseAngle ? Angle : GetOrientationAngle();
    S.AutoCheckDigit = FAutoCheckDigit;
    S.TextCSpacing = FTextCSpacing;
    S.TextHSpacing = FTextHSpacing;
    S.TextVSpacing = FTextVSpacing;
    S.DisplayText = FDisplayText;
    S.TextPosition = FTextPosition;
    S.TextAlignment = FTextAlignment;
    S.TextFont = FTextFont.get();
    S.ExtraFontSize = FExtraFontSize;
    S.HeightModulated = IsHeightModulated();
    S.Encode = [this](const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
        return Encode(Barcode, AutoCheckDigit, FullEncoded);
    };
    S.GetQuietZones = [this](TCanvas* Canvas, TFont* Font, const String& FullEncoded,
                             TDisplayText DisplayText, TTextAlignment TextAlignment, int32_t& LeftWidth,
                             int32_t& RightWidth, int32_t& LeftSpacing, int32_t& RightSpacing,
                             int32_t& LeftTextHeight, int32_t& RightTextHeight, double DensityRate,
                             int32_t VDPI, int32_t Angle) {
        GetQuietZones(Canvas, Font, FullEncoded, DisplayText, TextAlignment, LeftWidth, RightWidth,
                      LeftSpacing, RightSpacing, LeftTextHeight, RightTextHeight, DensityRate, VDPI, Angle);
    };
    S.DoDrawText = [this](TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                          TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                          TPoint& RightBottom, int32_t*& PDx) {
        DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
    };
    S.CheckLength = [this](const String& Barcode, bool AutoCheckDigit) {
        return (!Barcode.empty() || MayBeEmpty()) && CheckLength(Barcode, AutoCheckDigit);
    };
    S.FindInvalidChar = [this](const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
        return FindInvalidChar(BarcodeText, AutoCheckDigit);
    };
    S.ParseBarcode = [this](const TBarcodeText& BarcodeText, String& FullEncoded, int32_t& ErrorIndex) {
        return ParseBarcode(BarcodeText, FullEncoded, ErrorIndex);
    };
    S.DataToText = [this](const AnsiString& Data) { return DataToText(Data); };
    S.AdjustElement = [this](int32_t Index, TElementKind Kind, TColor& Color, int32_t& Left, int32_t& Top,
                             int32_t& Width, int32_t& Height) {
        AdjustElement(Index, Kind, Color, Left, Top, Width, Height);
    };
    S.DoDrawBarcode = [this](TCanvas* Canvas, const TBarcodeSettings& Settings,
                             const TBarcodeParameters& Parameters) {
        DoDrawBarcode(Canvas, Settings, Parameters);
    };
    return S;
}

int32_t TBarcode1D::GetOrientationAngle() const {
    switch (FOrientation) {
    case boRightLeft:
        return 180;
    case boTopBottom:
        return 270;
    case boBottomTop:
        return 90;
    default:
        return 0;
    }
}

TBarcodeCustomParameters TBarcode1D::MakeCustomParameters(const TBarcodeSettings& Settings,
                                                          const TBarcodeParameters& Parameters) const {
    TBarcodeCustomParameters C;
    C.Alpha = Parameters.Alpha;
    C.Origin = Parameters.Origin;
    C.Offset = Parameters.Offset;
    C.DensityRate = Parameters.Canvas_DensityRate;
    C.FullEncoded = Parameters.FullEncoded;
    C.Text = Parameters.Text;
    C.DisplayText = Settings.DisplayText;
    C.TextPosition = Settings.TextPosition;
    C.TextAlignment = Settings.TextAlignment;
    C.TextFont = Settings.TextFont;
    C.ExtraFontSize = Settings.ExtraFontSize;
    C.LeftQuietZone_Spacing = Parameters.LeftQuietZone_Spacing;
    C.RightQuietZone_Spacing = Parameters.RightQuietZone_Spacing;
    C.LeftQuietZone_Width = Parameters.LeftQuietZone_Width;
    C.RightQuietZone_Width = Parameters.RightQuietZone_Width;
    C.LeftQuietText_Height = Parameters.LeftQuietText_Height;
    C.RightQuietText_Height = Parameters.RightQuietText_Height;
    C.Symbol_Width = Parameters.Symbol_Width;
    C.Symbol_Height = Parameters.Symbol_Height;
    C.Symbol_V_Offset = Parameters.Symbol_V_Offset;
    C.Symbol_H_Offset = Parameters.Symbol_H_Offset;
    C.Total_Left = Parameters.Total_Left;
    C.Total_Top = Parameters.Total_Top;
    C.Total_Width = Parameters.Total_Width;
    C.Total_Height = Parameters.Total_Height;
    return C;
}

void TBarcode1D::DoInvalidLength(const TBarcodeText& BarcodeText) {
    if (BarcodeText.Encoding == beUnicode) {
        if (OnInvalidLength) OnInvalidLength(this, BarcodeText.Barcode);
    } else if (OnInvalidDataLength) {
        OnInvalidDataLength(this, StringToBytes(BarcodeText.Barcode));
    }
}

void TBarcode1D::DoInvalidChar(const TBarcodeText& BarcodeText, int32_t Index) {
    const int32_t length = int32_t(BarcodeText.Barcode.size());
    const bool inside = Index >= 1 && Index <= length;
    // Positions the text does not have (a missing check digit) are reported as past the end.
    const int32_t reported = inside ? Index : (Index == rcFailure ? rcFailure : rcPastTheEnd);
    if (BarcodeText.Encoding == beUnicode) {
        if (OnInvalidChar) OnInvalidChar(this, reported, inside ? BarcodeText.Barcode[Index - 1] : u'\0');
    } else if (OnInvalidDataChar) {
        const AnsiString bytes = StringToBytes(BarcodeText.Barcode);
        OnInvalidDataChar(this, reported, inside ? bytes[Index - 1] : '\0');
    }
}

String TBarcode1D::DataToText(const AnsiString& Data) {
    return AnsiToString(Data);
}

void TBarcode1D::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                            TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                            TPoint& RightBottom, int32_t*& PDx) {
    if (!OnDrawText) return;
    TBarcodeCustomParameters custom = MakeCustomParameters(Settings, Parameters);
    OnDrawText(this, Canvas, Step, custom, Continue, LeftTop, RightBottom, PDx);
    if (Step == dtsPrepare) {
        Parameters.Text = custom.Text;
        Settings.TextFont = custom.TextFont;
        Settings.TextPosition = custom.TextPosition;
        Settings.TextAlignment = custom.TextAlignment;
        Settings.ExtraFontSize = custom.ExtraFontSize;
    }
}

void TBarcode1D::AdjustElement(int32_t, TElementKind, TColor&, int32_t&, int32_t&, int32_t&, int32_t&) {}

void TBarcode1D::DoDrawBarcode(TCanvas* Canvas, const TBarcodeSettings& Settings,
                               const TBarcodeParameters& Parameters) {
    if (OnDrawBarcode) OnDrawBarcode(this, Canvas, MakeCustomParameters(Settings, Parameters));
}

bool TBarcode1D::CheckLength(const String&, bool) {
    return true;
}

int32_t TBarcode1D::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    const int32_t length = int32_t(BarcodeText.Barcode.size());
    for (int32_t i = 1; i <= length; ++i)
        if (!IsValidChar(BarcodeText.Barcode, i, AutoCheckDigit)) return i;
    return 0;
}

bool TBarcode1D::IsValidChar(const String&, int32_t, bool) {
    return true;
}

String TBarcode1D::InvalidCharReason(int32_t /*Index*/) {
    return String();
}

String TBarcode1D::LengthRule() {
    return String();
}

String TBarcode1D::ParseBarcode(const TBarcodeText& BarcodeText, String& FullEncoded, int32_t& ErrorIndex) {
    FullEncoded = BarcodeText.Encoding == beUnicode ? BarcodeText.Barcode
                                                    : AnsiToString(StringToBytes(BarcodeText.Barcode));
    ErrorIndex = 0;
    return BarcodeText.Barcode;
}

String TBarcode1D::AddCheckDigit(const String& Barcode) {
    return Barcode;
}

void TBarcode1D::GetQuietZones(TCanvas*, TFont*, const String&, TDisplayText, TTextAlignment,
                               int32_t& LeftWidth, int32_t& RightWidth, int32_t& LeftSpacing,
                               int32_t& RightSpacing, int32_t& LeftTextHeight, int32_t& RightTextHeight,
                               double, int32_t, int32_t) {
    LeftWidth = RightWidth = LeftSpacing = RightSpacing = LeftTextHeight = RightTextHeight = 0;
}

String TBarcode1D::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    FullEncoded = AutoCheckDigit ? AddCheckDigit(Barcode) : Barcode;
    return String();
}

// ---- Published properties by name ----

namespace {

const std::vector<std::string> OrientationNames{"boLeftRight", "boRightLeft", "boTopBottom", "boBottomTop"};
const std::vector<std::string> DisplayTextNames{"dtNone", "dtBarcode", "dtFullEncoded"};
const std::vector<std::string> TextPositionNames{"tpTopIn", "tpTopOut", "tpBottomIn", "tpBottomOut"};
const std::vector<std::string> TextAlignmentNames{
    "taLeft",           "taCenter",           "taRight", "taJustify", "taLeftQuietZone", "taCenterQuietZone",
    "taRightQuietZone", "taJustifyQuietZone", "taCustom"};

// Data holds bytes; by name it reads and writes one character per byte.
TPropInfo DataProperty() {
    TPropInfo p{"Data", tkString, {}, {}, {}, {}, {}, {}, {}, {}};
    p.GetString = [](const TComponent& o) { return BytesToString(static_cast<const TBarcode1D&>(o).Data()); };
    p.SetString = [](TComponent& o, const String& v) {
        static_cast<TBarcode1D&>(o).SetData(StringToBytes(v));
    };
    return p;
}

} // namespace

const TPropertyTable& TBarcode1D::ClassProperties() {
    using B = TBarcode1D;
    static const TPropertyTable Table(
        nullptr,
        {DataProperty(), IntegerProperty<B, int32_t>("Module", &B::Module, &B::SetModule),
         IntegerProperty<B, int32_t>("Height", &B::Height, &B::SetHeight),
         IntegerProperty<B, TColor>("BarColor", &B::BarColor, &B::SetBarColor),
         IntegerProperty<B, TColor>("SpaceColor", &B::SpaceColor, &B::SetSpaceColor),
         EnumProperty<B, TBarcodeOrientation>("Orientation", OrientationNames, &B::Orientation,
                                              &B::SetOrientation),
         BooleanProperty<B>("Stretch", &B::Stretch, &B::SetStretch),
         BooleanProperty<B>("StretchTextHeight", &B::StretchTextHeight, &B::SetStretchTextHeight),
         IntegerProperty<B, int32_t>("LeftMargin", &B::LeftMargin, &B::SetLeftMargin),
         IntegerProperty<B, int32_t>("TopMargin", &B::TopMargin, &B::SetTopMargin),
         IntegerProperty<B, int32_t>("BarcodeWidth", &B::BarcodeWidth, &B::SetBarcodeWidth),
         IntegerProperty<B, int32_t>("BarcodeHeight", &B::BarcodeHeight, &B::SetBarcodeHeight),
         EnumProperty<B, TDisplayText>("DisplayText", DisplayTextNames, &B::DisplayText, &B::SetDisplayText),
         EnumProperty<B, TTextPosition>("TextPosition", TextPositionNames, &B::TextPosition,
                                        &B::SetTextPosition),
         EnumProperty<B, TTextAlignment>("TextAlignment", TextAlignmentNames, &B::TextAlignment,
                                         &B::SetTextAlignment),
         FontProperty<B>("TextFont", &B::TextFont),
         IntegerProperty<B, int32_t>("TextVSpacing", &B::TextVSpacing, &B::SetTextVSpacing),
         BooleanProperty<B>("Locked", &B::Locked, &B::SetLocked)});
    return Table;
}

String TBarcode1D::Version() {
    return u"" STAVORA_VERSION "(R)";
}

TPropInfo TBarcode1D::PublishBarcode() {
    return StringProperty<TBarcode1D, String>("Barcode", &TBarcode1D::Barcode, &TBarcode1D::SetBarcode);
}
TPropInfo TBarcode1D::PublishRatio() {
    return FloatProperty<TBarcode1D>("Ratio", &TBarcode1D::Ratio, &TBarcode1D::SetRatio);
}
TPropInfo TBarcode1D::PublishAutoCheckDigit() {
    return BooleanProperty<TBarcode1D>("AutoCheckDigit", &TBarcode1D::AutoCheckDigit,
                                       &TBarcode1D::SetAutoCheckDigit);
}
TPropInfo TBarcode1D::PublishTextCSpacing() {
    return IntegerProperty<TBarcode1D, int32_t>("TextCSpacing", &TBarcode1D::TextCSpacing,
                                                &TBarcode1D::SetTextCSpacing);
}
TPropInfo TBarcode1D::PublishTextHSpacing() {
    return IntegerProperty<TBarcode1D, int32_t>("TextHSpacing", &TBarcode1D::TextHSpacing,
                                                &TBarcode1D::SetTextHSpacing);
}
TPropInfo TBarcode1D::PublishExtraFontSize() {
    return IntegerProperty<TBarcode1D, int32_t>("ExtraFontSize", &TBarcode1D::ExtraFontSize,
                                                &TBarcode1D::SetExtraFontSize);
}

TPropInfo TBarcode1D::PublishProtected(std::string_view Name) {
    static constexpr std::pair<std::string_view, TPropInfo (*)()> Rows[] = {
        {"Barcode", &TBarcode1D::PublishBarcode},
        {"Ratio", &TBarcode1D::PublishRatio},
        {"AutoCheckDigit", &TBarcode1D::PublishAutoCheckDigit},
        {"TextCSpacing", &TBarcode1D::PublishTextCSpacing},
        {"TextHSpacing", &TBarcode1D::PublishTextHSpacing},
        {"ExtraFontSize", &TBarcode1D::PublishExtraFontSize}};
    for (const auto& [RowName, Make] : Rows)
        if (RowName == Name) return Make();
    throw std::out_of_range("Not a protected property of TBarcode1D: " + std::string(Name));
}

} // namespace stavora
