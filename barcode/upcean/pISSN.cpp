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
    TBookNumberRead Read;
    const String& C = Number.Characters;
    const size_t Length = C.size();
    // A character no ISSN has is shown before any length.
    Read.Fault = FirstNonDigitOrX(C);
    if (Read.Fault != 0) return Read;
    const bool EAN = Length == 13 || (AutoCheckDigit && Length == 12);
    // With its check character the ISSN is 8 characters; the issue number adds two.
    const bool WithCheck = Length == 8 || Length == 10;
    const bool Short = AutoCheckDigit && (Length == 7 || Length == 9);
    if (!EAN && !WithCheck && !Short) {
        Read.Fault = -1;
        return Read;
    }
    for (size_t i = 0; i < Length; ++i) {
        const bool CheckX = WithCheck && i == 7 && C[i] == u'X';
        if (!CheckX && (C[i] < u'0' || C[i] > u'9')) {
            Read.Fault = int32_t(i + 1);
            return Read;
        }
    }
    String Digits;
    if (EAN) {
        if (const int32_t Fault = PrefixFault(C, u"977"); Fault != 0) {
            Read.Fault = Fault;
            Read.Reason = u"a serial's EAN begins with 977";
            return Read;
        }
        Digits = C.substr(0, 12);
        if (Length == 13 && C[12] != EANCheck(Digits)) {
            Read.Fault = 13;
            Read.Reason = u"check digit " + String(1, EANCheck(Digits)) + u" expected";
            return Read;
        }
    } else {
        const char16_t Check = ISSNCheck(C);
        if (WithCheck && C[7] != Check) {
            Read.Fault = 8;
            Read.Reason = u"ISSN check character " + String(1, Check) + u" expected";
            return Read;
        }
        const size_t IssueAt = WithCheck ? 8 : 7;
        const String Issue = Length > IssueAt ? C.substr(IssueAt, 2) : String(u"00");
        Digits = u"977" + C.substr(0, 7) + Issue;
    }
    Read.EAN = Digits + EANCheck(Digits);
    const String Serial = Digits.substr(3, 7);
    Read.Headline = u"ISSN " + Serial.substr(0, 4) + u"-" + Serial.substr(4) + ISSNCheck(Serial);
    return Read;
}

String TBarcode1D_ISSN::LengthRule() {
    return FAutoCheckDigit ? u"7 to 10, 12 or 13 characters" : u"8, 10 or 13 characters";
}

STAVORA_REGISTER_BARCODE(TBarcode1D_ISSN);

} // namespace stavora
