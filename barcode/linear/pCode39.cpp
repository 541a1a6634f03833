/*
 * Encodes Code 39 text as a string of element codes. IsValidChar admits only the 43 data
 * characters, and AddCheckDigit appends the modulo-43 character. Encode first lets the base Encode
 * fill FullEncoded, then EncodeCharacters turns FullEncoded into patterns framed by the '*' start
 * and stop. Both ShowGuards and InterGap go through SetAndRedraw and are copied by AssignTo:
 * ShowGuards only changes the drawn text, and InterGap only changes the separator code.
 */
#include "barcode/linear/pCode39.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// Value order: a data character's position is its check value; '*' is start/stop only.
constexpr std::u16string_view Code39Alphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
// Position of '*' in Code39Alphabet and index of its pattern; values below it are the data
// characters.
constexpr int32_t StartStopValue = 43;

// Bar, space, bar, ... bar; '5'/'6' narrow/wide bar, '0'/'1' narrow/wide space.
constexpr std::array<std::u16string_view, 44> Code39Patterns = {
    u"505160605", // 0
    u"605150506", // 1
    u"506150506", // 2
    u"606150505", // 3
    u"505160506", // 4
    u"605160505", // 5
    u"506160505", // 6
    u"505150606", // 7
    u"605150605", // 8
    u"506150605", // 9
    u"605051506", // A
    u"506051506", // B
    u"606051505", // C
    u"505061506", // D
    u"605061505", // E
    u"506061505", // F
    u"505051606", // G
    u"605051605", // H
    u"506051605", // I
    u"505061605", // J
    u"605050516", // K
    u"506050516", // L
    u"606050515", // M
    u"505060516", // N
    u"605060515", // O
    u"506060515", // P
    u"505050616", // Q
    u"605050615", // R
    u"506050615", // S
    u"505060615", // T
    u"615050506", // U
    u"516050506", // V
    u"616050505", // W
    u"515060506", // X
    u"615060505", // Y
    u"516060505", // Z
    u"515050606", // -
    u"615050605", // .
    u"516050605", // space
    u"515151505", // $
    u"515150515", // /
    u"515051515", // +
    u"505151515", // %
    u"515060605", // *
};

} // namespace

TBarcode1D_Code39::TBarcode1D_Code39(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_Code39::ClassProperties() {
    // Built once, chained to the TBarcode1D table; adds the two flags and publishes inherited
    // properties.
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {
            BooleanProperty("ShowGuards", &TBarcode1D_Code39::ShowGuards, &TBarcode1D_Code39::SetShowGuards),
            BooleanProperty("InterGap", &TBarcode1D_Code39::InterGap, &TBarcode1D_Code39::SetInterGap),
            PublishBarcode(),
            PublishRatio(),
            PublishAutoCheckDigit(),
            PublishTextCSpacing(),
            PublishTextHSpacing(),
        });
    return Table;
}

void TBarcode1D_Code39::AssignTo(TComponent* Dest) const {
    // The flags are copied only when Dest is a Code 39 component or one derived from it; the base
    // AssignTo runs either way.
    if (auto* D = dynamic_cast<TBarcode1D_Code39*>(Dest)) {
        D->FShowGuards = FShowGuards;
        D->FInterGap = FInterGap;
    }
    TBarcode1D::AssignTo(Dest);
}

void TBarcode1D_Code39::SetShowGuards(bool Value) {
    SetAndRedraw(FShowGuards, Value);
}

void TBarcode1D_Code39::SetInterGap(bool Value) {
    SetAndRedraw(FInterGap, Value);
}

void TBarcode1D_Code39::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                   TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                   TPoint& RightBottom, int32_t*& PDx) {
    // Only the prepare step changes the text, so "ABC" is drawn as "*ABC*" while the encoded data
    // stays "ABC".
    if (FShowGuards && Step == dtsPrepare) Parameters.Text = u"*" + Parameters.Text + u"*";
    TBarcode1D::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
}

int32_t TBarcode1D_Code39::CharValue(char16_t Ch) {
    // The position in the alphabet is the check value, for example 'A' gives 10 and '*' gives 43.
    const auto pos = Code39Alphabet.find(Ch);
    return pos == std::u16string_view::npos ? -1 : int32_t(pos);
}

bool TBarcode1D_Code39::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    const std::optional<char16_t> found = CharAt(Barcode, Index);
    if (!found) return false;
    const int32_t value = CharValue(*found);
    // Rejects '*' (43) as well as unknown characters (-1), so guards cannot be typed into the
    // data.
    return value >= 0 && value < StartStopValue;
}

String TBarcode1D_Code39::AddCheckDigit(const String& Barcode) {
    int32_t sum = 0;
    for (char16_t ch : Barcode) {
        const int32_t value = CharValue(ch);
        // Characters outside the data set add nothing to the sum.
        if (value >= 0 && value < StartStopValue) sum += value;
    }
    // The remainder is 0..42, so the result is never '*'. "ABC" sums 10+11+12=33, and 33 % 43 =
    // 33, which appends 'X'. Empty text appends '0'.
    return Barcode + Code39Alphabet[sum % 43];
}

String TBarcode1D_Code39::EncodeCharacters(const String& Text) const {
    // The gap code follows the start character and every data character, but not the stop
    // character.
    const char16_t gap = FInterGap ? u'2' : u'0';
    String pattern(Code39Patterns[StartStopValue]);
    pattern += gap;
    for (char16_t ch : Text) {
        const int32_t value = CharValue(ch);
        // Unknown characters are dropped. A '*' inside Text has value 43 and gets the start/stop
        // pattern.
        if (value < 0) continue;
        pattern += Code39Patterns[value];
        pattern += gap;
    }
    // For n characters the result is 9 + 1 + 10n + 9 codes long.
    pattern += Code39Patterns[StartStopValue];
    return pattern;
}

String TBarcode1D_Code39::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    TBarcode1D::Encode(Barcode, AutoCheckDigit, FullEncoded);
    // The base result is discarded; the bars come from FullEncoded, so whatever the base put into
    // it is what gets encoded.
    return EncodeCharacters(FullEncoded);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code39);

} // namespace stavora
