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
    TBookNumberRead Read;
    const String& C = Number.Characters;
    const size_t Length = C.size();
    // A character no ISBN has is shown before any length.
    Read.Fault = FirstNonDigitOrX(C);
    if (Read.Fault != 0) return Read;
    const bool Ten = Length == 10 || (AutoCheckDigit && Length == 9);
    const bool Thirteen = Length == 13 || (AutoCheckDigit && Length == 12);
    if (!Ten && !Thirteen) {
        Read.Fault = -1;
        return Read;
    }
    // Digits only, but for the check character of an ISBN-10.
    for (size_t i = 0; i < Length; ++i) {
        const bool CheckX = Ten && i == 9 && C[i] == u'X';
        if (!CheckX && (C[i] < u'0' || C[i] > u'9')) {
            Read.Fault = int32_t(i + 1);
            return Read;
        }
    }
    String Digits;
    if (Ten) {
        const char16_t Check = ISBN10Check(C);
        if (Length == 10 && C[9] != Check) {
            Read.Fault = 10;
            Read.Reason = u"ISBN check character " + String(1, Check) + u" expected";
            return Read;
        }
        Digits = u"978" + C.substr(0, 9);
    } else {
        if (const int32_t Fault = PrefixFault(C, u"97"); Fault != 0 || (C[2] != u'8' && C[2] != u'9')) {
            Read.Fault = Fault != 0 ? Fault : 3;
            Read.Reason = u"an ISBN begins with 978 or 979";
            return Read;
        }
        if (C.substr(0, 4) == u"9790") {
            Read.Fault = 4;
            Read.Reason = u"979-0 begins an ISMN, not an ISBN";
            return Read;
        }
        Digits = C.substr(0, 12);
        if (Length == 13 && C[12] != EANCheck(Digits)) {
            Read.Fault = 13;
            Read.Reason = u"check digit " + String(1, EANCheck(Digits)) + u" expected";
            return Read;
        }
    }
    const char16_t Check = EANCheck(Digits);
    Read.EAN = Digits + Check;
    const bool EndsInCheck = Length == 10 || Length == 13;
    Read.Headline =
        u"ISBN " +
        (Number.Groups.size() < 2
             ? Read.EAN
             : HyphenatedNumber(Number.Groups, Ten ? std::vector<String>{u"978"} : std::vector<String>{},
                                EndsInCheck, Check));
    return Read;
}

String TBarcode1D_ISBN::LengthRule() {
    return FAutoCheckDigit ? u"9, 10, 12 or 13 digits" : u"10 or 13 digits";
}

STAVORA_REGISTER_BARCODE(TBarcode1D_ISBN);

} // namespace stavora
