/*
 * DPD parcel label on Code 128. The text is validated as 27 capital alphanumerics, or 28 with a
 * tag character at Index 1. TextToData adds the default tag when only 27 are typed and passes the
 * tagged text as the data. It computes the MOD 37-36 check character over the 27 characters into
 * FullEncoded only. Encode always has Code 128 add its own check character. When the display mode
 * is full-encoded, DoDrawText prints FullEncoded split into the label's groups; the constructor
 * makes that mode the default.
 */
#include "barcode/linear/pDPD.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// A character's position here is its value in the check calculation.
constexpr std::u16string_view Alphanumerics = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char16_t DefaultTag = u'%';
// Group sizes of the printed number: postcode, parcel number, service, country, check.
constexpr std::array<size_t, 9> LabelGroups = {4, 3, 4, 4, 4, 2, 3, 3, 1};

// Only digits and capital letters count; lower case is rejected.
bool IsAlphanumeric(char16_t C) {
    return Alphanumerics.find(C) != std::u16string_view::npos;
}

// The tag may be any printable ASCII character but the backslash, which Code 128 texts use
// for escapes.
bool IsTag(char16_t C) {
    // Excludes space, DEL and the control characters.
    return C > u' ' && C < 0x7F && C != u'\\';
}

} // namespace

TBarcode1D_DPD::TBarcode1D_DPD(TComponent* AOwner) : TBarcode1D_Code128(AOwner) {
    FDisplayText = dtFullEncoded;
}

const TPropertyTable& TBarcode1D_DPD::ClassProperties() {
    // Chained to the TBarcode1D table, not the Code 128 one, and publishes no AutoCheckDigit,
    // since the check character is always computed.
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishRatio(), PublishTextCSpacing(), PublishTextHSpacing()});
    return Table;
}

char16_t TBarcode1D_DPD::CheckCharacter(const String& Data) {
    // ISO/IEC 7064 hybrid system, modulus 36.
    int32_t P = 36;
    for (char16_t C : Data) {
        const auto value = Alphanumerics.find(C);
        if (value == std::u16string_view::npos) continue;
        int32_t S = (P + int32_t(value)) % 36;
        // S is kept in 1..36 so that 2*S is never a multiple of 37.
        if (S == 0) S = 36;
        P = (2 * S) % 37;
    }
    // For example, "A1" goes P=36, then S=10 and P=20, then S=21 and P=5, so the result is
    // (37-5)%36=32, which is 'W'. Empty data gives '1'.
    return Alphanumerics[size_t((37 - P) % 36)];
}

String TBarcode1D_DPD::LabelText(const String& FullEncoded) {
    String text;
    size_t pos = 0;
    for (size_t size : LabelGroups) {
        // The groups add up to 28. A shorter text stops early, and its last group may be cut short
        // by substr.
        if (pos >= FullEncoded.size()) break;
        if (!text.empty()) text += u' ';
        text += FullEncoded.substr(pos, size);
        pos += size;
    }
    return text;
}

bool TBarcode1D_DPD::CheckLength(const String& Barcode, bool /*AutoCheckDigit*/) {
    return Barcode.size() == DataLength || Barcode.size() == DataLength + 1;
}

bool TBarcode1D_DPD::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    const std::optional<char16_t> found = CharAt(Barcode, Index);
    if (!found) return false;
    const char16_t C = *found;
    // The tag is allowed only in the first position and only when 28 characters are given.
    if (Index == 1 && Barcode.size() == DataLength + 1) return IsTag(C);
    return IsAlphanumeric(C);
}

int32_t TBarcode1D_DPD::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    // Forwards to the TBarcode1D version, bypassing the Code 128 override.
    return TBarcode1D::FindInvalidChar(BarcodeText, AutoCheckDigit);
}

String TBarcode1D_DPD::LengthRule() {
    return u"27 characters, or 28 with the identification tag";
}

AnsiString TBarcode1D_DPD::TextToData(const TBarcodeText& BarcodeText, String& FullEncoded) {
    const String& text = BarcodeText.Barcode;
    // After CheckLength the text is 27 or 28 characters, so a longer text already carries its tag.
    const String data = text.size() > DataLength ? text : DefaultTag + text;
    const String number = data.substr(1);
    FullEncoded = number + CheckCharacter(number);
    // The encoded bytes hold the tag and the 27 characters; the check character is not among them.
    return TextBytes(data);
}

String TBarcode1D_DPD::Encode(const String& Barcode, bool /*AutoCheckDigit*/, String& /*FullEncoded*/) {
    String ignored;
    // FullEncoded is left as TextToData set it; passing true keeps the Code 128 check character in
    // the symbol.
    return TBarcode1D_Code128::Encode(Barcode, true, ignored);
}

void TBarcode1D_DPD::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                TPoint& RightBottom, int32_t*& PDx) {
    // Only the full-encoded display is regrouped; other display modes keep their text.
    if (Step == dtsPrepare && Settings.DisplayText == dtFullEncoded)
        Parameters.Text = LabelText(Parameters.FullEncoded);
    TBarcode1D_Code128::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_DPD);

} // namespace stavora
