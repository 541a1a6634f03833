/*
 * Provides the shared EAN/UPC machinery: validation, check digits, add-ons, bar patterns,
 * composite-host notifications and the custom retail text layout. Encode splits the text at '+',
 * or appends the AddOn property, passes the main part to the subclass's EncodeMain, and appends
 * gap and add-on bars. With taCustom, GetQuietZones and DoDrawText each ask GetCustomAlignment for
 * a TCustomAlignmentDefine. Subclasses fill its widths and texts before calling the base version,
 * and DoDrawText then prepares, clears and prints the text. Setters go through SetAndResize or
 * SetAndRevalidate, and AssignTo wraps the copy in the composite clear and change events.
 */
#include "barcode/upcean/pUPC.h"

#include "barcode/core/pCheck.h"
#include "barcode/upcean/common/pAddOnSymbol.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace stavora {

TBarcode1D_UPC::TBarcode1D_UPC(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_UPC::ClassProperties() {
    // The table holds only what every type in the family shares; subclasses add the quiet-zone,
    // check-digit and add-on descriptors below as they take them.
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishRatio(), PublishTextCSpacing(), PublishTextHSpacing()});
    return Table;
}

TPropInfo TBarcode1D_UPC::PublishShowQuietZoneMark() {
    return BooleanProperty<TBarcode1D_UPC>("ShowQuietZoneMark", &TBarcode1D_UPC::ShowQuietZoneMark,
                                           &TBarcode1D_UPC::SetShowQuietZoneMark);
}

TPropInfo TBarcode1D_UPC::PublishLeftQuietZoneSpacing() {
    return IntegerProperty<TBarcode1D_UPC, int32_t>("LeftQuietZoneSpacing",
                                                    &TBarcode1D_UPC::LeftQuietZoneSpacing,
                                                    &TBarcode1D_UPC::SetLeftQuietZoneSpacing);
}

TPropInfo TBarcode1D_UPC::PublishRightQuietZoneSpacing() {
    return IntegerProperty<TBarcode1D_UPC, int32_t>("RightQuietZoneSpacing",
                                                    &TBarcode1D_UPC::RightQuietZoneSpacing,
                                                    &TBarcode1D_UPC::SetRightQuietZoneSpacing);
}

TPropInfo TBarcode1D_UPC::PublishAddOn() {
    return StringProperty<TBarcode1D_UPC, String>("AddOn", &TBarcode1D_UPC::AddOn, &TBarcode1D_UPC::SetAddOn);
}

TPropInfo TBarcode1D_UPC::PublishAddOnGap() {
    return IntegerProperty<TBarcode1D_UPC, int32_t>("AddOnGap", &TBarcode1D_UPC::AddOnGap,
                                                    &TBarcode1D_UPC::SetAddOnGap);
}

// ---- Assignment ----

void TBarcode1D_UPC::AssignTo(TComponent* Dest) const {
    // A target outside the UPC family receives only the base properties.
    auto* target = dynamic_cast<TBarcode1D_UPC*>(Dest);
    if (!target) {
        TBarcode1D::AssignTo(Dest);
        return;
    }
    // Clear is raised before any field changes and Change after the base copy, so the host hears
    // of the new values only once all of them are in place.
    target->ClearForComposite();
    target->FShowQuietZoneMark = FShowQuietZoneMark;
    target->FLeftQuietZoneSpacing = FLeftQuietZoneSpacing;
    target->FRightQuietZoneSpacing = FRightQuietZoneSpacing;
    // A different add-on changes what is drawn, so the target's earlier verification no longer
    // holds.
    if (target->FAddOn != FAddOn) target->FVerified = false;
    target->FAddOn = FAddOn;
    target->FAddOnGap = FAddOnGap;
    TBarcode1D::AssignTo(Dest);
    target->ChangeForComposite();
}

// ---- Properties ----

