#include "barcode/upcean/common/pBookNumber.h"

#include "barcode/core/pCheck.h"

namespace stavora {

TGroupedNumber ReadGroupedNumber(const String& Typed) {
    TGroupedNumber Number;
    String Group;
    for (size_t i = 0; i < Typed.size(); ++i) {
        const char16_t C = Typed[i];
        if (C == u'-' || C == u' ') {
            if (!Group.empty()) Number.Groups.push_back(Group);
            Group.clear();
            continue;
        }
        Number.Characters += C;
        Number.Positions.push_back(int32_t(i + 1));
        Group += C;
    }
    if (!Group.empty()) Number.Groups.push_back(Group);
    return Number;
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
        String& Last = Groups.back();
        Last.back() = Check;
    } else {
        Groups.push_back(String(1, Check));
    }
    Groups.insert(Groups.begin(), Prefix.begin(), Prefix.end());
    String Text;
    for (const String& Group : Groups) {
        if (!Text.empty()) Text += u'-';
        Text += Group;
    }
    return Text;
}

bool TBarcode1D_BookNumber::CheckLength(const String& Text, bool AutoCheckDigit) {
    const String Main = Text.substr(0, AddOnStart(Text));
    return ReadNumber(ReadGroupedNumber(Main), AutoCheckDigit).Fault != -1;
}

int32_t TBarcode1D_BookNumber::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    const String Text = WithAddOn(BarcodeText.Barcode);
    const size_t Plus = AddOnStart(Text);
    const TGroupedNumber Number = ReadGroupedNumber(Text.substr(0, Plus));
    const TBookNumberRead Read = ReadNumber(Number, AutoCheckDigit);
    if (Read.Fault > 0 && size_t(Read.Fault) <= Number.Positions.size())
        return Number.Positions[size_t(Read.Fault) - 1];
    if (Read.Fault != 0) return rcFailure;
    return Plus == String::npos ? 0 : AddOnFault(Text, Plus);
}

String TBarcode1D_BookNumber::InvalidCharReason(int32_t Index) {
    const String Text = WithAddOn(FBarcode.Barcode);
    const size_t Plus = AddOnStart(Text);
    if (Plus != String::npos && Index > int32_t(Plus)) return TBarcode1D_UPC::InvalidCharReason(Index);
    const TGroupedNumber Number = ReadGroupedNumber(Text.substr(0, Plus));
    const TBookNumberRead Read = ReadNumber(Number, FAutoCheckDigit);
    if (Read.Fault > 0 && size_t(Read.Fault) <= Number.Positions.size() &&
        Number.Positions[size_t(Read.Fault) - 1] == Index)
        return Read.Reason;
    return String();
}

String TBarcode1D_BookNumber::EncodeMain(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    const TBookNumberRead Read = ReadNumber(ReadGroupedNumber(Barcode), AutoCheckDigit);
    return TBarcode1D_EAN13::EncodeMain(Read.EAN, AutoCheckDigit, FullEncoded);
}

String TBarcode1D_BookNumber::Headline(const String& Text) {
    // The component's own text gives the groups; a text drawn in its place shows its digits.
    const String Typed = FBarcode.Barcode.substr(0, AddOnStart(FBarcode.Barcode));
    const TBookNumberRead Read = ReadNumber(ReadGroupedNumber(Typed), FAutoCheckDigit);
    if (Read.Fault == 0 && Read.EAN == Text) return Read.Headline;
    const TBookNumberRead Own = ReadNumber(ReadGroupedNumber(Text), false);
    return Own.Fault == 0 ? Own.Headline : String();
}

char16_t TBarcode1D_BookNumber::Modulo11Check(const String& Digits, size_t Count) {
    int32_t Sum = 0;
    for (size_t i = 0; i < Count && i < Digits.size(); ++i)
        Sum += (Digits[i] - u'0') * int32_t(Count + 1 - i);
    const int32_t Check = (11 - Sum % 11) % 11;
    return Check == 10 ? u'X' : char16_t(u'0' + Check);
}

int32_t TBarcode1D_BookNumber::FirstNonDigitOrX(const String& Characters) {
    for (size_t i = 0; i < Characters.size(); ++i)
        if (Characters[i] != u'X' && (Characters[i] < u'0' || Characters[i] > u'9')) return int32_t(i + 1);
    return 0;
}

} // namespace stavora
