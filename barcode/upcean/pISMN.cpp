#include "barcode/upcean/pISMN.h"

namespace stavora {

const TPropertyTable& TBarcode1D_ISMN::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_BookNumber::ClassProperties(), {});
    return Table;
}

TBookNumberRead TBarcode1D_ISMN::ReadNumber(const TGroupedNumber& Number, bool AutoCheckDigit) const {
    TBookNumberRead Read;
    const String& C = Number.Characters;
    const size_t Length = C.size();
    // A character no ISMN has is shown before any length; the older form has 'M' in place
    // of 979-0.
    for (size_t i = 0; i < Length; ++i)
        if (!(i == 0 && C[i] == u'M') && (C[i] < u'0' || C[i] > u'9')) {
            Read.Fault = int32_t(i + 1);
            return Read;
        }
    const bool Older = !C.empty() && C[0] == u'M';
    const size_t Full = Older ? 10 : 13;
    if (Length != Full && !(AutoCheckDigit && Length == Full - 1)) {
        Read.Fault = -1;
        return Read;
    }
    for (size_t i = Older ? 1 : 0; i < Length; ++i) {
        if (C[i] < u'0' || C[i] > u'9') {
            Read.Fault = int32_t(i + 1);
            return Read;
        }
    }
    if (!Older) {
        if (const int32_t Fault = PrefixFault(C, u"9790"); Fault != 0) {
            Read.Fault = Fault;
            Read.Reason = u"an ISMN begins with 979-0";
            return Read;
        }
    }
    const String Digits = Older ? u"9790" + C.substr(1, 8) : C.substr(0, 12);
    const char16_t Check = EANCheck(Digits);
    if (Length == Full && C.back() != Check) {
        Read.Fault = int32_t(Full);
        Read.Reason = u"check digit " + String(1, Check) + u" expected";
        return Read;
    }
    Read.EAN = Digits + Check;
    std::vector<String> Groups = Number.Groups;
    std::vector<String> Prefix;
    if (Older && !Groups.empty()) {
        Groups.front().erase(0, 1);
        if (Groups.front().empty()) Groups.erase(Groups.begin());
        Prefix = {u"979", u"0"};
    }
    Read.Headline = u"ISMN " + (Number.Groups.size() < 2 || Groups.empty()
                                    ? Read.EAN
                                    : HyphenatedNumber(Groups, Prefix, Length == Full, Check));
    return Read;
}

String TBarcode1D_ISMN::LengthRule() {
    return FAutoCheckDigit ? u"12 or 13 digits, or M and 8 or 9 digits" : u"13 digits, or M and 9 digits";
}

STAVORA_REGISTER_BARCODE(TBarcode1D_ISMN);

} // namespace stavora
