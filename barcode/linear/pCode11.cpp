#include "barcode/linear/pCode11.h"

#include "barcode/core/pCheck.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// Value order; 'S' is the start/stop character.
constexpr std::u16string_view Code11Alphabet = u"0123456789-S";
constexpr int32_t StartStopValue = 11;

// Bar, space, bar, space, bar; '5'/'6' narrow/wide bar, '0'/'1' narrow/wide space.
constexpr std::array<std::u16string_view, 12> Code11Patterns = {
    u"50506", // 0
    u"60506", // 1
    u"51506", // 2
    u"61505", // 3
    u"50606", // 4
    u"60605", // 5
    u"51605", // 6
    u"50516", // 7
    u"60515", // 8
    u"60505", // 9
    u"50605", // -
    u"50615", // S
};

// Texts of this length and longer get the K character in automatic mode.
constexpr size_t AutoTwoCheckLength = 10;

} // namespace

TBarcode1D_Code11::TBarcode1D_Code11(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_Code11::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {
            PublishBarcode(),
            PublishRatio(),
            PublishAutoCheckDigit(),
            PublishTextCSpacing(),
            PublishTextHSpacing(),
            EnumProperty("NumberCheckDigit", {"ncdAuto", "ncdOne", "ncdTwo"},
                         &TBarcode1D_Code11::NumberCheckDigit, &TBarcode1D_Code11::SetNumberCheckDigit),
        });
    return Table;
}

void TBarcode1D_Code11::AssignTo(TComponent* Dest) const {
    if (auto* D = dynamic_cast<TBarcode1D_Code11*>(Dest)) D->FNumberCheckDigit = FNumberCheckDigit;
    TBarcode1D::AssignTo(Dest);
}

void TBarcode1D_Code11::SetNumberCheckDigit(TNumberCheckDigit Value) {
    SetAndAnnounce(FNumberCheckDigit, Value);
}

bool TBarcode1D_Code11::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    const std::optional<char16_t> found = CharAt(Barcode, Index);
    if (!found) return false;
    const char16_t ch = *found;
    return (ch >= u'0' && ch <= u'9') || ch == u'-';
}

String TBarcode1D_Code11::AddCheckDigit(const String& Barcode) {
    const bool two =
        FNumberCheckDigit == ncdTwo || (FNumberCheckDigit == ncdAuto && Barcode.size() >= AutoTwoCheckLength);
    return Barcode + CheckCharsCK(Barcode, String(Code11Alphabet), 10, 9, 11, !two);
}

String TBarcode1D_Code11::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    TBarcode1D::Encode(Barcode, AutoCheckDigit, FullEncoded);
    String pattern(Code11Patterns[StartStopValue]);
    pattern += u'0';
    for (char16_t ch : FullEncoded) {
        const auto value = Code11Alphabet.find(ch);
        if (value == std::u16string_view::npos) continue;
        pattern += Code11Patterns[value];
        pattern += u'0';
    }
    pattern += Code11Patterns[StartStopValue];
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code11);

} // namespace stavora
