#include "barcode/upcean/common/pBookNumber.h"

#include "barcode/core/pCheck.h"

namespace stavora {

TGroupedNumber ReadGroupedNumber(const String& Typed) {
    TGroupedNumber number;
    String group;
    for (size_t i = 0; i < Typed.size(); ++i) {
        const char16_t C = Typed[i];
        if (C == u'-' || C == u' ') {
            if (!group.empty()) number.Groups.push_back(group);
            group.clear();
            continue;
        }
        number.Characters += C;
        number.Positions.push_back(int32_t(i + 1));
        group += C;
    }
    if (!group.empty()) number.Groups.push_back(group);
    return number;
}

TBarcode1D_BookNumber::TBarcode1D_BookNumber(TComponent* AOwner) : TBarcode1D_EAN13(AOwner) {}

const TPropertyTable& TBarcode1D_BookNumber::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_EAN13::ClassProperties(), {});
    return Table;
}

char16_t TBarcode1D_BookNumber::EANCheck(const String& Digits) {
    return CheckDigitGS1(Digits.substr(0, 12));
}

int32_t TBarcode1D_BookNumber::PrefixFault(const String& Characters, const String& Prefix) {
    for (size_t i = 0; i < Prefix.size() && i < Characters.size(); ++i)
        if (Characters[i] != Prefix[i]) return int32_t(i + 1);
    return 0;
}

String TBarcode1D_BookNumber::HyphenatedNumber(std::vector<String> Groups, const std::vector<String>& Prefix,
                                               bool EndsInCheck, char16_t Check) {
    if (Groups.empty()) return String();
    if (EndsInCheck) {
        String& last = Groups.back();
        last.back() = Check;
    } else {
        Groups.push_back(String(1, Check));
    }
    Groups.insert(Groups.begin(), Prefix.begin(), Prefix.end());
    String text;
    for (const String& group : Groups) {
        if (!text.empty()) text += u'-';
        text += group;
    }
    return text;
}

bool TBarcode1D_BookNumber::CheckLength(const String& Text, bool AutoCheckDigit) {
    const String main = Text.substr(0, AddOnStart(Text));
    return ReadNumber(ReadGroupedNumber(main), AutoCheckDigit).Fault != -1;
}

int32_t TBarcode1D_BookNumber::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    const String text = WithAddOn(BarcodeText.Barcode);
    const size_t plus = AddOnStart(text);
    const TGroupedNumber number = ReadGroupedNumber(text.substr(0, plus));
    const TBookNumberRead read = ReadNumber(number, AutoCheckDigit);
    if (read.Fault > 0 && size_t(read.Fault) <= number.Positions.size())
        return number.Positions[size_t(read.Fault) - 1];
    if (read.Fault != 0) return rcFailure;
    return plus == String::npos ? 0 : AddOnFault(text, plus);
}

String TBarcode1D_BookNumber::InvalidCharReason(int32_t Index) {
    const String text = WithAddOn(FBarcode.Barcode);
    const size_t plus = AddOnStart(text);
    if (plus != String::npos && Index > int32_t(plus)) return TBarcode1D_UPC::InvalidCharReason(Index);
    const TGroupedNumber number = ReadGroupedNumber(text.substr(0, plus));
    const TBookNumberRead read = ReadNumber(number, FAutoCheckDigit);
    if (read.Fault > 0 && size_t(read.Fault) <= number.Positions.size() &&
        number.Positions[size_t(read.Fault) - 1] == Index)
        return read.Reason;
    return String();
}

String TBarcode1D_BookNumber::EncodeMain(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    const TBookNumberRead read = ReadNumber(ReadGroupedNumber(Barcode), AutoCheckDigit);
    return TBarcode1D_EAN13::EncodeMain(read.EAN, AutoCheckDigit, FullEncoded);
}

String TBarcode1D_BookNumber::Headline(const String& Text) {
    // The component's own text gives the groups; a text drawn in its place shows its digits.
    const String typed = FBarcode.Barcode.substr(0, AddOnStart(FBarcode.Barcode));
    const TBookNumberRead read = ReadNumber(ReadGroupedNumber(typed), FAutoCheckDigit);
    if (read.Fault == 0 && read.EAN == Text) return read.Headline;
    const TBookNumberRead own = ReadNumber(ReadGroupedNumber(Text), false);
    return own.Fault == 0 ? own.Headline : String();
}

char16_t TBarcode1D_BookNumber::Modulo11Check(const String& Digits, size_t Count) {
    int32_t sum = 0;
    for (size_t i = 0; i < Count && i < Digits.size(); ++i)
        sum += (Digits[i] - u'0') * int32_t(Count + 1 - i);
    const int32_t check = (11 - sum % 11) % 11;
    return check == 10 ? u'X' : char16_t(u'0' + check);
}

int32_t TBarcode1D_BookNumber::FirstNonDigitOrX(const String& Characters) {
    for (size_t i = 0; i < Characters.size(); ++i)
        if (Characters[i] != u'X' && (Characters[i] < u'0' || Characters[i] > u'9')) return int32_t(i + 1);
    return 0;
}

} // namespace stavora
