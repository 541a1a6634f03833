/*
 * Builds the Canadian 4-state symbol. Encode reads the format character, and DataBars turns that
 * character and its fields into bar digits '0'..'3'. Check symbols from fourstate::CheckSymbols
 * are appended, along with their text unless it is hidden, then format Z adds its trailing number
 * and fourstate::BarsToPattern converts the whole. CheckLength and IsValidChar judge the text per
 * format, and both call EncodeField to find where a free field ends, so the position they expect
 * for the next field matches what Encode draws. At the prepare drawing step SplitDisplayText
 * regroups the shown text.
 */
#include "barcode/postal/pPostBar.h"

#include "barcode/postal/pAP4SC.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// Letters of the postal code, A to Z.
constexpr std::array<std::u16string_view, 26> PostalLetterTable = {
    u"002", u"010", u"011", u"012", u"020", u"021", u"022", u"001", u"101", // A-I
    u"102", u"110", u"111", u"000", u"120", u"121", u"122", u"200", u"201", // J-R
    u"202", u"210", u"211", u"212", u"220", u"221", u"222", u"100",         // S-Z
};

// Encode returns an empty pattern for any first character not listed here, and for empty text.
constexpr std::u16string_view Formats = u"12ABCSTUZ";
// Format Z gets ten check symbols, every other format four.
constexpr int32_t CheckSymbolCount = 4;
constexpr int32_t CheckSymbolCountZ = 10;

bool IsDigit(char16_t Ch) {
    return Ch >= u'0' && Ch <= u'9';
}
bool IsLetter(char16_t Ch) {
    return Ch >= u'A' && Ch <= u'Z';
}
bool IsAlphanumeric(char16_t Ch) {
    return Ch == u' ' || IsLetter(Ch) || IsDigit(Ch);
}

// The character at a 1-based position, 0 beyond the text.
char16_t At(const String& Text, int32_t Index) {
    // Returning 0 lets callers probe beyond the text without bounds checks; 0 fails IsDigit,
    // IsLetter and IsAlphanumeric alike.
    return Index >= 1 && Index <= int32_t(Text.size()) ? Text[size_t(Index - 1)] : char16_t(0);
}

using fourstate::Copy;

String AlphanumericBars(char16_t Ch) {
    // Any other character, including the 0 that At gives past the end, becomes the blank group
    // "003".
    return IsAlphanumeric(Ch) ? String(fourstate::CharacterBars(Ch)) : String(u"003");
}

// Letter, digit, letter, digit, letter, digit at positions 2 to 7.
String PostalCodeBars(const String& Text) {
    // Zero fillers of three bars for a letter and two for a digit stand in for a wrong or missing
    // character, so the width of each position does not depend on the input.
    String bars;
    for (int32_t i = 2; i <= 7; ++i) {
        const char16_t ch = At(Text, i);
        // Even positions 2, 4 and 6 hold letters, odd positions 3, 5 and 7 hold digits; for
        // example "K1A0B1" after the format character.
        if (i % 2 == 0)
            bars += IsLetter(ch) ? PostalLetterTable[size_t(ch - u'A')] : std::u16string_view(u"000");
        else
            bars += IsDigit(ch) ? fourstate::DigitBars(ch) : std::u16string_view(u"00");
    }
    return bars;
}

// Letters at 2, 4, 6 and digits at 3, 5, 7 (and at 8 to 10 for format Z).
bool IsPostalCodeChar(char16_t Ch, int32_t Index) {
    return Index % 2 == 0 ? IsLetter(Ch) : IsDigit(Ch);
}

// Two alphanumeric fields, the first ending at FirstEnd at the latest, the second starting
// at Next. Before Next separators may end the first field early; from Next on every character
// is encoded, so a second separator there would silently drop what follows it.
bool IsFieldChar(char16_t Ch, int32_t Index, int32_t Next, int32_t FirstEnd) {
    if (Index >= Next) return IsAlphanumeric(Ch);
    return Ch == u'-' || (Index <= FirstEnd && IsAlphanumeric(Ch));
}

} // namespace

