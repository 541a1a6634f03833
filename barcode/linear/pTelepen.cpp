/*
 * Encodes Telepen symbols. Encode optionally wraps the text in ESC or SI…SO and feeds it to a
 * TTelepenWriter one character at a time. The writer tracks the current mode, packs digits into
 * pairs in numeric mode, and sums every value it writes; Encode then adds a modulo-127 check and
 * the start and stop guards. EncodeChar turns each 7-bit value and its parity bit into element
 * widths. FindInvalidChar replays the writer's single DLE switch, so validation and encoding agree
 * on which characters each mode takes.
 */
#include "barcode/linear/pTelepen.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace stavora {

namespace {

constexpr char16_t kSO = 14;
constexpr char16_t kSI = 15;
constexpr char16_t kDLE = 16;
constexpr char16_t kESC = 27;
constexpr char16_t kDEL = 127;

// Values of a digit pair and of a lone digit in numeric mode.
constexpr int32_t kPairBase = 27;
// Pairs take values 27..126 ("00" is 27, "99" is 126) and a lone digit takes 17..26, so every
// value fits the seven bits EncodeChar writes.
constexpr int32_t kLoneDigitBase = 17;

struct TTelepenGuardPatterns {
    std::u16string_view Start;
    std::u16string_view Stop;
};

// By TTelepenGuards; tgAuto uses the ASCII row unless Mode is numeric. The stops are
// characters without their final narrow space.
constexpr TTelepenGuardPatterns kGuardsNumeric = {u"505050506051", u"60515050505"};
// Indexed by the TTelepenGuards value, so the rows must stay in the enum's order.
constexpr std::array<TTelepenGuardPatterns, 4> kGuards = {{
    {u"505050505061", u"61505050505"}, // tgAuto: '_' and 'z'
    {u"505050505061", u"61505050505"}, // tgASCII: '_' and 'z'
    {u"505051515050", u"50515051505"}, // tgCustom: '[' and ']'
    {u"505050505061", u""},            // tgNoStop
}};

bool IsDigit(char16_t Char) {
    return Char >= u'0' && Char <= u'9';
}

// Control codes that numeric mode accepts in the text.
bool IsNumericControl(char16_t Char) {
    // Covers NUL through DLE, SO and SI included, and DEL.
    return Char <= kDLE || Char == kDEL;
}

// Walks a text in the current mode, collecting the pattern, the shown text and the sum.
class TTelepenWriter {
public:
    TTelepenWriter(TBarcode1D_Telepen& Symbol, TTelepenMode Mode, TTelepenOddEncode OddEncode)
        : FSymbol(Symbol), FMode(Mode), FOddEncode(OddEncode) {}

    // In full ASCII a DLE is an ordinary character; in ASCII mode it is written first, then
    // switches to numeric; numeric mode only buffers digits until a non-digit or the final flush.
    void Write(char16_t Char) {
        switch (FMode) {
        case tmFullASCII:
            Put(Char, String(1, Char));
            break;
        case tmASCII:
            Put(Char, String(1, Char));
            if (Char == kDLE) SwitchTo(tmNumeric);
            break;
        case tmNumeric:
            if (IsDigit(Char)) {
                FDigits += Char;
                break;
            }
            // Pending digits are written before the control character so that no pair spans it.
            FlushDigits();
            // ESC only comes from ExtraChar; other characters were refused by validation.
            if (IsNumericControl(Char) || Char == kESC) {
                Put(Char, String(1, Char));
                if (Char == kDLE) SwitchTo(tmASCII);
            }
            break;
        }
    }