// These settings resize the quiet zones, so a composite host hears of them.
void TBarcode1D_UPC::SetShowQuietZoneMark(bool Value) {
    SetAndResize(FShowQuietZoneMark, Value);
}
void TBarcode1D_UPC::SetLeftQuietZoneSpacing(int32_t Value) {
    SetAndResize(FLeftQuietZoneSpacing, Value);
}
void TBarcode1D_UPC::SetRightQuietZoneSpacing(int32_t Value) {
    SetAndResize(FRightQuietZoneSpacing, Value);
}

// The add-on decides whether the text encodes; its gap only resizes the symbol.
void TBarcode1D_UPC::SetAddOn(const String& Value) {
    // Refused here, as no position in the text could show what is wrong with it.
    if (!Value.empty() && AddOnFault(u"+" + Value, 0) != 0) throw EBarcode1DError("Invalid property value");
    SetAndRevalidate(FAddOn, Value, true);
}
void TBarcode1D_UPC::SetAddOnGap(int32_t Value) {
    // A value outside MinAddOnGap to MaxAddOnGap throws and leaves the gap unchanged.
    if (Value < MinAddOnGap || Value > MaxAddOnGap) throw EBarcode1DError("Invalid property value");
    SetAndResize(FAddOnGap, Value);
}

String TBarcode1D_UPC::WithAddOn(const String& Barcode) const {
    // A '+' typed in the text wins over the property. For example, 1234567 with AddOn 12 becomes
    // 1234567+12, while 1234567+34 stays as it is.
    if (!TakesAddOn() || FAddOn.empty() || Barcode.find(u'+') != String::npos) return Barcode;
    return Barcode + u'+' + FAddOn;
}

size_t TBarcode1D_UPC::AddOnStart(const String& Text) const {
    // Types without add-ons treat the whole text as main, so a '+' is judged as an ordinary
    // character.
    return TakesAddOn() ? Text.find(u'+') : String::npos;
}

// Plus is the index of '+', and the result is the 1-based position of the first fault, or 0. For
// 12345678+123 with Plus 8, count is 3, so the fault is at 9+2+1 = 12, the third add-on digit. For
// 12345678+1 it is Plus+1 = 9, the '+' itself. SetAddOn passes the text "+" with Plus 0.
int32_t TBarcode1D_UPC::AddOnFault(const String& Text, size_t Plus) {
    const size_t first = Plus + 1;
    const size_t count = Text.size() - first;
    for (size_t k = 0; k < count; ++k)
        if (Text[first + k] < u'0' || Text[first + k] > u'9') return int32_t(first + k + 1);
    if (count == 2 || count == 5) return 0;
    // Too short as a whole; otherwise the first digit too many for two or for five.
    if (count < 2) return int32_t(Plus + 1);
    return int32_t(first + (count < 5 ? 2 : 5) + 1);
}

// ---- Composite link ----

void TBarcode1D_UPC::SetOnChangeForComposite(TNotifyEvent AClear, TNotifyEvent AChange) {
    FOnClearForComposite = std::move(AClear);
    FOnChangeForComposite = std::move(AChange);
}

void TBarcode1D_UPC::ClearForComposite() {
    // No notifications are sent while the component is loading.
    if (!Loading() && FOnClearForComposite) FOnClearForComposite(this);
}

void TBarcode1D_UPC::ChangeForComposite() {
    if (!Loading() && FOnChangeForComposite) FOnChangeForComposite(this);
}

