/*
 * Turns each of the letters D, A, F and T into its 4-state element, with a narrow space between
 * neighbours. IsValidChar admits only those upper-case letters, and CheckLength allows 1 to 100 of
 * them.
 */
#include "barcode/postal/pDAFT.h"

#include "barcode/core/pElementAlphabet.h"

namespace stavora {

namespace {

// The longest text, as the peers take it: more bars than any postal 4-state symbol has.
constexpr size_t kMaxBars = 100;

// 0 marks any other character, which IsValidChar rejects and Encode skips.
char16_t BarOf(char16_t Letter) {
    switch (Letter) {
    case u'D':
        return element::Descender;
    case u'A':
        return element::Ascender;
    case u'F':
        return element::ModuleBar;
    case u'T':
        return element::Tracker;
    default:
        return 0;
    }
}

} // namespace

TBarcode1D_DAFT::TBarcode1D_DAFT(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_DAFT::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
                                      {PublishBarcode(), PublishTextCSpacing()});
    return Table;
}

bool TBarcode1D_DAFT::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> ch = CharAt(Barcode, Index);
    return ch && BarOf(*ch) != 0;
}

bool TBarcode1D_DAFT::CheckLength(const String& Barcode, bool) {
    return !Barcode.empty() && Barcode.size() <= kMaxBars;
}

String TBarcode1D_DAFT::LengthRule() {
    // Matches kMaxBars in CheckLength.
    return u"1 to 100 letters";
}

String TBarcode1D_DAFT::Encode(const String& Barcode, bool, String& FullEncoded) {
    FullEncoded = Barcode;
    String pattern;
    for (char16_t c : Barcode) {
        const char16_t bar = BarOf(c);
        if (bar == 0) continue; // only validated text arrives here
        // A space goes before every bar but the first: "DAFT" gives four bars and three spaces.
        if (!pattern.empty()) pattern += element::NarrowSpace;
        pattern += bar;
    }
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_DAFT);

} // namespace stavora