    void FlushDigits() {
        // With toeUseZero, "123" becomes "0123", giving pairs 01 and 23 (values 28 and 50).
        if (FOddEncode == toeUseZero && FDigits.size() % 2 == 1) FDigits.insert(FDigits.begin(), u'0');
        size_t i = 0;
        for (; i + 1 < FDigits.size(); i += 2)
            Put(kPairBase + 10 * (FDigits[i] - u'0') + (FDigits[i + 1] - u'0'), FDigits.substr(i, 2));
        // With toeUseNULL, "123" gives the pair "12" (value 39) and the lone '3' as 17+3 = 20.
        if (i < FDigits.size()) {
            const char16_t digit = FDigits[i];
            // Only possible while no DLE has switched modes yet. FSwitched is then set, so a later
            // DLE in the text stays an ordinary character.
            if (FOddEncode == toeToASCII && !FSwitched) {
                // Leave numeric mode through DLE and write the digit as a character.
                Put(kDLE, String(1, kDLE));
                Put(digit, String(1, digit));
                FSwitched = true;
                FMode = tmASCII;
            } else {
                Put(kLoneDigitBase + (digit - u'0'), String(1, digit));
            }
        }
        FDigits.clear();
    }

    // The raw value, not the element pattern, goes into the sum that the check is computed from.
    void Put(int32_t Value, const String& Shown) {
        FPattern += FSymbol.EncodeChar(uint8_t(Value));
        FFullEncoded += Shown;
        FSum += Value;
    }

    const String& Pattern() const { return FPattern; }
    const String& FullEncoded() const { return FFullEncoded; }
    int32_t Sum() const { return FSum; }

private:
    // Only the first DLE of a text changes the mode.
    void SwitchTo(TTelepenMode Mode) {
        if (FSwitched) return;
        FSwitched = true;
        FMode = Mode;
        FDigits.clear();
    }

    TBarcode1D_Telepen& FSymbol;
    TTelepenMode FMode;
    TTelepenOddEncode FOddEncode;
    bool FSwitched = false;
    String FDigits;
    String FPattern;
    String FFullEncoded;
    int32_t FSum = 0;
};

} // namespace

TBarcode1D_Telepen::TBarcode1D_Telepen(TComponent* AOwner) : TBarcode1D(AOwner) {
    // Wide elements three modules wide make every character 16 modules.
    FRatio = 3.0;
}

const TPropertyTable& TBarcode1D_Telepen::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {
            PublishBarcode(),
            PublishRatio(),
            PublishAutoCheckDigit(),
            PublishTextCSpacing(),
            PublishTextHSpacing(),
            EnumProperty("Mode", {"tmFullASCII", "tmASCII", "tmNumeric"}, &TBarcode1D_Telepen::Mode,
                         &TBarcode1D_Telepen::SetMode),
            EnumProperty("Guards", {"tgAuto", "tgASCII", "tgCustom", "tgNoStop"}, &TBarcode1D_Telepen::Guards,
                         &TBarcode1D_Telepen::SetGuards),
            EnumProperty("ExtraChar", {"tecNone", "tecESC", "tecSISO"}, &TBarcode1D_Telepen::ExtraChar,
                         &TBarcode1D_Telepen::SetExtraChar),
            EnumProperty("OddEncode", {"toeUseNULL", "toeToASCII", "toeUseZero"},
                         &TBarcode1D_Telepen::OddEncode, &TBarcode1D_Telepen::SetOddEncode),
        });
    return Table;
}

void TBarcode1D_Telepen::AssignTo(TComponent* Dest) const {
    if (auto* dest = dynamic_cast<TBarcode1D_Telepen*>(Dest)) {
        // The mode decides which characters are valid: a verdict under another mode is stale.
        if (dest->FMode != FMode) dest->FVerified = false;
        dest->FMode = FMode;
        dest->FGuards = FGuards;
        dest->FOddEncode = FOddEncode;
        // Unlike the three fields above, ExtraChar goes through its setter, so SetAndAnnounce runs
        // for it.
        dest->SetExtraChar(FExtraChar);
    }
    TBarcode1D::AssignTo(Dest);
}

void TBarcode1D_Telepen::SetMode(TTelepenMode Value) {
    if (Value == FMode) return;
    Erase();
    FMode = Value;
    // The stored string, not Barcode: bytes set through Data are validated by mode too.
    if (!FBarcode.Barcode.empty()) FVerified = false;
    Changed(false);
}

