/*
 * Turns a typed ISMN into its EAN-13 digits and headline. It accepts 13 digits beginning 979-0, or
 * the older form of 'M' and nine characters, each one shorter with AutoCheckDigit. Characters are
 * checked first, then length, then prefix, then the check digit. The older form's 'M' becomes 9790
 * in the EAN and a 979 and 0 group pair in the hyphenated headline.
 */
#include "barcode/upcean/pISMN.h"

namespace stavora {

const TPropertyTable& TBarcode1D_ISMN::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_BookNumber::ClassProperties(), {});
    return Table;
}

TBookNumberRead TBarcode1D_ISMN::ReadNumber(const TGroupedNumber& Number, bool AutoCheckDigit) const {
    TBookNumberRead read;
    const String& C = Number.Characters;
    const size_t length = C.size();
    // A character no ISMN has is shown before any length; the older form has 'M' in place
    // of 979-0.
    for (size_t i = 0; i < length; ++i)
        if (!(i == 0 && C[i] == u'M') && (C[i] < u'0' || C[i] > u'9')) {
            read.Fault = int32_t(i + 1);
            return read;
        }
    const bool older = !C.empty() && C[0] == u'M';
    // The older form counts its 'M': M230671187 has 10 characters, and M23067118 (9) passes only
    // with AutoCheckDigit.
    const size_t full = older ? 10 : 13;
    if (length != full && !(AutoCheckDigit && length == full - 1)) {
        read.Fault = -1;
        return read;
    }
    for (size_t i = older ? 1 : 0; i < length; ++i) {
        if (C[i] < u'0' || C[i] > u'9') {
            read.Fault = int32_t(i + 1);
            return read;
        }
    }
    if (!older) {
        // PrefixFault gives the first position that departs from 9790.
        if (const int32_t fault = PrefixFault(C, u"9790"); fault != 0) {
            read.Fault = fault;
            read.Reason = u"an ISMN begins with 979-0";
            return read;
        }
    }
    // M-2306-7118-7 becomes 979023067118; its EAN check digit is the typed 7.
    const String digits = older ? u"9790" + C.substr(1, 8) : C.substr(0, 12);
    const char16_t check = EANCheck(digits);
    // C.back() is the typed check digit in both forms; a text one short has none to compare.
    if (length == full && C.back() != check) {
        read.Fault = int32_t(full);
        read.Reason = u"check digit " + String(1, check) + u" expected";
        return read;
    }
    read.EAN = digits + check;
    std::vector<String> groups = Number.Groups;
    std::vector<String> prefix;
    // The 'M' is cut from the first typed group, and a group left empty is dropped; 979 and 0 are
    // then placed in front as groups.
    if (older && !groups.empty()) {
        groups.front().erase(0, 1);
        if (groups.front().empty()) groups.erase(groups.begin());
        prefix = {u"979", u"0"};
    }
    // The plain EAN is shown when fewer than two groups were typed, or when none remain once the
    // 'M' is removed.
    read.Headline = u"ISMN " + (Number.Groups.size() < 2 || groups.empty()
                                    ? read.EAN
                                    : HyphenatedNumber(groups, prefix, length == full, check));
    return read;
}

String TBarcode1D_ISMN::LengthRule() {
    return FAutoCheckDigit ? u"12 or 13 digits, or M and 8 or 9 digits" : u"13 digits, or M and 9 digits";
}

STAVORA_REGISTER_BARCODE(TBarcode1D_ISMN);

} // namespace stavora
