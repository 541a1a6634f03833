/*
 * Draws Codabar symbols. Data must use the first 16 characters of the alphabet, while the start
 * and stop codes must be 'A' to 'D'. AddCheckDigit sums the values of the start code, the data and
 * the stop code, and appends the character that brings the sum to a multiple of 16. Encode lets
 * the base class fill FullEncoded, then joins the start pattern, each encoded character's pattern
 * and the stop pattern, with a narrow space after every pattern except the stop.
 */
#include "barcode/linear/pCodabar.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// Value order; the first 16 are data characters, 'A'..'D' frame the symbol.
constexpr std::u16string_view CodabarAlphabet = u"0123456789-$:/.+ABCD";
// Values 0..15 are data characters. Values 16..19 are 'A'..'D', which only frame the symbol.
constexpr int32_t DataCharacters = 16;

// Bar, space, ... bar; '5'/'6' narrow/wide bar, '0'/'1' narrow/wide space.
constexpr std::array<std::u16string_view, 20> CodabarPatterns = {
    u"5050516", // 0
    u"5050615", // 1
    u"5051506", // 2
    u"6150505", // 3
    u"5060515", // 4
    u"6050515", // 5
    u"5150506", // 6
    u"5150605", // 7
    u"5160505", // 8
    u"6051505", // 9
    u"5051605", // -
    u"5061505", // $
    u"6050606", // :
    u"6060506", // /
    u"6060605", // .
    u"5060606", // +
    u"5061515", // A
    u"5151506", // B
    u"5051516", // C
    u"5051615", // D
};

// Returns -1 for characters outside the alphabet, and callers skip those.
int32_t CharValue(char16_t Ch) {
    const auto pos = CodabarAlphabet.find(Ch);
    return pos == std::u16string_view::npos ? -1 : int32_t(pos);
}

bool IsFrameChar(TFrameChars Ch) {
    return Ch >= u'A' && Ch <= u'D';
}

} // namespace

TBarcode1D_Codabar::TBarcode1D_Codabar(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_Codabar::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {
            PublishBarcode(),
            PublishRatio(),
            PublishAutoCheckDigit(),
            PublishTextCSpacing(),
            PublishTextHSpacing(),
            CharProperty("StartCode", &TBarcode1D_Codabar::StartCode, &TBarcode1D_Codabar::SetStartCode),
            CharProperty("StopCode", &TBarcode1D_Codabar::StopCode, &TBarcode1D_Codabar::SetStopCode),
        });
    return Table;
}

void TBarcode1D_Codabar::AssignTo(TComponent* Dest) const {
    if (auto* D = dynamic_cast<TBarcode1D_Codabar*>(Dest)) {
        D->FStartCode = FStartCode;
        D->FStopCode = FStopCode;
    }
    TBarcode1D::AssignTo(Dest);
}

void TBarcode1D_Codabar::SetStartCode(TFrameChars Value) {
    // A value outside 'A'..'D' throws before anything is stored.
    if (!IsFrameChar(Value)) throw EBarcode1DError("Invalid property value");
    SetAndAnnounce(FStartCode, Value);
}

void TBarcode1D_Codabar::SetStopCode(TFrameChars Value) {
    if (!IsFrameChar(Value)) throw EBarcode1DError("Invalid property value");
    SetAndAnnounce(FStopCode, Value);
}

bool TBarcode1D_Codabar::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    const std::optional<char16_t> found = CharAt(Barcode, Index);
    if (!found) return false;
    const int32_t value = CharValue(*found);
    // An index with no character fails. So do the frame letters 'A'..'D', whose values are 16 or
    // more.
    return value >= 0 && value < DataCharacters;
}

String TBarcode1D_Codabar::AddCheckDigit(const String& Barcode) {
    int32_t sum = 0;
    for (char16_t ch : FStartCode + Barcode + FStopCode) {
        const int32_t value = CharValue(ch);
        if (value >= 0) sum += value;
    }
    // For example, start 'A' (16), data "1" (1) and stop 'B' (17) add up to 34. Then 34 % 16 = 2
    // and (16 - 2) % 16 = 14, which appends '.'. The outer % 16 turns a remainder of 0 into '0'
    // instead of index 16, 'A'.
    return Barcode + CodabarAlphabet[(16 - sum % 16) % 16];
}

String TBarcode1D_Codabar::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    TBarcode1D::Encode(Barcode, AutoCheckDigit, FullEncoded);
    String pattern(CodabarPatterns[CharValue(FStartCode)]);
    // A narrow space ('0') follows the start pattern and each data pattern, but not the stop
    // pattern.
    pattern += u'0';
    for (char16_t ch : FullEncoded) {
        const int32_t value = CharValue(ch);
        // Characters in FullEncoded that are not in the alphabet add no pattern.
        if (value < 0) continue;
        pattern += CodabarPatterns[value];
        pattern += u'0';
    }
    pattern += CodabarPatterns[CharValue(FStopCode)];
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Codabar);

} // namespace stavora