// Measures for a composite host at the given module with a fixed ratio of 2.0. The width is
// returned in modules. Each offset is the space outside the bars on its side, less that side's
// quiet-zone spacing.
int32_t TBarcode1D_UPC::GetSymbolSize(TCanvas* ACanvas, int32_t AModule, int32_t AAngle, int32_t AHeight,
                                      int32_t AHDPI, int32_t AVDPI, int32_t& AWidth, int32_t& ALeftOffset,
                                      int32_t& ARightOffset, int32_t& ANewHeight) {
    // Zeroing first means the early return for a module below 1 leaves every output at zero; a
    // failed layout still fills them from P.
    AWidth = ALeftOffset = ARightOffset = ANewHeight = 0;
    // The width in modules divides by the module.
    if (AModule < 1) return rcFailure;
    TBarcodeSettings settings = GetSettings(true, AAngle);
    settings.Module = AModule;
    settings.Ratio = 2.0;
    TBarcodeParameters P;
    const int32_t code =
        CalculateLayout(ACanvas, FBarcode, settings, P, 0, 0, AHeight, AHDPI, AVDPI, nullptr);
    // FVerified records whether the last composite layout or drawing succeeded.
    FVerified = code == rcSuccess;
    AWidth = P.Lines_Width / AModule;
    ALeftOffset = P.LeftQuietZone_Width + P.Symbol_H_Offset - P.LeftQuietZone_Spacing;
    ARightOffset =
        P.Total_Width - P.Lines_Width - ALeftOffset - P.LeftQuietZone_Spacing - P.RightQuietZone_Spacing;
    ANewHeight = P.Total_Height;
    return code;
}

int32_t TBarcode1D_UPC::DrawToComposite(TCanvas* ACanvas, int32_t AModule, int32_t ALeft, int32_t ATop,
                                        int32_t AAngle, TColor ABarColor, TColor ASpaceColor,
                                        PCustomRotation ACustomRotation, bool /*AIsPrint*/, int32_t AHeight) {
    // The same module and ratio as GetSymbolSize are used, so the drawn bars match the measured
    // size.
    TBarcodeSettings settings = GetSettings(true, AAngle);
    settings.Module = AModule;
    settings.Ratio = 2.0;
    const int32_t code = DrawBarcode(ACanvas, FBarcode, ALeft, ATop, ABarColor, ASpaceColor, ASpaceColor,
                                     settings, AHeight, 0, 0, ACustomRotation);
    FVerified = code == rcSuccess;
    return code;
}

// ---- Validation and encoding ----

bool TBarcode1D_UPC::CheckLength(const String& Text, bool AutoCheckDigit) {
    // An add-on's length is checked with its digits, so that a fault has a position.
    const String barcode = Text.substr(0, AddOnStart(Text));
    // Without a check digit, the text must be shorter than the digit count. With one,
    // AutoCheckDigit allows up to the count and otherwise requires exactly it. For a count of 8,
    // 1234567 passes only with AutoCheckDigit.
    const size_t count = size_t(GetDigitCount());
    if (!HasCheckDigit()) return barcode.size() < count;
    // Zero-filling is a convenience of the computed check digit: a typed one comes with the
    // whole number, or a different number would be drawn.
    return AutoCheckDigit ? barcode.size() <= count : barcode.size() == count;
}

// Faults are reported in order: invalid main characters, then a wrong typed check digit at the
// last main position, then the add-on.
int32_t TBarcode1D_UPC::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    const String text = WithAddOn(BarcodeText.Barcode);
    const size_t plus = AddOnStart(text);
    const TBarcodeText main{BarcodeText.Encoding, text.substr(0, plus)};
    if (const int32_t index = TBarcode1D::FindInvalidChar(main, AutoCheckDigit); index != 0) return index;
    const char16_t expected = ExpectedCheckDigit(main.Barcode);
    // ExpectedCheckDigit is nonzero only for a full-length, all-digit main text, so a shorter text
    // is never check-digit tested here.
    if (expected != 0 && main.Barcode.back() != expected) return GetDigitCount();
    return plus == String::npos ? 0 : AddOnFault(text, plus);
}

bool TBarcode1D_UPC::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    return IsDigitAt(Barcode, Index);
}

String TBarcode1D_UPC::AddCheckDigit(const String& Barcode) {
    // Zero-fills to one less than the digit count and appends the GS1 check digit; with a count of
    // 8, 123 becomes 0000123 plus its check.
    String digits = PadLeft(uint8_t(GetDigitCount() - 1), Barcode, u'0');
    return digits + CheckDigitGS1(digits);
}

