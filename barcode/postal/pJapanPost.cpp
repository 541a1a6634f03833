/*
 * Encodes Japan Post customer barcodes. Digits and hyphens become one three-bar symbol each, and
 * letters a control symbol plus a digit. The bars are filled to twenty positions with filler
 * symbols and closed by a modulo-19 check symbol, between start and stop bars. CheckLength counts
 * positions the way Encode spends them, with a hyphen as the fourth character costing nothing.
 * SplitText inserts or removes that hyphen in the shown text and puts a space before the check
 * character in FullEncoded.
 */
#include "barcode/postal/pJapanPost.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// Symbol values 0..9 are the digits, 10 the hyphen, 11..18 the control symbols CC1..CC8;
// the check character of value c is kAlphabet[c].
constexpr std::u16string_view kAlphabet = u"0123456789-ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int32_t kHyphen = 10;
constexpr int32_t kCC1 = 11; // then a digit 0..9: A..J
constexpr int32_t kCC2 = 12; // K..T
constexpr int32_t kCC3 = 13; // U..Z (digits 0..5)
constexpr int32_t kFiller = 14;
constexpr int32_t kPositions = 20;
// Twenty three-bar positions, 60 bars, come before the check symbol.
constexpr size_t kDataBars = 3 * kPositions;

// Bar digits of each symbol value: 0 tracker, 1 descender, 2 ascender, 3 long bar.
constexpr std::array<std::string_view, 19> kSymbolBars = {
    "300", "330", "312", "132", "321", "303", "123", "231", "213", "033", // 0..9
    "030",                                                                // -
    "120", "102", "210", "012", "201", "021", "003", "333",               // CC1..CC8
};

// Pattern element per bar digit, in kSymbolBars' order: tracker, descender, ascender, long.
constexpr std::array<char16_t, 4> kBarCodes = {u'H', u'L', u'T', u'I'};

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

int32_t AlphabetIndex(char16_t c) {
    const auto pos = kAlphabet.find(c);
    return pos == std::u16string_view::npos ? -1 : int32_t(pos);
}

void AppendSymbol(std::string& Bars, int32_t Value) {
    // Value must lie in 0 to 18.
    Bars += kSymbolBars[size_t(Value)];
}

} // namespace

TBarcode1D_JapanPost::TBarcode1D_JapanPost(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_JapanPost::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {BooleanProperty<TBarcode1D_JapanPost>("SplitText", &TBarcode1D_JapanPost::SplitText,
                                               &TBarcode1D_JapanPost::SetSplitText),
         PublishBarcode(), PublishTextCSpacing()});
    return Table;
}

void TBarcode1D_JapanPost::SetSplitText(bool Value) {
    // Without a text nothing on show depends on it; FullEncoded follows at the next encoding.
    SetAndRedraw(FSplitText, Value, FDisplayText != dtNone);
}

void TBarcode1D_JapanPost::AssignTo(TComponent* Dest) const {
    if (auto* dest = dynamic_cast<TBarcode1D_JapanPost*>(Dest)) dest->FSplitText = FSplitText;
    TBarcode1D::AssignTo(Dest);
}

void TBarcode1D_JapanPost::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                      TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                      TPoint& RightBottom, int32_t*& PDx) {
    if (Step == dtsPrepare) {
        String& t = Parameters.Text;
        // Shorter texts are left as they are. The fourth character is the hyphen's place: with
        // SplitText "1000001" shows as "100-0001", and without it the hyphen is dropped.
        if (t.size() > 6) {
            if (FSplitText && t[3] != u'-')
                t.insert(3, 1, u'-');
            else if (!FSplitText && t[3] == u'-')
                t.erase(3, 1);
        }
    }
    TBarcode1D::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
}

bool TBarcode1D_JapanPost::CheckLength(const String& Barcode, bool) {
    if (Barcode.size() > size_t(kPositions)) return false;
    int32_t positions = 0;
    for (size_t i = 0; i < Barcode.size(); ++i) {
        const char16_t c = Barcode[i];
        // Digits and other hyphens take one position, letters two (control symbol and digit):
        // "100-0001A" takes 3 + 0 + 4 + 2 = 9.
        if (IsDigit(c))
            positions += 1;
        else if (c == u'-')
            positions += i == 3 ? 0 : 1; // the postal code's own hyphen is not encoded
        else
            positions += 2;
        if (positions > kPositions) return false;
    }
    return true;
}

bool TBarcode1D_JapanPost::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> found = CharAt(Barcode, Index);
    if (!found) return false;
    const char16_t c = *found;
    // Index is 1-based, and index 4 is the hyphen's place; with the hyphen, the code's seven
    // digits run through index 8.
    if (Index <= 3) return IsDigit(c);
    if (Index == 4) return IsDigit(c) || c == u'-';
    if (Index <= 7) return IsDigit(c);
    if (Index == 8 && Barcode[3] == u'-') return IsDigit(c);
    // Past the code, any digit, hyphen or upper-case letter is accepted.
    return AlphabetIndex(c) >= 0;
}

String TBarcode1D_JapanPost::Encode(const String& Barcode, bool, String& FullEncoded) {
    FullEncoded.clear();
    std::string bars;
    int32_t sum = 0;
    for (size_t i = 0; i < Barcode.size(); ++i) {
        const int32_t p = AlphabetIndex(Barcode[i]);
        if (p < 0) return u"";
        if (p <= kHyphen) {
            // The fourth-character hyphen adds neither bars nor check sum.
            if (p == kHyphen && i == 3) continue;
            AppendSymbol(bars, p);
            sum += p;
        } else {
            // A letter: its control symbol, then a digit.
            const int32_t group = (p - kHyphen - 1) / 10; // 0 A..J, 1 K..T, 2 U..Z
            const int32_t digit = (p - kHyphen - 1) % 10;
            AppendSymbol(bars, kCC1 + group);
            AppendSymbol(bars, digit);
            sum += kCC1 + group + digit;
        }
        // Too many positions give no symbol at all.
        if (bars.size() > kDataBars) return u"";
    }
    while (bars.size() < kDataBars) {
        AppendSymbol(bars, kFiller);
        sum += kFiller;
    }
    // Brings the sum to a multiple of 19: a sum of 100 leaves 5, so the check is 14, shown as 'D'.
    const int32_t check = (19 - sum % 19) % 19;
    AppendSymbol(bars, check);

    FullEncoded = Barcode;
    if (FSplitText) FullEncoded += u' ';
    FullEncoded += kAlphabet[size_t(check)];

    // The start bars are a long bar then a descender; the stop bars are a descender then a long
    // bar.
    bars = "31" + bars + "13";
    String pattern;
    pattern.reserve(bars.size() * 2);
    for (char bar : bars) {
        // A '0' gap goes between elements and none after the last.
        if (!pattern.empty()) pattern += u'0';
        pattern += kBarCodes[size_t(bar - '0')];
    }
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_JapanPost);

} // namespace stavora
