#include "barcode/postal/pPLANET.h"

#include "barcode/core/pCheck.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// The POSTNET digits with tall ("5") and short ("A") bars exchanged: three tall bars each.
constexpr std::array<std::u16string_view, 10> kDigits = {
    u"A1A1515151", // 0
    u"515151A1A1", // 1
    u"5151A151A1", // 2
    u"5151A1A151", // 3
    u"51A15151A1", // 4
    u"51A151A151", // 5
    u"51A1A15151", // 6
    u"A1515151A1", // 7
    u"A15151A151", // 8
    u"A151A15151", // 9
};

} // namespace

TBarcode1D_PLANET::TBarcode1D_PLANET(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_PLANET::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishRatio(), PublishAutoCheckDigit(), PublishTextCSpacing()});
    return Table;
}

bool TBarcode1D_PLANET::IsValidChar(const String& Barcode, int32_t Index, bool) {
    if (Index < 1 || Index > int32_t(Barcode.size())) return false;
    const char16_t c = Barcode[Index - 1];
    return c >= u'0' && c <= u'9';
}

String TBarcode1D_PLANET::AddCheckDigit(const String& Barcode) {
    return Barcode + CheckDigitMod10(Barcode);
}

String TBarcode1D_PLANET::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    FullEncoded = AutoCheckDigit ? AddCheckDigit(Barcode) : Barcode;
    String Pattern = u"51"; // start frame bar
    for (char16_t c : FullEncoded)
        if (c >= u'0' && c <= u'9') Pattern += kDigits[c - u'0'];
    Pattern += u'5'; // stop frame bar
    return Pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_PLANET);

} // namespace stavora
