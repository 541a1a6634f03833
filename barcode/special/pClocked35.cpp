#include "barcode/special/pClocked35.h"

#include "barcode/core/pCheck.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// Six cells (bar or blank) separated by W1 gaps; the sixth cell is the clock bar.
constexpr std::array<std::u16string_view, 10> kDigitPatterns = {
    u"51515101015", // 0
    u"01015151515", // 1
    u"01510151515", // 2
    u"51010151515", // 3
    u"01515101515", // 4
    u"51015101515", // 5
    u"51510101515", // 6
    u"01515151015", // 7
    u"51015151015", // 8
    u"51510151015", // 9
};

// Follows every data character; scales with Ratio like the gaps inside a character.
constexpr char16_t kSeparator = u'3';

bool IsDigit(char16_t Char) {
    return Char >= u'0' && Char <= u'9';
}

} // namespace

TBarcode1D_Clocked35::TBarcode1D_Clocked35(TComponent* AOwner) : TBarcode1D(AOwner) {
    FRatio = 2.0;
}

const TPropertyTable& TBarcode1D_Clocked35::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
                                      {PublishBarcode(), PublishRatio(), PublishAutoCheckDigit(),
                                       PublishTextCSpacing(), PublishTextHSpacing()});
    return Table;
}

bool TBarcode1D_Clocked35::IsValidChar(const String& Barcode, int32_t Index, bool) {
    return IsDigitAt(Barcode, Index);
}

String TBarcode1D_Clocked35::AddCheckDigit(const String& Barcode) {
    return Barcode + CheckDigitMod10(Barcode);
}

String TBarcode1D_Clocked35::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    TBarcode1D::Encode(Barcode, AutoCheckDigit, FullEncoded);
    // The digits are laid out last to first; appended in that order, the pattern grows in
    // linear time.
    String pattern;
    pattern.reserve(Barcode.size() * (kDigitPatterns[0].size() + 1) + kDigitPatterns[0].size());
    for (auto it = Barcode.rbegin(); it != Barcode.rend(); ++it) {
        // Only validated text reaches here; a stray character is left out rather than guessed.
        if (!IsDigit(*it)) continue;
        pattern += kDigitPatterns[*it - u'0'];
        pattern += kSeparator;
    }
    if (AutoCheckDigit && !FullEncoded.empty() && IsDigit(FullEncoded.back()))
        pattern += kDigitPatterns[FullEncoded.back() - u'0'];
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Clocked35);

} // namespace stavora
