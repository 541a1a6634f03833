#include "barcode/linear/pEAN128.h"

#include "barcode/core/pCheck.h"
#include "barcode/gs1/pGS1ElementString.h"

#include <algorithm>

namespace stavora {

namespace {

// Linkage character by the code set in force after the data (A, B, C) and by the kind of
// two-dimensional component (CC-A or CC-B, CC-C).
constexpr int32_t kLinkage[3][2] = {{100, 99}, {99, 101}, {101, 100}};
constexpr size_t kCheckStopTermination = 13; // elements of check character, stop and termination bar

// The same element drawn with the one-module separator row of a composite symbol along its top.
char16_t CompositeElement(char16_t Code) {
    const bool space = Code >= u'0' && Code <= u'3';
    const bool bar = Code >= u'5' && Code <= u'8';
    return space || bar ? char16_t(Code + 49) : Code;
}

// Read-only: published for the window and the command line, which know components by name.
TPropInfo GS1MessageProperty() {
    TPropInfo p{"GS1Message", tkString, {}, {}, {}, {}, {}, {}, {}, {}};
    p.GetString = [](const TComponent& o) { return static_cast<const TBarcode1D_EAN128&>(o).GS1Message(); };
    return p;
}

} // namespace

TBarcode1D_EAN128::TBarcode1D_EAN128(TComponent* AOwner) : TBarcode1D_Code128(AOwner) {}

const TPropertyTable& TBarcode1D_EAN128::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D_Code128::ClassProperties(),
        {
            IntegerProperty("CheckStart", &TBarcode1D_EAN128::CheckStart, &TBarcode1D_EAN128::SetCheckStart),
            IntegerProperty("CheckLength", &TBarcode1D_EAN128::CheckLength,
                            &TBarcode1D_EAN128::SetCheckLength),
            EnumProperty("Link2D", {"ldNone", "ldCCA", "ldCCB", "ldCCC"}, &TBarcode1D_EAN128::Link2D,
                         &TBarcode1D_EAN128::SetLink2D),
            EnumProperty("DataSyntax", {"dsAuto", "dsRaw", "dsBracketed"}, &TBarcode1D_EAN128::DataSyntax,
                         &TBarcode1D_EAN128::SetDataSyntax),
            GS1MessageProperty(),
        });
    return Table;
}

void TBarcode1D_EAN128::SetCheckStart(int32_t Value) {
    if (Value <= 0) throw EBarcode1DError("Invalid property value");
    SetAndRevalidate(FCheckStart, Value, true);
}

void TBarcode1D_EAN128::SetCheckLength(int32_t Value) {
    if (Value < 0) throw EBarcode1DError("Invalid property value");
    SetAndRevalidate(FCheckLength, Value, true);
}

void TBarcode1D_EAN128::SetLink2D(TLink2D Value) {
    if (Value > ldCCC) throw EBarcode1DError("Invalid property value");
    SetAndAnnounce(FLink2D, Value);
}

void TBarcode1D_EAN128::SetDataSyntax(TGS1DataSyntax Value) {
    if (Value > dsBracketed) throw EBarcode1DError("Invalid property value");
    SetAndRevalidate(FDataSyntax, Value, true);
}

bool TBarcode1D_EAN128::IsBracketed(const String& Text) const {
    return FDataSyntax == dsBracketed || (FDataSyntax == dsAuto && IsBracketedGS1(Text));
}

String TBarcode1D_EAN128::GS1Message() const {
    return IsBracketed(FBarcode.Barcode) ? ReadBracketedGS1(FBarcode.Barcode).Message : String();
}

void TBarcode1D_EAN128::AssignTo(TComponent* Dest) const {
    auto* d = dynamic_cast<TBarcode1D_EAN128*>(Dest);
    if (!d) {
        TBarcode1D_Code128::AssignTo(Dest);
        return;
    }
    d->ClearForComposite();
    // The check digit range decides whether the text encodes: re-validate under the new one.
    if (d->FCheckStart != FCheckStart || d->FCheckLength != FCheckLength || d->FDataSyntax != FDataSyntax)
        d->FVerified = false;
    d->FCheckStart = FCheckStart;
    d->FCheckLength = FCheckLength;
    d->FLink2D = FLink2D;
    d->FDataSyntax = FDataSyntax;
    TBarcode1D_Code128::AssignTo(Dest);
    d->ChangeForComposite();
}

