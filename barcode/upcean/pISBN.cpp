/*
 * Turns a typed ISBN into the EAN-13 digits it is drawn as and the headline above them. ReadNumber
 * checks in a fixed order: foreign characters, then length, then per-position digits, then the
 * check character and prefix. Each fault is a 1-based position, or -1 for a bad length, with an
 * optional reason text. ISBN-10 input is re-prefixed with 978 and gets a new EAN check digit;
 * ISBN-13 input keeps its own.
 */
#include "barcode/upcean/pISBN.h"

namespace stavora {

const TPropertyTable& TBarcode1D_ISBN::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_BookNumber::ClassProperties(), {});
    return Table;
}

char16_t TBarcode1D_ISBN::ISBN10Check(const String& Digits) {
    return Modulo11Check(Digits, 9);
}

TBookNumberRead TBarcode1D_ISBN::ReadNumber(const TGroupedNumber& Number, bool AutoCheckDigit) const {
    TBookNumberRead read;
    const String& C = Number.Characters;
    const size_t length = C.size();
    // A character no ISBN has is shown before any length.
    read.Fault = FirstNonDigitOrX(C);
    if (read.Fault != 0) return read;
    // With AutoCheckDigit, 9 or 12 characters are taken as an ISBN without its check character.
    const bool ten = length == 10 || (AutoCheckDigit && length == 9);
    const bool thirteen = length == 13 || (AutoCheckDigit && length == 12);
    if (!ten && !thirteen) {
        read.Fault = -1;
        return read;
    }
    // Digits only, but for the check character of an ISBN-10.
    for (size_t i = 0; i < length; ++i) {
        // 'X' passes only as the tenth of ten characters; anywhere else it is a fault at its own
        // position.
        const bool checkX = ten && i == 9 && C[i] == u'X';
        if (!checkX && (C[i] < u'0' || C[i] > u'9')) {
            read.Fault = int32_t(i + 1);
            return read;
        }
    }
    String digits;
    if (ten) {
        const char16_t check = ISBN10Check(C);
        // Only a typed check character is compared; a nine-character text gets none compared.
        if (length == 10 && C[9] != check) {
            read.Fault = 10;
            read.Reason = u"ISBN check character " + String(1, check) + u" expected";
            return read;
        }
        digits = u"978" + C.substr(0, 9);
    } else {
        // PrefixFault gives the first position that departs from "97"; past that, the third digit
        // must be 8 or 9, otherwise the fault is at position 3.
        if (const int32_t fault = PrefixFault(C, u"97"); fault != 0 || (C[2] != u'8' && C[2] != u'9')) {
            read.Fault = fault != 0 ? fault : 3;
            read.Reason = u"an ISBN begins with 978 or 979";
            return read;
        }
        // 979-0 is refused so that an ISMN is not drawn as an ISBN.
        if (C.substr(0, 4) == u"9790") {
            read.Fault = 4;
            read.Reason = u"979-0 begins an ISMN, not an ISBN";
            return read;
        }
        digits = C.substr(0, 12);
        if (length == 13 && C[12] != EANCheck(digits)) {
            read.Fault = 13;
            read.Reason = u"check digit " + String(1, EANCheck(digits)) + u" expected";
            return read;
        }
    }
    const char16_t check = EANCheck(digits);
    read.EAN = digits + check;
    // endsInCheck tells HyphenatedNumber whether the typed groups end with a check character;
    // ISBN-10 groups get a 978 group in front.
    const bool endsInCheck = length == 10 || length == 13;
    read.Headline =
        u"ISBN " +
        (Number.Groups.size() < 2
             ? read.EAN
             : HyphenatedNumber(Number.Groups, ten ? std::vector<String>{u"978"} : std::vector<String>{},
                                endsInCheck, check));
    return read;
}

String TBarcode1D_ISBN::LengthRule() {
    return FAutoCheckDigit ? u"9, 10, 12 or 13 digits" : u"10 or 13 digits";
}

STAVORA_REGISTER_BARCODE(TBarcode1D_ISBN);

} // namespace stavora