char16_t TBarcode1D_UPC::ExpectedCheckDigit(const String& Barcode) {
    const size_t count = size_t(GetDigitCount());
    // Returns 0 when no check applies: a type without a check digit, a text of another length, or
    // a non-digit.
    if (!HasCheckDigit() || Barcode.size() != count) return 0;
    for (char16_t C : Barcode)
        if (C < u'0' || C > u'9') return 0;
    // The check is recomputed from the first count-1 digits and compared by the caller.
    const String full = AddCheckDigit(Barcode.substr(0, count - 1));
    return full.empty() ? char16_t(0) : full.back();
}

String TBarcode1D_UPC::InvalidCharReason(int32_t Index) {
    const String text = WithAddOn(FBarcode.Barcode);
    const size_t plus = AddOnStart(text);
    // Past the '+', a position at the '+' or on a digit is a length fault; a non-digit gets no
    // reason. In the main part, only the check-digit position gets a reason.
    if (plus != String::npos && Index > int32_t(plus)) {
        // An index past the end of the text counts as a digit, and so as a length fault.
        const char16_t C = size_t(Index) <= text.size() ? text[size_t(Index) - 1] : u'0';
        const bool lengthFault = size_t(Index) == plus + 1 || (C >= u'0' && C <= u'9');
        return lengthFault ? String(u"an add-on has 2 or 5 digits") : String();
    }
    const char16_t expected = ExpectedCheckDigit(text.substr(0, plus));
    if (expected == 0 || Index != GetDigitCount()) return String();
    return u"check digit " + String(1, expected) + u" expected";
}

String TBarcode1D_UPC::LengthRule() {
    // For a count of 8 with a check digit, this gives "8 digits", or "7 or 8 digits" with
    // AutoCheckDigit. Without a check digit it gives "up to 7 digits".
    const String count = Str(std::to_string(GetDigitCount()).c_str());
    if (!HasCheckDigit()) return u"up to " + Str(std::to_string(GetDigitCount() - 1).c_str()) + u" digits";
    if (!FAutoCheckDigit) return count + u" digits";
    return Str(std::to_string(GetDigitCount() - 1).c_str()) + u" or " + count + u" digits";
}

String TBarcode1D_UPC::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    const String text = WithAddOn(Barcode);
    const size_t plus = AddOnStart(text);
    const String pattern = EncodeMain(text.substr(0, plus), AutoCheckDigit, FullEncoded);
    if (plus == String::npos) return pattern;
    const String addOnDigits = text.substr(plus + 1);
    // FullEncoded gets '+' and the add-on digits even when the main pattern is empty; gap and
    // add-on bars are appended only to a non-empty pattern.
    FullEncoded += u'+' + addOnDigits;
    if (pattern.empty()) return pattern;
    return pattern + AddOnGapPattern(FAddOnGap) + AddOnSymbolPattern(addOnDigits);
}

String TBarcode1D_UPC::EncodeMain(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    // A full-length text has passed its check digit, so the computed one gives the same text;
    // shorter texts are zero-filled and get theirs added.
    (void)AutoCheckDigit;
    const size_t count = size_t(GetDigitCount());
    // With a count of 8, 12345670 keeps 1234567 and regains its check digit, and 123 becomes
    // 0000123 plus its check.
    FullEncoded = AddCheckDigit(Barcode.size() >= count ? Barcode.substr(0, count - 1) : Barcode);
    return String();
}

String TBarcode1D_UPC::DigitPattern(const TUPCDigitSet& Set, char16_t Digit) {
    // A non-digit yields an empty pattern instead of an index outside the set.
    if (Digit < u'0' || Digit > u'9') return String();
    return String(Set[size_t(Digit - u'0')]);
}

int32_t TBarcode1D_UPC::PartWidth(const String& Pattern, size_t First, size_t Last, int32_t Module,
                                  double Ratio) {
    // First and Last are 1-based and inclusive; a range that does not fit the pattern measures 0.
    if (First < 1 || Last < First || Last > Pattern.size()) return 0;
    return PatternWidth(Pattern.substr(First - 1, Last - First + 1), Module, Ratio);
}