void TBarcode1D_EAN128::Assign(TComponent* Source) {
    AssignOwnKind<TBarcode1D_EAN128>(Source);
}

char16_t TBarcode1D_EAN128::GS1CheckDigit(const String& Text) const {
    const int32_t length = int32_t(Text.size());
    const int32_t count = FCheckLength > 0 ? FCheckLength : length - FCheckStart + 1;
    if (FCheckStart > length || count <= 0) return u'0';
    return CheckDigitGS1(Text.substr(size_t(FCheckStart - 1), size_t(count)));
}

AnsiString TBarcode1D_EAN128::TextToData(const TBarcodeText& BarcodeText, String& FullEncoded) {
    if (IsBracketed(BarcodeText.Barcode)) {
        // The identifiers carry their own check digits: nothing is appended. The symbol shows
        // the identifiers in parentheses, as GS1 prints them.
        const TGS1ElementStrings read = ReadBracketedGS1(BarcodeText.Barcode);
        const TBarcodeText data{BarcodeText.Encoding, GS1SymbolData(read.Elements, &FTextPositions)};
        String ignored;
        FullEncoded = GS1HumanReadable(read.Elements);
        return "\\1" + TBarcode1D_Code128::TextToData(data, ignored);
    }
    TBarcodeText text = BarcodeText;
    if (FAutoCheckDigit) text.Barcode += GS1CheckDigit(BarcodeText.Barcode);
    String ignored;
    const AnsiString data = TBarcode1D_Code128::TextToData(text, ignored);
    FullEncoded = text.Barcode;
    return "\\1" + data;
}

int32_t TBarcode1D_EAN128::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    if (IsBracketed(BarcodeText.Barcode)) {
        const TGS1ElementStrings read = ReadBracketedGS1(BarcodeText.Barcode);
        if (read.ErrorPosition != 0) return read.ErrorPosition;
    }
    const int32_t result = TBarcode1D_Code128::FindInvalidChar(BarcodeText, AutoCheckDigit);
    const int32_t length = int32_t(BarcodeText.Barcode.size());
    // A failure in the appended check digit points at the end of the text; without a text
    // there is no character to point at, yet it is still a failure.
    if (result > length) return length > 0 ? length : rcFailure;
    return result;
}

String TBarcode1D_EAN128::ParseBarcode(const TBarcodeText& BarcodeText, String& FullEncoded,
                                       int32_t& ErrorIndex) {
    String values = TBarcode1D_Code128::ParseBarcode(BarcodeText, FullEncoded, ErrorIndex);
    // A failure in the data of a bracketed text points at the character it comes from.
    if (ErrorIndex > 0 && IsBracketed(BarcodeText.Barcode) && !FTextPositions.empty())
        ErrorIndex = FTextPositions[std::min(size_t(ErrorIndex), FTextPositions.size()) - 1];
    return values;
}

void TBarcode1D_EAN128::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                   TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                   TPoint& RightBottom, int32_t*& PDx) {
    if (Step == dtsPrepare && IsBracketed(Parameters.Text)) {
        const TGS1ElementStrings read = ReadBracketedGS1(Parameters.Text);
        if (read.ErrorPosition == 0) Parameters.Text = GS1HumanReadable(read.Elements);
    }
    TBarcode1D_Code128::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
}

String TBarcode1D_EAN128::Encode(const String& Barcode, bool, String&) {
    // The Code 128 check character is always there; AutoCheckDigit is about the GS1 digit.
    String ignored;
    String pattern = TBarcode1D_Code128::Encode(Barcode, true, ignored);
    if (FLink2D == ldNone || FLastSubSet < cssSubSetA || pattern.size() < kCheckStopTermination)
        return pattern;

    const int32_t linkage = kLinkage[FLastSubSet - cssSubSetA][FLink2D == ldCCC ? 1 : 0];
    // The linkage character takes the position after the last data character.
    FLastCheckSum = (FLastCheckSum + int64_t(linkage) * FLastIndex) % 103;
    String widths = Code128ValueWidths(linkage);
    widths += Code128ValueWidths(int32_t(FLastCheckSum));
    widths += Code128ValueWidths(kCode128Stop);
    widths += u'2'; // termination bar
    pattern.resize(pattern.size() - kCheckStopTermination);
    pattern += WidthsToPattern(widths);
    for (char16_t& code : pattern)
        code = CompositeElement(code);
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_EAN128);

} // namespace stavora