TBarcode1D_PostBar::TBarcode1D_PostBar(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_PostBar::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {
            BooleanProperty("SplitText", &TBarcode1D_PostBar::SplitText, &TBarcode1D_PostBar::SetSplitText),
            BooleanProperty("HideCheckDigitsText", &TBarcode1D_PostBar::HideCheckDigitsText,
                            &TBarcode1D_PostBar::SetHideCheckDigitsText),
            PublishBarcode(),
            PublishTextCSpacing(),
        });
    return Table;
}

void TBarcode1D_PostBar::AssignTo(TComponent* Dest) const {
    // The two flags are copied only when Dest is also a PostBar; the base class assignment runs in
    // every case.
    if (auto* D = dynamic_cast<TBarcode1D_PostBar*>(Dest)) {
        D->FSplitText = FSplitText;
        D->FHideCheckDigitsText = FHideCheckDigitsText;
    }
    TBarcode1D::AssignTo(Dest);
}

void TBarcode1D_PostBar::SetSplitText(bool Value) {
    SetAndRedraw(FSplitText, Value, FDisplayText != dtNone);
}

void TBarcode1D_PostBar::SetHideCheckDigitsText(bool Value) {
    SetAndRedraw(FHideCheckDigitsText, Value, FDisplayText == dtFullEncoded);
}

String TBarcode1D_PostBar::EncodeField(const String& Text, int32_t Start, int32_t Count, int32_t& Next) {
    String bars;
    // Next tracks the last encoded position, and the loop below moves it on to where the following
    // field begins.
    Next = Start;
    bool ended = false;
    for (int32_t i = Start; i < Start + Count; ++i) {
        const char16_t ch = At(Text, i);
        // Once a separator is seen, ended stays set and every later position is blank even if it
        // holds letters; those letters belong to the following field. Example: "1123ABC-XY" with
        // Start 5 and Count 8 encodes A, B and C, then five blanks, and leaves Next at 9, the X.
        if (!ended && ch != 0 && IsAlphanumeric(ch)) {
            bars += fourstate::CharacterBars(ch);
            Next = i;
        } else {
            ended = ended || ch != 0;
            bars += u"003";
        }
    }
    // Skips separators after the last encoded character; when nothing alphanumeric follows, Next
    // ends past the text, at length + 1 or beyond.
    const int32_t length = int32_t(Text.size());
    do
        ++Next;
    while (Next <= length && !IsAlphanumeric(At(Text, Next)));
    return bars;
}

String TBarcode1D_PostBar::SplitDisplayText(const String& Text, TDisplayText DisplayText,
                                            bool HideCheckDigitsText) {
    // Check symbols are written as two digits each, so the last eight characters are the four
    // symbols; they are cut off here and appended after a space. Format Z instead keeps its ten
    // symbols as a field: 7 + 20 + 3 = 30 characters, hence the ranges 8..27 and 28..30.
    String t = Text, tail;
    const char16_t format = At(t, 1);
    const bool showsCheck = !HideCheckDigitsText && DisplayText == dtFullEncoded;
    if (showsCheck && format != u'Z') {
        const size_t keep = t.size() > 8 ? t.size() - 8 : 0;
        tail = u" " + t.substr(keep);
        t.resize(keep);
    }
    auto fields = [&](std::initializer_list<std::pair<int32_t, int32_t>> Ranges) {
        // Ranges are 1-based and inclusive, so "1123ABCDEFGH" under format 1 shows as "1 123
        // ABCDEFGH".
        String result(1, format);
        for (const auto& [From, To] : Ranges)
            result += u" " + Copy(t, From, To - From + 1);
        return result;
    };
    String result;
    switch (format) {
    case u'1':
        result = fields({{2, 4}, {5, 12}});
        break;
    case u'2':
        result = fields({{2, 4}, {5, 12}, {13, 22}});
        break;
    case u'A':
        result = fields({{2, 7}});
        break;
    case u'B':
        result = fields({{2, 7}, {8, 11}});
        break;
    case u'C':
        result = fields({{2, 7}, {8, 11}, {12, 22}});
        break;
    case u'S':
        result = fields({{2, 2}, {3, 21}});
        break;
    case u'T':
        result = fields({{2, 11}});
        break;
    case u'U':
        result = fields({{2, 6}});
        break;
    case u'Z':
        result = showsCheck ? fields({{2, 7}, {8, 27}, {28, 30}}) : fields({{2, 7}, {8, 10}});
        break;
    default:
        // An unknown format is shown exactly as given, check symbols included.
        return Text;
    }
    return result + tail;
}

