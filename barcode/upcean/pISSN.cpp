/*
 * Turns a typed ISSN into the 977-prefixed EAN-13 digits and the "ISSN nnnn-nnnc" headline. The
 * text may be the ISSN, with or without its check character and an optional two-digit issue
 * number, or the 12 or 13 EAN digits. Characters are checked before length, and each fault is a
 * 1-based position or -1. The headline is always rebuilt from the EAN digits, so both input forms
 * print the same way.
 */
#include "barcode/upcean/pISSN.h"

namespace stavora {

const TPropertyTable& TBarcode1D_ISSN::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_BookNumber::ClassProperties(), {});
    return Table;
}

char16_t TBarcode1D_ISSN::ISSNCheck(const String& Digits) {
    return Modulo11Check(Digits, 7);
}

TBookNumberRead TBarcode1D_ISSN::ReadNumber(const TGroupedNumber& Number, bool AutoCheckDigit) const {
    TBookNumberRead read;
    const String& C = Number.Characters;
    const size_t length = C.size();
    // A character no ISSN has is shown before any length.
    read.Fault = FirstNonDigitOrX(C);
    if (read.Fault != 0) return read;
    // Lengths 12 and 13 are the EAN form; 8 and 10 carry the check character, without and with an
    // issue; 7 and 9 lack it and pass only with AutoCheckDigit.
    const bool ean = length == 13 || (AutoCheckDigit && length == 12);
    // With its check character the ISSN is 8 characters; the issue number adds two.
    const bool withCheck = length == 8 || length == 10;
    const bool shortOne = AutoCheckDigit && (length == 7 || length == 9);
    if (!ean && !withCheck && !shortOne) {
        read.Fault = -1;
        return read;
    }
    for (size_t i = 0; i < length; ++i) {
        // 'X' passes only as the eighth character, and only in a text that carries the check
        // character.
        const bool checkX = withCheck && i == 7 && C[i] == u'X';
        if (!checkX && (C[i] < u'0' || C[i] > u'9')) {
            read.Fault = int32_t(i + 1);
            return read;
        }
    }
    String digits;
    if (ean) {
        // PrefixFault gives the first position that departs from 977.
        if (const int32_t fault = PrefixFault(C, u"977"); fault != 0) {
            read.Fault = fault;
            read.Reason = u"a serial's EAN begins with 977";
            return read;
        }
        digits = C.substr(0, 12);
        if (length == 13 && C[12] != EANCheck(digits)) {
            read.Fault = 13;
            read.Reason = u"check digit " + String(1, EANCheck(digits)) + u" expected";
            return read;
        }
    } else {
        const char16_t check = ISSNCheck(C);
        if (withCheck && C[7] != check) {
            read.Fault = 8;
            read.Reason = u"ISSN check character " + String(1, check) + u" expected";
            return read;
        }
        // The issue follows the check character, or directly the seven digits when that is left
        // out, and defaults to 00. For example, 0317847105 gives 977, then 0317847, then 05.
        const size_t issueAt = withCheck ? 8 : 7;
        const String issue = length > issueAt ? C.substr(issueAt, 2) : String(u"00");
        digits = u"977" + C.substr(0, 7) + issue;
    }
    read.EAN = digits + EANCheck(digits);
    // Digits 4 to 10 of the EAN are the ISSN without its check; for 0317847 the headline reads
    // ISSN 0317-8471.
    const String serial = digits.substr(3, 7);
    read.Headline = u"ISSN " + serial.substr(0, 4) + u"-" + serial.substr(4) + ISSNCheck(serial);
    return read;
}

String TBarcode1D_ISSN::LengthRule() {
    return FAutoCheckDigit ? u"7 to 10, 12 or 13 characters" : u"8, 10 or 13 characters";
}

STAVORA_REGISTER_BARCODE(TBarcode1D_ISSN);

} // namespace stavora