void TBarcode1D_Telepen::SetGuards(TTelepenGuards Value) {
    SetAndRedraw(FGuards, Value);
}

void TBarcode1D_Telepen::SetExtraChar(TTelepenExtraChar Value) {
    SetAndAnnounce(FExtraChar, Value);
}

void TBarcode1D_Telepen::SetOddEncode(TTelepenOddEncode Value) {
    SetAndAnnounce(FOddEncode, Value);
}

// Returns the 1-based position of the first refused character, or 0 when all are valid. Outside
// numeric mode, any code below 128 is accepted.
int32_t TBarcode1D_Telepen::FindInvalidChar(const TBarcodeText& BarcodeText, bool) {
    const String& text = BarcodeText.Barcode;
    TTelepenMode mode = FMode;
    bool switched = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool valid = mode == tmNumeric ? IsDigit(c) || IsNumericControl(c) : c < 128;
        if (!valid) return int32_t(i) + 1;
        // Mirrors TTelepenWriter::SwitchTo: only the first DLE flips the mode, and never in full
        // ASCII.
        if (c == kDLE && !switched && mode != tmFullASCII) {
            switched = true;
            mode = mode == tmASCII ? tmNumeric : tmASCII;
        }
    }
    return 0;
}

String TBarcode1D_Telepen::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    String text = Barcode;
    // These characters are added after validation, which is why Write lets ESC through in numeric
    // mode.
    if (FExtraChar == tecESC) text.insert(text.begin(), kESC);
    if (FExtraChar == tecSISO) text = kSI + text + kSO;

    TTelepenWriter writer(*this, FMode, FOddEncode);
    for (char16_t c : text)
        writer.Write(c);
    // Writes digits still buffered at the end of the text.
    writer.FlushDigits();
    if (AutoCheckDigit) {
        // The check makes the total sum a multiple of 127. A sum of 300 leaves 46, so the check is
        // 81 (381 = 3·127). The outer % 127 turns a sum that is already a multiple into 0 rather
        // than 127.
        const int32_t check = (127 - writer.Sum() % 127) % 127;
        writer.Put(check, String(1, char16_t(check)));
    }
    FullEncoded = writer.FullEncoded();

    const TTelepenGuardPatterns& guards =
        FGuards == tgAuto && FMode == tmNumeric ? kGuardsNumeric : kGuards[FGuards];
    return String(guards.Start) + writer.Pattern() + String(guards.Stop);
}

// Bits are read from least significant up. Value 1 gives the bits 1,0,0,0,0,0,0 and parity 1,
// which parse as 1 | 00 | 00 | 00 | 1 into "5060606050"; value 0 gives four "00" groups,
// "60606060".
String TBarcode1D_Telepen::EncodeChar(uint8_t Value) {
    std::array<bool, 8> bits{};
    int32_t ones = 0;
    for (int32_t i = 0; i < 7; ++i) {
        bits[i] = (Value >> i) & 1;
        ones += bits[i];
    }
    bits[7] = ones % 2 == 1; // even parity

    String pattern;
    bool flag = false;
    size_t i = 0;
    auto next = [&](std::initializer_list<bool> Expected) {
        // Keeps a group from matching past the parity bit at index 7.
        if (i + Expected.size() > bits.size()) return false;
        size_t k = i;
        for (bool b : Expected)
            if (bits[k++] != b) return false;
        return true;
    };
    while (i < bits.size()) {
        if (next({false, true, false})) {
            pattern += u"61";
            i += 3;
            flag = false;
        } else if (next({false, false})) {
            pattern += u"60";
            i += 2;
            flag = false;
        } else if (next({false, true})) {
            pattern += u"51";
            i += 2;
            flag = true;
        } else if (next({true, false}) && flag) {
            pattern += u"51";
            i += 2;
            flag = false;
        } else {
            // A 1 bit alone (also the 1 of "10" while the flag is off).
            pattern += u"50";
            i += 1;
        }
    }
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Telepen);

} // namespace stavora
