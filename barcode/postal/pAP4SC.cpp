/*
 * Encodes Australia Post 4-state barcodes. The ten leading digits (FCC and DPID) become two bars
 * each, and customer information becomes digit or character bars. Trackers fill the rest of the
 * format's data area, and four Reed-Solomon check symbols follow, all between start and stop bars.
 * The fourstate helpers hold bars as '0' to '3' characters, pack bar triples into 6-bit symbols
 * for the check, and turn bars into pattern letters. FNumCustomerInfo drives both the length cap
 * and the alphabet, so changing it drops a cached validation; SplitText only regroups the shown
 * text.
 */
#include "barcode/postal/pAP4SC.h"

#include "barcode/core/pCheck.h"

#include <algorithm>
#include <array>

namespace stavora {

namespace {

// Two bars per digit, indexed by digit value: '9' gives "30".
constexpr std::array<std::u16string_view, 10> DigitTable = {
    u"00", u"01", u"02", u"10", u"11", u"12", u"20", u"21", u"22", u"30",
};

constexpr std::u16string_view CharacterAlphabet =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz #";

// One row per character of CharacterAlphabet, in its order.
constexpr std::array<std::u16string_view, 64> CharacterTable = {
    u"000", u"001", u"002", u"010", u"011", u"012", u"020", u"021", u"022",         // A-I
    u"100", u"101", u"102", u"110", u"111", u"112", u"120", u"121", u"122",         // J-R
    u"200", u"201", u"202", u"210", u"211", u"212", u"220", u"221",                 // S-Z
    u"222", u"300", u"301", u"302", u"310", u"311", u"312", u"320", u"321", u"322", // 0-9
    u"023", u"030", u"031", u"032", u"033", u"103", u"113", u"123", u"130",         // a-i
    u"131", u"132", u"133", u"203", u"213", u"223", u"230", u"231", u"232",         // j-r
    u"233", u"303", u"313", u"323", u"330", u"331", u"332", u"333",                 // s-z
    u"003", u"013",                                                                 // blank, #
};

constexpr int32_t CheckSymbolCount = 4;

bool IsDigit(char16_t Ch) {
    return Ch >= u'0' && Ch <= u'9';
}

struct TFormat {
    int32_t DataBars;      // bars between start and check symbols
    int32_t MaxCharacters; // longest text with customer characters
    int32_t MaxDigits;     // longest text with customer digits
};

// By the format control code; DataBars 0 for an unknown one.
TFormat FormatOf(const String& Barcode) {
    const String fcc = Barcode.substr(0, 2);
    // DataBars counts the FCC and DPID (ten digits, 20 bars) plus the customer area. 21 leaves one
    // bar; 36 leaves 16 (8 digits, or 5 characters and a tracker); 51 leaves 31 (15 digits, or 10
    // characters and a tracker).
    if (fcc == u"11" || fcc == u"45" || fcc == u"87" || fcc == u"92") return {21, 10, 10};
    if (fcc == u"59") return {36, 15, 18};
    if (fcc == u"62" || fcc == u"44") return {51, 20, 25};
    return {0, 0, 0};
}

using fourstate::Copy;

} // namespace

namespace fourstate {

// Pascal Copy: 1-based start, clipped to the text.
String Copy(const String& Text, int32_t Start, int32_t Count) {
    // A start below 1 eats into the count: Copy("abcdef", -1, 4) becomes start 1, count 2, giving
    // "ab".
    if (Start < 1) {
        Count += Start - 1;
        Start = 1;
    }
    if (Count <= 0 || Start > int32_t(Text.size())) return {};
    return Text.substr(size_t(Start - 1), size_t(Count));
}

std::u16string_view DigitBars(char16_t Ch) {
    return IsDigit(Ch) ? DigitTable[Ch - u'0'] : std::u16string_view();
}

std::u16string_view CharacterBars(char16_t Ch) {
    const auto pos = CharacterAlphabet.find(Ch);
    return pos == std::u16string_view::npos ? std::u16string_view() : CharacterTable[pos];
}

std::vector<uint8_t> CheckSymbols(const String& Bars, int32_t Count) {
    // The coder takes the lowest power first, so the symbols go in reversed.
    String reversed;
    // Only complete triples count: bars "123" give 16 + 8 + 3 = 27, which is placed before the
    // symbols already taken.
    for (size_t i = 0; i + 2 < Bars.size(); i += 3)
        reversed.insert(reversed.begin(),
                        char16_t(16 * (Bars[i] - u'0') + 4 * (Bars[i + 1] - u'0') + (Bars[i + 2] - u'0')));
    std::vector<uint16_t> check;
    std::vector<uint8_t> result;
    // If the coder fails, no check symbols are returned.
    if (!ReedSolomon64(check, reversed, Count)) return result;
    // Read backwards to restore highest power first, each symbol masked to six bits.
    for (auto it = check.rbegin(); it != check.rend(); ++it)
        result.push_back(uint8_t(*it & 63));
    return result;
}

String SymbolBars(uint8_t Symbol) {
    // Inverse of the triple packing: 27 is 01 10 11 in two-bit groups, which gives "123".
    return {char16_t(u'0' + ((Symbol >> 4) & 3)), char16_t(u'0' + ((Symbol >> 2) & 3)),
            char16_t(u'0' + (Symbol & 3))};
}

String BarsToPattern(const String& Bars) {
    static constexpr std::u16string_view Elements = u"ITLH"; // full, ascender, descender, tracker
    String pattern;
    for (char16_t bar : Bars) {
        // One '0' gap goes between elements and none after the last: bars "13" give "T0H".
        if (!pattern.empty()) pattern += u'0';
        pattern += Elements[size_t(bar - u'0') & 3];
    }
    return pattern;
}

String TwoDigits(uint8_t Symbol) {
    return {char16_t(u'0' + Symbol / 10 % 10), char16_t(u'0' + Symbol % 10)};
}

} // namespace fourstate

TBarcode1D_AP4SC::TBarcode1D_AP4SC(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_AP4SC::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {
            BooleanProperty("NumCustomerInfo", &TBarcode1D_AP4SC::NumCustomerInfo,
                            &TBarcode1D_AP4SC::SetNumCustomerInfo),
            BooleanProperty("SplitText", &TBarcode1D_AP4SC::SplitText, &TBarcode1D_AP4SC::SetSplitText),
            PublishBarcode(),
            PublishTextCSpacing(),
        });
    return Table;
}