void TBarcode1D_PostBar::DoDrawText(TCanvas* Canvas, TDrawTextStep Step, TBarcodeSettings& Settings,
                                    TBarcodeParameters& Parameters, bool& Continue, TPoint& LeftTop,
                                    TPoint& RightBottom, int32_t*& PDx) {
    // Only the prepare step rewrites the text, before the base class lays it out.
    if (Step == dtsPrepare && FSplitText && !Parameters.Text.empty())
        Parameters.Text = SplitDisplayText(Parameters.Text, Settings.DisplayText, FHideCheckDigitsText);
    TBarcode1D::DoDrawText(Canvas, Step, Settings, Parameters, Continue, LeftTop, RightBottom, PDx);
}

bool TBarcode1D_PostBar::CheckLength(const String& Barcode, bool /*AutoCheckDigit*/) {
    const int32_t length = int32_t(Barcode.size());
    int32_t next = 0;
    switch (At(Barcode, 1)) {
    case u'1':
        return length >= 4 && length <= 12;
    case u'2':
        if (length < 4 || length > 22) return false;
        // The second field starts wherever EncodeField finds the next alphanumeric character, and
        // it may hold at most 10; for example, length 20 with next 11 gives 20 - 11 + 1 = 10,
        // which is accepted.
        EncodeField(Barcode, 5, 8, next);
        return length - next + 1 <= 10;
    case u'A':
        return length == 7;
    case u'B':
        return length >= 7 && length <= 11;
    case u'C':
        if (length < 7 || length > 22) return false;
        EncodeField(Barcode, 8, 4, next);
        return length - next + 1 <= 11;
    case u'S':
        return length >= 2 && length <= 21;
    case u'T':
        return length >= 1 && length <= 11;
    case u'U':
        return length >= 1 && length <= 6;
    case u'Z':
        return length >= 7 && length <= 10;
    default:
        return false; // the empty text and unknown formats
    }
}

bool TBarcode1D_PostBar::IsValidChar(const String& Barcode, int32_t Index, bool /*AutoCheckDigit*/) {
    const char16_t ch = At(Barcode, Index);
    if (ch == 0) return false;
    if (Index == 1) return true;
    int32_t next = 0;
    // Barcode is non-empty here, because At returned a character for Index.
    switch (Barcode[0]) {
    case u'1':
        // Positions beyond a format's last field are accepted here and left to CheckLength to
        // reject.
        return Index <= 4 ? IsDigit(ch) : Index > 12 || IsAlphanumeric(ch);
    case u'2':
        if (Index <= 4) return IsDigit(ch);
        EncodeField(Barcode, 5, 8, next);
        return IsFieldChar(ch, Index, next, 12);
    case u'A':
    case u'B':
        if (Index <= 7) return IsPostalCodeChar(ch, Index);
        return Index > 11 || IsAlphanumeric(ch);
    case u'C':
        if (Index <= 7) return IsPostalCodeChar(ch, Index);
        EncodeField(Barcode, 8, 4, next);
        return IsFieldChar(ch, Index, next, 11);
    case u'S':
        return Index > 21 || IsAlphanumeric(ch);
    case u'T':
        return Index > 11 || IsAlphanumeric(ch);
    case u'U':
        return Index > 6 || IsAlphanumeric(ch);
    case u'Z':
        // Format Z: the postal code at 2 to 7, then the digits of its number at 8 to 10.
        return Index > 10 || (Index <= 7 ? IsPostalCodeChar(ch, Index) : IsDigit(ch));
    default:
        return true;
    }
}

