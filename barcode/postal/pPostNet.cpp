/*
 * Turns POSTNET digits into a bar-height pattern. Encode optionally appends a modulo-10 check
 * digit, opens with a tall frame bar and its gap, adds each digit's ten-character group from the
 * virtual Digits table, and closes with a tall bar. A subclass changes the bars only by overriding
 * Digits.
 */
#include "barcode/postal/pPostNet.h"

#include "barcode/core/pCheck.h"

namespace stavora {

namespace {

// Five bar-gap pairs per digit: "5" tall bar, "A" short bar, "1" gap. Two tall bars per
// digit, weighted 7, 4, 2, 1, 0 (zero written as 7 + 4).
constexpr std::array<std::u16string_view, 10> kDigits = {
    u"5151A1A1A1", // 0
    u"A1A1A15151", // 1
    u"A1A151A151", // 2
    u"A1A15151A1", // 3
    u"A151A1A151", // 4
    u"A151A151A1", // 5
    u"A15151A1A1", // 6
    u"51A1A1A151", // 7
    u"51A1A151A1", // 8
    u"51A151A1A1", // 9
};

} // namespace

TBarcode1D_PostNet::TBarcode1D_PostNet(TComponent* AOwner) : TBarcode1D(AOwner) {}

const std::array<std::u16string_view, 10>& TBarcode1D_PostNet::Digits() const {
    return kDigits;
}

const TPropertyTable& TBarcode1D_PostNet::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishRatio(), PublishAutoCheckDigit(), PublishTextCSpacing()});
    return Table;
}

bool TBarcode1D_PostNet::IsValidChar(const String& Barcode, int32_t Index, bool) {
    return IsDigitAt(Barcode, Index);
}

String TBarcode1D_PostNet::AddCheckDigit(const String& Barcode) {
    return Barcode + CheckDigitMod10(Barcode);
}

String TBarcode1D_PostNet::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    // The check digit is computed over the text as given, so with AutoCheckDigit on, text that
    // already ends in a check digit gets a second one.
    FullEncoded = AutoCheckDigit ? AddCheckDigit(Barcode) : Barcode;
    String pattern = u"51"; // start frame bar
    for (char16_t c : FullEncoded)
        if (c >= u'0' && c <= u'9') pattern += Digits()[c - u'0'];
    pattern += u'5'; // stop frame bar
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_PostNet);

} // namespace stavora
