/*
 * Facing-mark component whose text is one letter of "ABCD", and CheckLength and IsValidChar accept
 * exactly that. FIMType reads the letter back, while SetFIMType simply sets the barcode. Encode
 * frames the letter's thirteen mark cells with "50" and "05". The constructor starts with "A" so a
 * new component holds a valid mark.
 */
#include "barcode/special/pFIM.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

constexpr std::u16string_view kTypes = u"ABCD";

// The marks between the outer bar pairs "50" and "05", one module per code.
constexpr std::array<std::u16string_view, 4> kMarks = {
    u"5000005000005", // A
    u"0050500050500", // B
    u"5000500050005", // C
    u"5050005000505", // D
};

} // namespace

TBarcode1D_FIM::TBarcode1D_FIM(TComponent* AOwner) : TBarcode1D(AOwner) {
    FBarcode.Barcode.assign(1, u'A');
}

const TPropertyTable& TBarcode1D_FIM::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {StringProperty("FIMType", &TBarcode1D_FIM::FIMType, &TBarcode1D_FIM::SetFIMType),
         PublishTextHSpacing()});
    return Table;
}

String TBarcode1D_FIM::FIMType() const {
    const String text = Barcode();
    // Only the first character is looked at, so "AB" reports "A" even though CheckLength refuses
    // it.
    if (!text.empty() && kTypes.find(text[0]) != std::u16string_view::npos) return String(1, text[0]);
    return u"E";
}

void TBarcode1D_FIM::SetFIMType(const String& Value) {
    SetBarcode(Value);
}

bool TBarcode1D_FIM::CheckLength(const String& Barcode, bool) {
    return Barcode.size() == 1;
}

bool TBarcode1D_FIM::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> ch = CharAt(Barcode, Index);
    return ch && kTypes.find(*ch) != std::u16string_view::npos;
}

String TBarcode1D_FIM::Encode(const String& Barcode, bool, String& FullEncoded) {
    // Cleared first, so empty or unknown text returns no pattern and leaves FullEncoded empty.
    FullEncoded.clear();
    if (Barcode.empty()) return {};
    const auto type = kTypes.find(Barcode[0]);
    if (type == std::u16string_view::npos) return {};
    FullEncoded.assign(1, Barcode[0]);
    // For "C" this gives "50" + "5000500050005" + "05", seventeen cells.
    return u"50" + String(kMarks[type]) + u"05";
}

STAVORA_REGISTER_BARCODE(TBarcode1D_FIM);

} // namespace stavora