void TBarcode1D_AP4SC::AssignTo(TComponent* Dest) const {
    if (auto* D = dynamic_cast<TBarcode1D_AP4SC*>(Dest)) {
        // The accepted texts depend on the table, in both directions (capacity and alphabet).
        if (D->FNumCustomerInfo != FNumCustomerInfo && !FBarcode.Barcode.empty()) D->FVerified = false;
        D->FNumCustomerInfo = FNumCustomerInfo;
        D->FSplitText = FSplitText;
    }
    TBarcode1D::AssignTo(Dest);
}

void TBarcode1D_AP4SC::SetNumCustomerInfo(bool Value) {
    if (Value == FNumCustomerInfo) return;
    Erase();
    FNumCustomerInfo = Value;
    // Switching to characters shortens the capacity, so a cached validation is stale too.
    if (!FBarcode.Barcode.empty()) FVerified = false;
    Changed(false);
}

void TBarcode1D_AP4SC::SetSplitText(bool Value) {
    // Redraws only when a text is shown, the one place this setting appears.
    SetAndRedraw(FSplitText, Value, FDisplayText != dtNone);
}

String TBarcode1D_AP4SC::SplitDisplayText(const String& t, TDisplayText DisplayText) {
    const int32_t n = int32_t(t.size());
    // FCC and DPID come first. An 18-character full text (ten digits and eight check digits)
    // splits as 2, 8, then four pairs from positions 11, 13, 15 and 17.
    String result = Copy(t, 1, 2) + u" " + Copy(t, 3, 8) + u" ";
    if (DisplayText == dtFullEncoded) {
        // The last eight characters are the four check symbols.
        if (n > 18) result += Copy(t, 11, n - 18) + u" ";
        result += Copy(t, n - 7, 2) + u" " + Copy(t, n - 5, 2) + u" " + Copy(t, n - 3, 2) + u" " +
                  Copy(t, n - 1, 2);
    } else if (n > 10) {
        result += Copy(t, 11, n - 10);
    }
    return result;
}

