/*
 * Digit-only barcode component. Each character must be a digit, and AddCheckDigit appends the
 * character from CheckDigitMod10. Encode lets the base class fill FullEncoded, then turns that
 * text into cells through a ten-entry table passed to CellCodePattern. The property table adds the
 * barcode, automatic check digit and text spacing rows to the base rows.
 */
#include "barcode/special/pBC309.h"

#include "barcode/core/pCheck.h"
#include "barcode/special/common/pCellCodePattern.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// Inner cells of each digit: two bars in six cells, with a gap between them.
constexpr std::array<std::u16string_view, 10> kDigitCells = {
    u"505000", // 0
    u"500500", // 1
    u"500050", // 2
    u"500005", // 3
    u"050500", // 4
    u"050050", // 5
    u"050005", // 6
    u"005050", // 7
    u"005005", // 8
    u"000505", // 9
};

bool IsDigit(char16_t Char) {
    return Char >= u'0' && Char <= u'9';
}

} // namespace

TBarcode1D_BC309::TBarcode1D_BC309(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_BC309::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishAutoCheckDigit(), PublishTextCSpacing(), PublishTextHSpacing()});
    return Table;
}

bool TBarcode1D_BC309::IsValidChar(const String& Barcode, int32_t Index, bool) {
    return IsDigitAt(Barcode, Index);
}

String TBarcode1D_BC309::AddCheckDigit(const String& Barcode) {
    return Barcode + CheckDigitMod10(Barcode);
}

String TBarcode1D_BC309::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    TBarcode1D::Encode(Barcode, AutoCheckDigit, FullEncoded);
    // The pattern comes from FullEncoded, not Barcode. The lambda gives '3' the cells "500005" and
    // any non-digit an empty view, so c - '0' is used as an index only for 0..9.
    return CellCodePattern(
        FullEncoded, [](char16_t c) { return IsDigit(c) ? kDigitCells[c - u'0'] : std::u16string_view(); });
}

STAVORA_REGISTER_BARCODE(TBarcode1D_BC309);

} // namespace stavora