namespace {

// The bars of the format character and the data fields, check symbols not yet added.
// Format Z keeps only its first seven characters in FullEncoded.
String DataBars(char16_t Format, const String& Barcode, String& FullEncoded) {
    String bars = AlphanumericBars(Format);
    int32_t next = 0;
    switch (Format) {
    case u'1':
    case u'2':
        // A non-digit becomes "00", so the prefix always has the same width.
        for (int32_t i = 2; i <= 4; ++i)
            bars +=
                IsDigit(At(Barcode, i)) ? fourstate::DigitBars(At(Barcode, i)) : std::u16string_view(u"00");
        bars += TBarcode1D_PostBar::EncodeField(Barcode, 5, 8, next);
        // The second field starts at the next alphanumeric character after the first field, not at
        // a fixed position, the same way CheckLength and IsValidChar locate it.
        if (Format == u'2') bars += TBarcode1D_PostBar::EncodeField(Barcode, next, 10, next);
        break;
    case u'A':
        bars += PostalCodeBars(Barcode);
        break;
    case u'B':
        // Format B closes with one extra blank group after its four-position field.
        bars += PostalCodeBars(Barcode) + TBarcode1D_PostBar::EncodeField(Barcode, 8, 4, next) + u"003";
        break;
    case u'C':
        bars += PostalCodeBars(Barcode) + TBarcode1D_PostBar::EncodeField(Barcode, 8, 4, next);
        bars += TBarcode1D_PostBar::EncodeField(Barcode, next, 11, next);
        break;
    case u'S':
        bars += AlphanumericBars(At(Barcode, 2)) + TBarcode1D_PostBar::EncodeField(Barcode, 3, 19, next);
        break;
    case u'T':
        bars += TBarcode1D_PostBar::EncodeField(Barcode, 2, 10, next);
        break;
    case u'U':
        bars += TBarcode1D_PostBar::EncodeField(Barcode, 2, 5, next);
        break;
    case u'Z':
        bars += PostalCodeBars(Barcode);
        // The number leaves the text here and comes back as three digits after the check symbols,
        // through AppendFormatZNumber.
        FullEncoded = Barcode.substr(0, 7);
        break;
    }
    return bars;
}

// Format Z's 8-bit number after the check symbols, as four bars and three digits of text;
// anything but digits counts as 0.
void AppendFormatZNumber(const String& Barcode, String& Bars, String& FullEncoded) {
    // Example: "300" gives 300 % 256 = 44, drawn as 2-bit groups 0, 2, 3, 0 with the text "044";
    // "1a2" gives 0.
    const String digits = Copy(Barcode, 8, 3);
    int32_t value = 0;
    for (char16_t ch : digits) {
        if (!IsDigit(ch)) {
            value = 0;
            break;
        }
        value = value * 10 + (ch - u'0');
    }
    value %= 256;
    for (int32_t shift = 6; shift >= 0; shift -= 2)
        Bars += char16_t(u'0' + ((value >> shift) & 3));
    FullEncoded +=
        {char16_t(u'0' + value / 100), char16_t(u'0' + value / 10 % 10), char16_t(u'0' + value % 10)};
}

} // namespace

String TBarcode1D_PostBar::Encode(const String& Barcode, bool /*AutoCheckDigit*/, String& FullEncoded) {
    // FullEncoded starts as the text, so the caller gets it back even when the format is rejected.
    FullEncoded = Barcode;
    const char16_t format = At(Barcode, 1);
    if (format == 0 || Formats.find(format) == std::u16string_view::npos) return {};

    String bars = DataBars(format, Barcode, FullEncoded);
    for (uint8_t symbol :
         fourstate::CheckSymbols(bars, format == u'Z' ? CheckSymbolCountZ : CheckSymbolCount)) {
        bars += fourstate::SymbolBars(symbol);
        if (!FHideCheckDigitsText) FullEncoded += fourstate::TwoDigits(symbol);
    }
    // The format Z number follows the check symbols, so they do not cover it.
    if (format == u'Z') AppendFormatZNumber(Barcode, bars, FullEncoded);
    // The same "13" group opens and closes every symbol before the bar digits become the drawn
    // pattern.
    return fourstate::BarsToPattern(u"13" + bars + u"13");
}

STAVORA_REGISTER_BARCODE(TBarcode1D_PostBar);

} // namespace stavora