void TBarcode1D_AP4SC::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                  TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                  TPoint& RightBottom, int32_t*& PDx) {
    // Only the prepare step rewrites the text, before the base class handles it.
    if (Step == dtsPrepare && FSplitText)
        Parameters.Text = SplitDisplayText(Parameters.Text, Settings.DisplayText);
    TBarcode1D::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
}

bool TBarcode1D_AP4SC::CheckLength(const String& Barcode, bool /*AutoCheckDigit*/) {
    const int32_t length = int32_t(Barcode.size());
    if (length < 10) return false;
    const TFormat format = FormatOf(Barcode);
    // An unknown FCC has DataBars 0 and fails. The cap follows the customer mode, so FCC 59 takes
    // up to 18 characters with digits but 15 with characters.
    return format.DataBars > 0 && length <= (FNumCustomerInfo ? format.MaxDigits : format.MaxCharacters);
}

bool TBarcode1D_AP4SC::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    const std::optional<char16_t> found = CharAt(Barcode, Index);
    if (!found) return false;
    const char16_t ch = *found;
    // Index is 1-based: the first ten characters are always digits, and the rest are digits too in
    // numeric mode.
    if (Index <= 10 || FNumCustomerInfo) return IsDigit(ch);
    return !fourstate::CharacterBars(ch).empty();
}

String TBarcode1D_AP4SC::Encode(const String& Barcode, bool /*AutoCheckDigit*/, String& FullEncoded) {
    FullEncoded.clear();
    if (Barcode.size() < 10) return {};
    String bars;
    for (size_t i = 0; i < 10; ++i)
        bars += fourstate::DigitBars(Barcode[i]);

    const TFormat format = FormatOf(Barcode);
    // Customer information is read only for the 36- and 51-bar formats.
    if (format.DataBars <= 21) {
        // Unknown codes never pass validation; they are drawn as the shortest format.
        bars += u'3';
        FullEncoded = Barcode.substr(0, 10);
    } else {
        for (size_t i = 10; i < Barcode.size(); ++i)
            bars +=
                FNumCustomerInfo ? fourstate::DigitBars(Barcode[i]) : fourstate::CharacterBars(Barcode[i]);
        bars.append(31, u'3'); // trackers fill the unused customer area
        // 31 trackers fill the largest customer area, so this cut lands on the format's length:
        // FCC 59 with three characters has 20 + 9 + 31 = 60 bars, cut to 36.
        bars.resize(size_t(format.DataBars), u'3');
        FullEncoded = Barcode.substr(0, size_t(FNumCustomerInfo ? format.MaxDigits : format.MaxCharacters));
    }

    // Four symbols, each adding three bars and two decimal digits, so a full text ends with eight
    // check digits.
    for (uint8_t symbol : fourstate::CheckSymbols(bars, CheckSymbolCount)) {
        bars += fourstate::SymbolBars(symbol);
        FullEncoded += fourstate::TwoDigits(symbol);
    }
    // Start and stop are bars 1 and 3, an ascender then a tracker, with the gaps BarsToPattern
    // puts between them.
    return fourstate::BarsToPattern(u"13" + bars + u"13");
}

STAVORA_REGISTER_BARCODE(TBarcode1D_AP4SC);

} // namespace stavora
