/*
 * Builds UPU S10 identifiers on Code 39. CheckLength requires exactly 13 characters, and
 * IsValidChar checks what each position may hold. AddCheckDigit overwrites the eleventh character
 * with a weighted modulo-11 digit computed from the eight serial digits. At the prepare step,
 * DoDrawText shows FullEncoded, optionally split into groups, rather than the entered text.
 */
#include "barcode/linear/pUPU.h"

#include <array>

namespace stavora {

namespace {

constexpr size_t IdentifierLength = 13;
constexpr size_t CheckDigitIndex = 10; // 0-based: the 11th character
constexpr std::array<int32_t, 8> SerialWeights = {8, 6, 4, 2, 3, 5, 9, 7};

bool IsDigit(char16_t Ch) {
    return Ch >= u'0' && Ch <= u'9';
}
bool IsCapital(char16_t Ch) {
    return Ch >= u'A' && Ch <= u'Z';
}

} // namespace

TBarcode1D_UPU::TBarcode1D_UPU(TComponent* AOwner) : TBarcode1D_Code39(AOwner) {}

const TPropertyTable& TBarcode1D_UPU::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D_Code39::ClassProperties(),
        {
            BooleanProperty("SplitText", &TBarcode1D_UPU::SplitText, &TBarcode1D_UPU::SetSplitText),
        });
    return Table;
}

void TBarcode1D_UPU::AssignTo(TComponent* Dest) const {
    if (auto* D = dynamic_cast<TBarcode1D_UPU*>(Dest)) D->FSplitText = FSplitText;
    TBarcode1D_Code39::AssignTo(Dest);
}

void TBarcode1D_UPU::SetSplitText(bool Value) {
    SetAndRedraw(FSplitText, Value, FDisplayText != dtNone);
}

void TBarcode1D_UPU::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                TPoint& RightBottom, int32_t*& PDx) {
    if (Settings.DisplayText != dtNone && Step == dtsPrepare) {
        // The identifier is always shown with its computed check digit.
        String text = Parameters.FullEncoded;
        // "RR123456785DE" becomes "RR 1234 5678 5DE"; a shorter text is shown unsplit.
        if (FSplitText && text.size() >= IdentifierLength)
            text = text.substr(0, 2) + u' ' + text.substr(2, 4) + u' ' + text.substr(6, 4) + u' ' +
                   text.substr(10);
        Parameters.Text = text;
    }
    TBarcode1D_Code39::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
}

bool TBarcode1D_UPU::CheckLength(const String& Barcode, bool /*AutoCheckDigit*/) {
    return Barcode.size() == IdentifierLength;
}

bool TBarcode1D_UPU::IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) {
    const std::optional<char16_t> found = CharAt(Barcode, Index);
    if (!found) return false;
    const char16_t ch = *found;
    // Index counts from 1 here: 1–2 are the service letters, 3–10 the serial digits, 11 the check
    // digit and 12–13 the country letters.
    if (Index <= 2) return IsDigit(ch) || IsCapital(ch);
    if (Index <= 10) return IsDigit(ch);
    // With AutoCheckDigit, '?' may hold the check position because AddCheckDigit overwrites it.
    if (Index == 11) return IsDigit(ch) || (AutoCheckDigit && ch == u'?');
    if (Index <= 13) return IsCapital(ch);
    return false;
}

String TBarcode1D_UPU::AddCheckDigit(const String& Barcode) {
    // A text of ten or fewer characters has no 11th character to replace and is returned
    // unchanged.
    if (Barcode.size() <= CheckDigitIndex) return Barcode;
    int32_t sum = 0;
    for (size_t i = 0; i < SerialWeights.size(); ++i) {
        const char16_t ch = Barcode[2 + i];
        // Non-digits among the serial characters add nothing to the sum.
        if (IsDigit(ch)) sum += (ch - u'0') * SerialWeights[i];
    }
    // Serial 47312482 gives 32+42+12+2+12+20+72+14 = 206, and 206 % 11 = 8, so C = 3. A C of 10
    // becomes '0', and 11 (a sum divisible by 11) becomes '5'.
    const int32_t C = 11 - sum % 11;
    const char16_t digit = C == 10 ? u'0' : C == 11 ? u'5' : char16_t(u'0' + C);
    String result = Barcode;
    result[CheckDigitIndex] = digit;
    return result;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_UPU);

} // namespace stavora
