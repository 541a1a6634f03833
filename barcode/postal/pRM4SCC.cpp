#include "barcode/postal/pRM4SCC.h"

#include <string_view>

namespace stavora {

namespace {
constexpr std::u16string_view kAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}

TBarcode1D_RM4SCC::TBarcode1D_RM4SCC(TComponent* AOwner) : TBarcode1D_KIX4S(AOwner) {}

const TPropertyTable& TBarcode1D_RM4SCC::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_KIX4S::ClassProperties(), {PublishAutoCheckDigit()});
    return Table;
}

// Rows and columns count 1 to 6 with the sixth counting 0; the sums modulo 6 pick the
// check character's row and column, a remainder 0 meaning the sixth.
String TBarcode1D_RM4SCC::AddCheckDigit(const String& Barcode) {
    int32_t top = 0, bottom = 0;
    for (char16_t c : Barcode) {
        const int32_t k = CharIndex(c);
        if (k < 0) continue; // only validated text arrives here
        top += (k / 6 + 1) % 6;
        bottom += (k % 6 + 1) % 6;
    }
    const int32_t row = (top % 6 + 5) % 6;
    const int32_t column = (bottom % 6 + 5) % 6;
    return Barcode + kAlphabet[row * 6 + column];
}

String TBarcode1D_RM4SCC::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    // Ascender start bar with its gap, the characters, a full stop bar.
    return u"T0" + TBarcode1D_KIX4S::Encode(Barcode, AutoCheckDigit, FullEncoded) + u"I";
}

STAVORA_REGISTER_BARCODE(TBarcode1D_RM4SCC);

} // namespace stavora