String TBarcode1D_UPC::Digits(const String& Text, size_t First, size_t Last) {
    // Also 1-based and inclusive, but a Last past the end is cut short by substr; only a First
    // past the end gives an empty text.
    if (First < 1 || Last < First || First > Text.size()) return String();
    return Text.substr(First - 1, Last - First + 1);
}

String TBarcode1D_UPC::TwoHalvesPattern(const String& Text, size_t First, std::string_view LeftSets) {
    // Builds a guard, then LeftSets.size() digits each from set A or B by its letter, the centre
    // guard, as many digits from set C, and a closing guard. Text must hold First plus twice that
    // many characters.
    const size_t half = LeftSets.size();
    String pattern(UPCNormalGuard);
    for (size_t i = 0; i < half; ++i)
        pattern += DigitPattern(LeftSets[i] == 'A' ? UPCSetA : UPCSetB, Text[First + i]);
    pattern += UPCCentreGuard;
    for (size_t i = First + half; i < First + 2 * half; ++i)
        pattern += DigitPattern(UPCSetC, Text[i]);
    pattern += UPCNormalGuard;
    return pattern;
}

// ---- Custom text layout ----

bool TBarcode1D_UPC::TailInGap(const TCustomAlignmentDefine& Define) {
    // True only with an add-on and a tail that starts with a digit, so EAN-8's '>' mark still goes
    // in the right quiet zone.
    return !Define.AddOnText.empty() && !Define.TailText.empty() && Define.TailText[0] >= u'0' &&
           Define.TailText[0] <= u'9';
}

bool TBarcode1D_UPC::GetCustomAlignment(const String& Text, TDisplayText DisplayText,
                                        TTextAlignment TextAlignment, const String& Pattern, double Ratio,
                                        int32_t Module, TCustomAlignmentDefine& Define) {
    // Everything after the '+' is the add-on text; the widths below are set only when a pattern is
    // given.
    const size_t plus = AddOnStart(Text);
    size_t mainLength = Pattern.size();
    if (plus != String::npos) {
        Define.AddOnText = Text.substr(plus + 1);
        const size_t addOnLength = AddOnPatternLength(Define.AddOnText.size());
        const size_t gapLength = AddOnGapPattern(FAddOnGap).size();
        // A pattern too short for the add-on and gap leaves AddOnLeft and AddOnWidth unset and
        // measures MainWidth over the whole pattern.
        if (Pattern.size() >= addOnLength + gapLength) {
            mainLength = Pattern.size() - addOnLength - gapLength;
            Define.AddOnLeft = PatternWidth(Pattern.substr(0, mainLength + gapLength), Module, Ratio);
            Define.AddOnWidth = PatternWidth(Pattern.substr(mainLength + gapLength), Module, Ratio);
        }
    }
    if (!Pattern.empty()) Define.MainWidth = PatternWidth(Pattern.substr(0, mainLength), Module, Ratio);
    Define.Headline = Headline(Text.substr(0, plus));
    // The custom layout applies only with a text, taCustom and displayed text.
    return !Text.empty() && TextAlignment == taCustom && DisplayText != dtNone;
}

