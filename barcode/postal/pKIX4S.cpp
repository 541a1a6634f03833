#include "barcode/postal/pKIX4S.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

constexpr std::u16string_view kAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The four bars of each character: "I" full bar, "T" ascender, "L" descender, "H" tracker.
// Ascenders follow the character's row (index div 6), descenders its column (index mod 6).
constexpr std::array<std::u16string_view, 36> kBars = {
    u"HHII", // 0
    u"HLTI", // 1
    u"HLIT", // 2
    u"LHTI", // 3
    u"LHIT", // 4
    u"LLTT", // 5
    u"HTLI", // 6
    u"HIHI", // 7
    u"HILT", // 8
    u"LTHI", // 9
    u"LTLT", // A
    u"LIHT", // B
    u"HTIL", // C
    u"HITL", // D
    u"HIIH", // E
    u"LTTL", // F
    u"LTIH", // G
    u"LITH", // H
    u"THLI", // I
    u"TLHI", // J
    u"TLLT", // K
    u"IHHI", // L
    u"IHLT", // M
    u"ILHT", // N
    u"THIL", // O
    u"TLTL", // P
    u"TLIH", // Q
    u"IHTL", // R
    u"IHIH", // S
    u"ILTH", // T
    u"TTLL", // U
    u"TIHL", // V
    u"TILH", // W
    u"ITHL", // X
    u"ITLH", // Y
    u"IIHH", // Z
};

} // namespace

TBarcode1D_KIX4S::TBarcode1D_KIX4S(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_KIX4S::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
                                      {PublishBarcode(), PublishTextCSpacing()});
    return Table;
}

int32_t TBarcode1D_KIX4S::CharIndex(char16_t Char) {
    const auto pos = kAlphabet.find(Char);
    return pos == std::u16string_view::npos ? -1 : int32_t(pos);
}

bool TBarcode1D_KIX4S::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> ch = CharAt(Barcode, Index);
    return ch && CharIndex(*ch) >= 0;
}

String TBarcode1D_KIX4S::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    // The base sets FullEncoded, with whatever check character a descendant adds.
    TBarcode1D::Encode(Barcode, AutoCheckDigit, FullEncoded);
    String pattern;
    for (char16_t c : FullEncoded) {
        const int32_t k = CharIndex(c);
        if (k < 0) continue; // only validated text arrives here
        for (char16_t bar : kBars[k]) {
            pattern += bar;
            pattern += u'0';
        }
    }
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_KIX4S);

} // namespace stavora
