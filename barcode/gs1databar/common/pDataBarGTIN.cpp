/*
 * Checks and encodes a GTIN for the DataBar forms, leaving the element pattern itself to
 * EncodeGTIN in each derived form. Fault holds every text rule and serves GS1Message with a
 * message and FindInvalidChar with a position. ParseBarcode keeps the first 13 digits and builds
 * the "(01)" text with a computed check digit, which DoDrawText puts under the bars.
 */
#include "barcode/gs1databar/common/pDataBarGTIN.h"

#include "barcode/core/pCheck.h"

namespace stavora {

namespace {

// A read-only string property: only the getter is set, and it reports GS1Message of the component
// cast to this class.
TPropInfo GS1MessageProperty() {
    TPropInfo p{"GS1Message", tkString, {}, {}, {}, {}, {}, {}, {}, {}};
    p.GetString = [](const TComponent& o) {
        return static_cast<const TBarcode1D_DataBarGTIN&>(o).GS1Message();
    };
    return p;
}

bool IsDigit(char16_t C) {
    return C >= u'0' && C <= u'9';
}

String Number(int32_t Value) {
    const std::string digits = std::to_string(Value);
    return String(digits.begin(), digits.end());
}

} // namespace

TBarcode1D_DataBarGTIN::TBarcode1D_DataBarGTIN(TComponent* AOwner) : TBarcode1D(AOwner) {
    FHeight = 33;
    FDisplayText = dtBarcode;
}

const TPropertyTable& TBarcode1D_DataBarGTIN::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishTextCSpacing(), PublishTextHSpacing(),
         BooleanProperty("Linkage", &TBarcode1D_DataBarGTIN::Linkage, &TBarcode1D_DataBarGTIN::SetLinkage),
         GS1MessageProperty()});
    return Table;
}

void TBarcode1D_DataBarGTIN::SetLinkage(bool Value) {
    SetAndAnnounce(FLinkage, Value);
}

void TBarcode1D_DataBarGTIN::AssignTo(TComponent* Dest) const {
    // Linkage is copied only when Dest is this class or derived from it; the base class then
    // copies the rest.
    if (auto* d = dynamic_cast<TBarcode1D_DataBarGTIN*>(Dest)) d->FLinkage = FLinkage;
    TBarcode1D::AssignTo(Dest);
}

int32_t TBarcode1D_DataBarGTIN::Fault(const String& Text, String* Message) const {
    const auto fail = [&](int32_t Position, const String& What) {
        if (Message) *Message = u"AI (01) at character " + Number(Position) + u": " + What;
        return Position;
    };
    // The rules run in order, so a non-digit is reported before a wrong length: "A12" gives
    // position 1, not a length fault.
    for (size_t i = 0; i < Text.size(); ++i)
        if (!IsDigit(Text[i]))
            return fail(int32_t(i) + 1, u"digit expected, not '" + String(1, Text[i]) + u"'");
    if (Text.size() != 13 && Text.size() != 14) {
        if (Message)
            *Message = u"AI (01): 13 digits, or 14 with the check digit, expected; " +
                       Number(int32_t(Text.size())) + u" found";
        // A length fault has no single position, so it returns -1; FindInvalidChar turns that into
        // 0 and leaves length to CheckLength.
        return -1;
    }
    if (!Text.empty() && !TakesIndicator(Text[0]))
        return fail(1,
                    FormName() + u" takes a GTIN beginning with 0 or 1, not '" + String(1, Text[0]) + u"'");
    // A 14th digit must equal the check digit of the first 13, or the fault lies at position 14.
    if (Text.size() == 14) {
        const char16_t wanted = CheckDigitGS1(Text.substr(0, 13));
        if (Text[13] != wanted)
            return fail(14, u"check digit '" + String(1, wanted) + u"' expected, not '" +
                                String(1, Text[13]) + u"'");
    }
    return 0;
}

String TBarcode1D_DataBarGTIN::GS1Message() const {
    String message;
    // Any nonzero fault, including the -1 of a length fault, yields the message.
    return Fault(FBarcode.Barcode, &message) != 0 ? message : String();
}

bool TBarcode1D_DataBarGTIN::CheckLength(const String& Barcode, bool) {
    return Barcode.size() == 13 || Barcode.size() == 14;
}

int32_t TBarcode1D_DataBarGTIN::FindInvalidChar(const TBarcodeText& BarcodeText, bool) {
    return std::max(0, Fault(BarcodeText.Barcode, nullptr));
}

String TBarcode1D_DataBarGTIN::ParseBarcode(const TBarcodeText& BarcodeText, String& FullEncoded,
                                            int32_t& ErrorIndex) {
    ErrorIndex = 0;
    const String digits = BarcodeText.Barcode.substr(0, 13);
    // A 14-digit text passes Fault only with its correct check digit, so recomputing it from the
    // first 13 gives the same digits; a 13-digit text gains its digit here.
    FullEncoded = u"(01)" + digits + CheckDigitGS1(digits);
    return digits;
}

void TBarcode1D_DataBarGTIN::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                        TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                        TPoint& RightBottom, int32_t*& PDx) {
    // Shown as GS1 prints it, whichever text is asked for.
    if (Step == dtsPrepare && !Parameters.FullEncoded.empty()) Parameters.Text = Parameters.FullEncoded;
    TBarcode1D::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
}

String TBarcode1D_DataBarGTIN::Encode(const String& Barcode, bool, String&) {
    // Takes exactly 13 digits, the length ParseBarcode returns; any other length gives an empty
    // pattern.
    if (Barcode.size() != 13) return String();
    uint64_t value = 0;
    // Thirteen digits stay below 10^13, well within uint64_t; "0950110153000" becomes
    // 950110153000.
    for (const char16_t c : Barcode)
        value = value * 10 + uint64_t(c - u'0');
    return EncodeGTIN(value, FLinkage);
}

} // namespace stavora
