#include "barcode/linear/pMSI.h"

#include <array>
#include <span>
#include <string_view>

namespace stavora {

namespace {

// Four bits per digit, most significant first: a 0 bit is "51", a 1 bit "60".
constexpr std::array<std::u16string_view, 10> kDigits = {
    u"51515151", // 0
    u"51515160", // 1
    u"51516051", // 2
    u"51516060", // 3
    u"51605151", // 4
    u"51605160", // 5
    u"51606051", // 6
    u"51606060", // 7
    u"60515151", // 8
    u"60515160", // 9
};

constexpr std::u16string_view kStart = u"60";
constexpr std::u16string_view kStop = u"515";

constexpr std::array<int32_t, 6> kWeightsIBM = {2, 3, 4, 5, 6, 7};
constexpr std::array<int32_t, 8> kWeightsNCR = {2, 3, 4, 5, 6, 7, 8, 9};

// The modulo-11 check character ':' takes part in a following modulo-10 step as 10.
int32_t DigitValue(char16_t Char) {
    return Char - u'0';
}

// Luhn: every other digit from the rightmost one doubled.
char16_t Mod10(const String& Digits) {
    int32_t sum = 0;
    bool doubled = true;
    for (auto it = Digits.rbegin(); it != Digits.rend(); ++it, doubled = !doubled) {
        int32_t value = DigitValue(*it);
        if (doubled) {
            value *= 2;
            if (value > 9) value -= 9;
        }
        sum += value;
    }
    return char16_t(u'0' + (10 - sum % 10) % 10);
}

} // namespace

TBarcode1D_MSI::TBarcode1D_MSI(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_MSI::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {
            PublishBarcode(),
            PublishRatio(),
            PublishAutoCheckDigit(),
            PublishTextCSpacing(),
            PublishTextHSpacing(),
            EnumProperty("CheckMethod", {"cmMod10", "cmMod11", "cmMod1010", "cmMod1110"},
                         &TBarcode1D_MSI::CheckMethod, &TBarcode1D_MSI::SetCheckMethod),
            EnumProperty("Mod11Weighting", {"mwIBM", "mwNCR"}, &TBarcode1D_MSI::Mod11Weighting,
                         &TBarcode1D_MSI::SetMod11Weighting),
        });
    return Table;
}

void TBarcode1D_MSI::AssignTo(TComponent* Dest) const {
    if (auto* dest = dynamic_cast<TBarcode1D_MSI*>(Dest)) {
        // Both settings decide whether a text is refused, so a verdict on the old ones is stale.
        if (dest->FCheckMethod != FCheckMethod || dest->FMod11Weighting != FMod11Weighting)
            dest->FVerified = false;
        dest->FCheckMethod = FCheckMethod;
        dest->FMod11Weighting = FMod11Weighting;
    }
    TBarcode1D::AssignTo(Dest);
}

void TBarcode1D_MSI::SetCheckMethod(TCheckMethod Value) {
    if (Value == FCheckMethod) return;
    if (!FAutoCheckDigit) {
        FCheckMethod = Value;
        return;
    }
    Erase();
    FCheckMethod = Value;
    FVerified = false;
    Changed(true);
}

void TBarcode1D_MSI::SetMod11Weighting(TMod11Weighting Value) {
    if (Value == FMod11Weighting) return;
    if (!FAutoCheckDigit || !UsesMod11()) {
        FMod11Weighting = Value;
        return;
    }
    Erase();
    FMod11Weighting = Value;
    FVerified = false;
    Changed(true);
}

int32_t TBarcode1D_MSI::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    const int32_t result = TBarcode1D::FindInvalidChar(BarcodeText, AutoCheckDigit);
    if (result != 0 || !AutoCheckDigit || !UsesMod11()) return result;
    if (Mod11(BarcodeText.Barcode) == u':') return int32_t(BarcodeText.Barcode.size()) + 1;
    return 0;
}

bool TBarcode1D_MSI::IsValidChar(const String& Barcode, int32_t Index, bool) {
    return IsDigitAt(Barcode, Index);
}

char16_t TBarcode1D_MSI::Mod11(const String& Digits) const {
    const std::span<const int32_t> weights = FMod11Weighting == mwNCR ? std::span<const int32_t>(kWeightsNCR)
                                                                      : std::span<const int32_t>(kWeightsIBM);
    int32_t sum = 0;
    size_t position = 0;
    for (auto it = Digits.rbegin(); it != Digits.rend(); ++it, ++position)
        sum += DigitValue(*it) * weights[position % weights.size()];
    // A value of 10 gives ':', which stays the check character of the text.
    return char16_t(u'0' + (11 - sum % 11) % 11);
}

String TBarcode1D_MSI::AddCheckDigit(const String& Barcode) {
    switch (FCheckMethod) {
    case cmMod10:
        return Barcode + Mod10(Barcode);
    case cmMod11:
        return Barcode + Mod11(Barcode);
    case cmMod1010: {
        const String once = Barcode + Mod10(Barcode);
        return once + Mod10(once);
    }
    case cmMod1110: {
        const String once = Barcode + Mod11(Barcode);
        return once + Mod10(once);
    }
    }
    return Barcode;
}

String TBarcode1D_MSI::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    FullEncoded = AutoCheckDigit ? AddCheckDigit(Barcode) : Barcode;
    String pattern(kStart);
    for (char16_t c : FullEncoded) {
        // Only digits have a pattern; the refused ':' never gets here through validation.
        if (c >= u'0' && c <= u'9') pattern += kDigits[c - u'0'];
    }
    pattern += kStop;
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_MSI);

} // namespace stavora
