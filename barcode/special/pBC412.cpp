#include "barcode/special/pBC412.h"

#include "barcode/special/common/pCellCodePattern.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// A character's value is its position here.
constexpr std::u16string_view kAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int32_t kValues = 36;

// Inner cells of each value: three bars in nine cells, in counting order. "O" alone lets
// two bars touch.
constexpr std::array<std::u16string_view, kValues> kCells = {
    u"505050000", // 0
    u"505005000", // 1
    u"505000500", // 2
    u"505000050", // 3
    u"505000005", // 4
    u"500505000", // 5
    u"500500500", // 6
    u"500500050", // 7
    u"500500005", // 8
    u"500050500", // 9
    u"500050050", // A
    u"500050005", // B
    u"500005050", // C
    u"500005005", // D
    u"500000505", // E
    u"050505000", // F
    u"050500500", // G
    u"050500050", // H
    u"050500005", // I
    u"050050500", // J
    u"050050050", // K
    u"050050005", // L
    u"050005050", // M
    u"050005005", // N
    u"050000550", // O
    u"050000505", // P
    u"005050500", // Q
    u"005050050", // R
    u"005050005", // S
    u"005005050", // T
    u"005005005", // U
    u"005000505", // V
    u"000505050", // W
    u"000505005", // X
    u"000500505", // Y
    u"000050505", // Z
};

int32_t ValueOf(char16_t Char) {
    const auto pos = kAlphabet.find(Char);
    return pos == std::u16string_view::npos ? -1 : int32_t(pos);
}

} // namespace

TBarcode1D_BC412::TBarcode1D_BC412(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_BC412::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishAutoCheckDigit(), PublishTextCSpacing(), PublishTextHSpacing()});
    return Table;
}

bool TBarcode1D_BC412::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> ch = CharAt(Barcode, Index);
    return ch && ValueOf(*ch) >= 0;
}

String TBarcode1D_BC412::AddCheckDigit(const String& Barcode) {
    int32_t sum = 0;
    for (char16_t c : Barcode) {
        const int32_t value = ValueOf(c);
        if (value >= 0) sum += value;
    }
    return Barcode + kAlphabet[(kValues - sum % kValues) % kValues];
}

String TBarcode1D_BC412::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    TBarcode1D::Encode(Barcode, AutoCheckDigit, FullEncoded);
    return CellCodePattern(FullEncoded, [](char16_t c) {
        const int32_t value = ValueOf(c);
        return value >= 0 ? kCells[value] : std::u16string_view();
    });
}

STAVORA_REGISTER_BARCODE(TBarcode1D_BC412);

} // namespace stavora
