/*
 * Patch sheet component whose text is one character of "012346T", and IsValidChar and CheckLength
 * accept exactly one such character. PatchType reads it back, while SetPatchType just sets the
 * barcode. Encode returns the type's bar pattern from kPatches. The constructor starts with type
 * "1" and a ratio of 2.5.
 */
#include "barcode/special/pPatch.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// A character's position here indexes kPatches. "5" is not listed, so it is refused as a
// character.
constexpr std::u16string_view kTypes = u"012346T";

// Pattern of each type in kTypes order: "6" a wide bar, "5" a narrow bar, "0" a space.
constexpr std::array<std::u16string_view, 7> kPatches = {
    u"",        // 0: no patch
    u"6060505", // 1
    u"6050506", // 2
    u"6050605", // 3
    u"5060605", // 4
    u"5050606", // 6
    u"5060506", // T
};

} // namespace

TBarcode1D_Patch::TBarcode1D_Patch(TComponent* AOwner) : TBarcode1D(AOwner) {
    FBarcode.Barcode.assign(1, u'1');
    FRatio = 2.5;
}

const TPropertyTable& TBarcode1D_Patch::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {StringProperty("PatchType", &TBarcode1D_Patch::PatchType, &TBarcode1D_Patch::SetPatchType),
         PublishTextHSpacing()});
    return Table;
}

String TBarcode1D_Patch::PatchType() const {
    const String text = Barcode();
    if (!text.empty() && kTypes.find(text[0]) != std::u16string_view::npos) return String(1, text[0]);
    return u"0";
}

void TBarcode1D_Patch::SetPatchType(const String& Value) {
    SetBarcode(Value);
}

bool TBarcode1D_Patch::CheckLength(const String& Barcode, bool) {
    return Barcode.size() == 1;
}

bool TBarcode1D_Patch::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> ch = CharAt(Barcode, Index);
    return ch && kTypes.find(*ch) != std::u16string_view::npos;
}

String TBarcode1D_Patch::Encode(const String& Barcode, bool, String& FullEncoded) {
    FullEncoded.clear();
    if (Barcode.empty()) return {};
    const auto type = kTypes.find(Barcode[0]);
    // Type 0 has an empty pattern, so it returns nothing and FullEncoded stays empty, the same as
    // an unknown character.
    if (type == std::u16string_view::npos || kPatches[type].empty()) return {};
    FullEncoded.assign(1, Barcode[0]);
    // For "T" the position is 6, giving "5060506".
    return String(kPatches[type]);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Patch);

} // namespace stavora