void TBarcode1D_UPC::GetQuietZones(TCanvas* Canvas, TFont* Font, const String& FullEncoded,
                                   TDisplayText DisplayText, TTextAlignment TextAlignment, int32_t& LeftWidth,
                                   int32_t& RightWidth, int32_t& LeftSpacing, int32_t& RightSpacing,
                                   int32_t& LeftTextHeight, int32_t& RightTextHeight, double DensityRate,
                                   int32_t VDPI, int32_t Angle) {
    // The base zones stand unless the custom layout applies; then the left zone fits the
    // number-system mark and the right zone the tail text.
    TBarcode1D::GetQuietZones(Canvas, Font, FullEncoded, DisplayText, TextAlignment, LeftWidth, RightWidth,
                              LeftSpacing, RightSpacing, LeftTextHeight, RightTextHeight, DensityRate, VDPI,
                              Angle);
    if (!Canvas || DisplayText == dtNone || TextAlignment != taCustom) return;
    TCustomAlignmentDefine define;
    // An empty pattern and a zero module are passed, so only the texts of define are used here.
    if (!GetCustomAlignment(FullEncoded, DisplayText, TextAlignment, String(), 0, 0, define)) return;

    // The engine has selected the quiet-zone font (the extra font size) already.
    auto measure = [&](const String& Text, int32_t& Width, int32_t& Height) {
        double hRate = 1, vRate = 1;
        GetTextRates(Canvas, Text, Font, Angle, hRate, vRate, VDPI);
        int32_t W = 0, H = 0;
        MeasureText(W, H, *Canvas, Text, hRate, vRate, 0, DensityRate);
        Width = W + 1;
        Height = H;
    };
    if (define.CustomAlignmentType == catDoubleZone && !define.NumberSystem.empty()) {
        measure(define.NumberSystem, LeftWidth, LeftTextHeight);
        // The spacings are replaced only together with a measured text; otherwise the base values
        // remain.
        LeftSpacing = FLeftQuietZoneSpacing;
    }
    // A check digit after the symbol stands in the add-on gap when there is an add-on.
    if (!define.TailText.empty() && !(TailInGap(define))) {
        measure(define.TailText, RightWidth, RightTextHeight);
        RightSpacing = FRightQuietZoneSpacing;
    }
}

void TBarcode1D_UPC::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                TPoint& RightBottom, int32_t*& PDx) {
    // The base step runs first and may clear Continue; without taCustom the base drawing is left
    // alone.
    TBarcode1D::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
    if (!Continue || Settings.TextAlignment != taCustom) return;
    TCustomAlignmentDefine define;
    // Define is rebuilt at each step from the same encoded text and pattern, so prepare, clear and
    // print all see one layout.
    GetCustomAlignment(Parameters.FullEncoded, Settings.DisplayText, Settings.TextAlignment, Parameters.Data,
                       Settings.Ratio, Settings.Module, define);
    switch (Step) {
    case dtsPrepare:
        // The retail layout always shows the digits the bars carry.
        Parameters.Text = Parameters.FullEncoded;
        // Double-zone types put the text below the bars.
        if (define.CustomAlignmentType == catDoubleZone) Settings.TextPosition = tpBottomOut;
        break;
    case dtsClear:
        if (Canvas && define.CustomAlignmentType == catDoubleZone) {
            ClearTopBands(*Canvas, define, Settings, Parameters);
            ClearDigitAreas(*Canvas, define, Settings, Parameters, LeftTop, RightBottom);
        }
        break;
    case dtsPrint:
        if (Canvas) DrawCustomText(*Canvas, define, Settings, Parameters);
        Continue = false;
        break;
    }
}

// Cuts the digit areas out of the bars through the whole text height and leaves the engine
// only the band from the middle of the text down, so that the guards (and whatever lies in
// the start and stop widths) reach half-way into the text.
void TBarcode1D_UPC::ClearDigitAreas(TCanvas& Canvas, const TCustomAlignmentDefine& Define,
                                     const TBarcodeSettings& Settings, const TBarcodeParameters& P,
                                     TPoint& LeftTop, TPoint& RightBottom) {
    // The cut starts TextVSpacing modules above the text and ends at the bottom of the text or of
    // the symbol, whichever comes first.
    const int32_t top = std::max(0, P.Text_V_Offset - Settings.TextVSpacing * Settings.Module);
    const int32_t bottom = std::min(P.Text_V_Offset + P.Text_Height, P.Total_Height) - 1;
    const int32_t leftArea = P.Symbol_H_Offset + P.LeftQuietZone_Width + Define.StartWidth;
    // The rectangle sits one pixel inside the digit area on each side.
    RotatedRect(Canvas, leftArea + 1, top, Define.LeftWidth - 2, bottom - top + 1, P.Origin, P.Offset,
                P.Alpha, P.Canvas_DensityRate);
    // A zero right width means there is no right group to cut.
    if (Define.RightWidth != 0) {
        const int32_t rightArea = leftArea + Define.LeftWidth + Define.CenterWidth;
        RotatedRect(Canvas, rightArea + 1, top, Define.RightWidth - 2, bottom - top + 1, P.Origin, P.Offset,
                    P.Alpha, P.Canvas_DensityRate);
    }
    LeftTop.y = P.Text_V_Offset + P.Text_Height / 2;
    RightBottom.y = bottom;
}

