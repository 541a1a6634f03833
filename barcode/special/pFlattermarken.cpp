/*
 * Digit-only component without a check character. AutoCheckDigit is ignored, FullEncoded is the
 * text as given, and each digit becomes nine cells holding at most one bar.
 */
#include "barcode/special/pFlattermarken.h"

namespace stavora {

namespace {

constexpr int32_t kCells = 9;

bool IsDigit(char16_t Char) {
    return Char >= u'0' && Char <= u'9';
}

} // namespace

TBarcode1D_Flattermarken::TBarcode1D_Flattermarken(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_Flattermarken::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
                                      {PublishBarcode(), PublishTextCSpacing(), PublishTextHSpacing()});
    return Table;
}

bool TBarcode1D_Flattermarken::IsValidChar(const String& Barcode, int32_t Index, bool) {
    return IsDigitAt(Barcode, Index);
}

String TBarcode1D_Flattermarken::Encode(const String& Barcode, bool /*AutoCheckDigit*/, String& FullEncoded) {
    FullEncoded = Barcode;
    String pattern;
    for (char16_t c : Barcode) {
        // Only validated text reaches here; a stray character is left out rather than guessed.
        if (!IsDigit(c)) continue;
        String cells(kCells, u'0');
        // A digit d from 1 to 9 puts its bar at index d - 1, so '4' gives "000500000"; '0' leaves
        // all nine cells as spaces.
        if (c != u'0') cells[c - u'1'] = u'5';
        pattern += cells;
    }
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Flattermarken);

} // namespace stavora
