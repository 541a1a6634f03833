/*
 * Checks bracketed GS1 element strings against what DataBar Expanded can carry and turns them into
 * one row of the element pattern. Fault reads the text, checks every data character and the number
 * of symbol characters the bits need, and serves GS1Message and FindInvalidChar. Encode reads the
 * text again, builds the bit string with the linkage flag, turns it into symbol characters and
 * passes them to RowsPattern. Derived stacked forms can override RowsPattern together with
 * StackedSegments and FormName.
 */
#include "barcode/gs1databar/pDataBarExpanded.h"

#include "barcode/gs1/pGS1ElementString.h"
#include "barcode/gs1databar/common/pDataBarExpandedData.h"
#include "barcode/gs1databar/common/pDataBarExpandedSymbol.h"
#include "barcode/gs1databar/common/pDataBarWidths.h"

namespace stavora {

namespace {

// Read-only: only the getter is set, and it reports GS1Message of the component cast to this
// class.
TPropInfo GS1MessageProperty() {
    TPropInfo p{"GS1Message", tkString, {}, {}, {}, {}, {}, {}, {}, {}};
    p.GetString = [](const TComponent& o) {
        return static_cast<const TBarcode1D_DataBarExpanded&>(o).GS1Message();
    };
    return p;
}

String Number(size_t Value) {
    const std::string digits = std::to_string(Value);
    return String(digits.begin(), digits.end());
}

} // namespace

TBarcode1D_DataBarExpanded::TBarcode1D_DataBarExpanded(TComponent* AOwner) : TBarcode1D(AOwner) {
    FHeight = 34;
    FDisplayText = dtBarcode;
}

const TPropertyTable& TBarcode1D_DataBarExpanded::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
                                      {PublishBarcode(), PublishTextCSpacing(), PublishTextHSpacing(),
                                       BooleanProperty("Linkage", &TBarcode1D_DataBarExpanded::Linkage,
                                                       &TBarcode1D_DataBarExpanded::SetLinkage),
                                       GS1MessageProperty()});
    return Table;
}

void TBarcode1D_DataBarExpanded::SetLinkage(bool Value) {
    SetAndAnnounce(FLinkage, Value);
}

void TBarcode1D_DataBarExpanded::AssignTo(TComponent* Dest) const {
    // Linkage is copied only when Dest is this class or derived from it; the base class then
    // copies the rest.
    if (auto* d = dynamic_cast<TBarcode1D_DataBarExpanded*>(Dest)) d->FLinkage = FLinkage;
    TBarcode1D::AssignTo(Dest);
}

int32_t TBarcode1D_DataBarExpanded::Fault(const String& Text, String* Message) const {
    const auto fail = [&](int32_t Position, const String& What) {
        if (Message) *Message = What;
        return Position;
    };
    // The bracket form is tested before reading, so text without it fails at position 1 with a
    // message of its own.
    if (!IsBracketedGS1(Text))
        return fail(1, u"Character 1: GS1 element strings expected, the identifiers in brackets: (01)...");
    const TGS1ElementStrings read = ReadBracketedGS1(Text, false);
    // A read error passes on its own position and message unchanged.
    if (read.ErrorPosition != 0) return fail(read.ErrorPosition, read.Message);
    for (const TGS1Element& e : read.Elements)
        for (size_t i = 0; i < e.Data.size(); ++i)
            if (!IsDataBarExpandedCharacter(e.Data[i]))
                return fail(e.DataPosition + int32_t(i),
                            u"AI (" + String(e.AI.begin(), e.AI.end()) + u") at character " +
                                Number(size_t(e.DataPosition) + i) + u": '" + String(1, e.Data[i]) +
                                u"' cannot be carried by " + FormName());
    // Measured with StackedSegments, so padding a stacked form adds to avoid a lone last character
    // counts against the limit; each 12 bits is one data character.
    const size_t characters = DataBarExpandedBits(read.Elements, FLinkage, StackedSegments()).size() / 12;
    if (characters > MaxExpandedDataCharacters)
        return fail(int32_t(Text.size()),
                    FormName() + u" holds at most " + Number(MaxExpandedDataCharacters) +
                        u" data characters (74 digits or 41 letters); this text needs " + Number(characters));
    return 0;
}

String TBarcode1D_DataBarExpanded::GS1Message() const {
    String message;
    return Fault(FBarcode.Barcode, &message) != 0 ? message : String();
}

int32_t TBarcode1D_DataBarExpanded::FindInvalidChar(const TBarcodeText& BarcodeText, bool) {
    // An empty text fails outright, with no position.
    if (BarcodeText.Barcode.empty()) return rcFailure;
    return Fault(BarcodeText.Barcode, nullptr);
}

String TBarcode1D_DataBarExpanded::ParseBarcode(const TBarcodeText& BarcodeText, String& FullEncoded,
                                                int32_t& ErrorIndex) {
    ErrorIndex = 0;
    // FullEncoded is the human-readable text of the elements; the bracketed input is returned
    // unchanged for Encode to read once more.
    FullEncoded = GS1HumanReadable(ReadBracketedGS1(BarcodeText.Barcode, false).Elements);
    return BarcodeText.Barcode;
}

void TBarcode1D_DataBarExpanded::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                            TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                            TPoint& RightBottom, int32_t*& PDx) {
    // Shown as GS1 prints it, whichever text is asked for.
    if (Step == dtsPrepare && !Parameters.FullEncoded.empty()) Parameters.Text = Parameters.FullEncoded;
    TBarcode1D::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
}

String TBarcode1D_DataBarExpanded::Encode(const String& Barcode, bool, String&) {
    const TGS1ElementStrings read = ReadBracketedGS1(Barcode, false);
    // A read error, or more characters than fit, gives an empty pattern rather than a partial one.
    if (read.ErrorPosition != 0) return String();
    const std::string bits = DataBarExpandedBits(read.Elements, FLinkage, StackedSegments());
    if (bits.size() / 12 > MaxExpandedDataCharacters) return String();
    return RowsPattern(DataBarExpandedCharacters(bits));
}

String TBarcode1D_DataBarExpanded::RowsPattern(const std::vector<std::array<int32_t, 8>>& Characters) {
    // SegmentsPerRow 0 puts every pair on one row; with more than 11 pairs there is no row and the
    // pattern is empty. Otherwise the row is 34 high with Fixed false.
    const std::vector<TDataBarExpandedRow> rows = DataBarExpandedRows(Characters, 0);
    return rows.empty() ? String() : DataBarPatternRow(rows[0].Modules, 34, false);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_DataBarExpanded);

} // namespace stavora