// The bands above the add-on's bars and, for a headline, above the main symbol's bars, where
// their texts are printed: a text line and a module below it.
void TBarcode1D_UPC::ClearTopBands(TCanvas& Canvas, const TCustomAlignmentDefine& Define,
                                   const TBarcodeSettings& Settings, const TBarcodeParameters& P) {
    const int32_t barsLeft = P.Symbol_H_Offset + P.LeftQuietZone_Width;
    // Each band starts at the top of the bars and is the text height plus one module tall.
    const int32_t band = P.Text_Height + Settings.Module;
    if (!Define.AddOnText.empty() && Define.AddOnWidth > 0)
        RotatedRect(Canvas, barsLeft + Define.AddOnLeft, P.Symbol_V_Offset, Define.AddOnWidth, band, P.Origin,
                    P.Offset, P.Alpha, P.Canvas_DensityRate);
    if (!Define.Headline.empty() && Define.MainWidth > 0)
        RotatedRect(Canvas, barsLeft, P.Symbol_V_Offset, Define.MainWidth, band, P.Origin, P.Offset, P.Alpha,
                    P.Canvas_DensityRate);
}

namespace {

// Spreads one digit group over its span in the selected text font, its top at Y.
void DrawDigitGroup(TCanvas& Canvas, const String& Text, int32_t X, int32_t Width, uint8_t Mode, int32_t Y,
                    const TBarcodeSettings& Settings, const TBarcodeParameters& P) {
    double hRate = 1, vRate = 1;
    GetTextRates(&Canvas, Text, Settings.TextFont, Settings.Angle, hRate, vRate, P.Canvas_VDPI);
    std::vector<int32_t> dx(Text.size(), 0);
    int32_t startX = X;
    // JustifyText sets startX and the per-character dx for Mode. Callers pass 1 for digit groups,
    // 2 for the whole-symbol text, and 0 for a line pressed into its width.
    JustifyText(Canvas, Text, X, Width, Mode, startX, dx, hRate);
    RotatedTextOut(Canvas, Text, Point(startX, Y), P.Origin, P.Offset, P.Alpha, P.Canvas_DensityRate, dx);
}

// One line centred over Width from X, its top at Y; a line wider than that is pressed into it.
void DrawCentredLine(TCanvas& Canvas, const String& Text, int32_t X, int32_t Width, int32_t Y,
                     const TBarcodeSettings& Settings, const TBarcodeParameters& P) {
    double hRate = 1, vRate = 1;
    GetTextRates(&Canvas, Text, Settings.TextFont, Settings.Angle, hRate, vRate, P.Canvas_VDPI);
    const int32_t textWidth = Round(Canvas.TextWidth(Text) * hRate);
    // A line that fits is centred; for example, a 60-unit line over a width of 100 starts at X+20.
    if (textWidth <= Width) {
        RotatedTextOut(Canvas, Text, Point(X + (Width - textWidth) / 2, Y), P.Origin, P.Offset, P.Alpha,
                       P.Canvas_DensityRate, {});
        return;
    }
    DrawDigitGroup(Canvas, Text, X, Width, 0, Y, Settings, P);
}

// Quiet-zone texts use the text font at the extra size, unless that is larger.
void DrawQuietZoneText(TCanvas& Canvas, const String& Text, TPoint Pos, const TBarcodeSettings& Settings,
                       const TBarcodeParameters& P) {
    TFont font = Settings.TextFont ? *Settings.TextFont : Canvas.Font();
    // The extra size is used only when it is nonzero and no larger in magnitude: size 12 with
    // extra 8 draws at 8, while extra 14 keeps 12.
    if (Settings.ExtraFontSize != 0 && std::llabs(Settings.ExtraFontSize) <= std::llabs(font.Size()))
        font.SetSize(Settings.ExtraFontSize);
    // The previous device font is selected again afterwards, so later digit groups keep the text
    // font.
    const TDeviceFont previous = Canvas.SelectFont(MakeDeviceFont(font, P.Canvas_VDPI, Settings.Angle));
    RotatedTextOut(Canvas, Text, Pos, P.Origin, P.Offset, P.Alpha, P.Canvas_DensityRate, {});
    Canvas.SelectFont(previous);
}

} // namespace

void TBarcode1D_UPC::DrawCustomText(TCanvas& Canvas, const TCustomAlignmentDefine& Define,
                                    const TBarcodeSettings& Settings, const TBarcodeParameters& P) {
    Canvas.SetTextCharacterExtra(0);
    const int32_t barsLeft = P.Symbol_H_Offset + P.LeftQuietZone_Width;
    const int32_t textBottom = P.Text_V_Offset + P.Text_Height;
    // Single-zone types spread LeftText from after the start width to the start of the right quiet
    // zone. Double-zone types draw the '<' mark and then each group, inset on both sides.
    if (Define.CustomAlignmentType == catSingleZone) {
        if (!Define.LeftText.empty())
            DrawDigitGroup(Canvas, Define.LeftText, barsLeft + Define.StartWidth + 1,
                           P.Symbol_Width - P.RightQuietZone_Width - Define.StartWidth, 2, P.Text_V_Offset,
                           Settings, P);
    } else {
        if (!Define.NumberSystem.empty())
            DrawQuietZoneText(Canvas, Define.NumberSystem,
                              Point(P.Symbol_H_Offset, textBottom - P.LeftQuietText_Height), Settings, P);
        // For example, TextHSpacing 1 at a module of 3 leaves 3 units on each side of a group.
        const int32_t margin = Settings.TextHSpacing * Settings.Module;
        const int32_t leftArea = barsLeft + Define.StartWidth;
        if (!Define.LeftText.empty())
            DrawDigitGroup(Canvas, Define.LeftText, leftArea + margin, Define.LeftWidth - 2 * margin, 1,
                           P.Text_V_Offset, Settings, P);
        if (!Define.RightText.empty())
            DrawDigitGroup(Canvas, Define.RightText,
                           leftArea + Define.LeftWidth + Define.CenterWidth + margin,
                           Define.RightWidth - 2 * margin, 1, P.Text_V_Offset, Settings, P);
    }
    if (TailInGap(Define)) {
        // The check digit of UPC-A or UPC-E follows the main symbol, in the add-on gap.
        DrawQuietZoneText(
            Canvas, Define.TailText,
            Point(barsLeft + Define.MainWidth + Settings.Module, textBottom - P.LeftQuietText_Height),
            Settings, P);
    } else if (!Define.TailText.empty()) {
        // Otherwise the tail goes in the right quiet zone, past the bars and the right spacing.
        DrawQuietZoneText(
            Canvas, Define.TailText,
            Point(barsLeft + P.Lines_Width + P.RightQuietZone_Spacing, textBottom - P.RightQuietText_Height),
            Settings, P);
    }
    // The add-on digits and the headline sit at the top of the bars, in the bands that
    // ClearTopBands cleared.
    if (!Define.AddOnText.empty() && Define.AddOnWidth > 0)
        DrawDigitGroup(Canvas, Define.AddOnText, barsLeft + Define.AddOnLeft, Define.AddOnWidth, 1,
                       P.Symbol_V_Offset, Settings, P);
    if (!Define.Headline.empty() && Define.MainWidth > 0)
        DrawCentredLine(Canvas, Define.Headline, barsLeft, Define.MainWidth, P.Symbol_V_Offset, Settings, P);
}

} // namespace stavora
