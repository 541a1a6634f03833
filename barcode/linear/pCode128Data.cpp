// The Code 128 data encoder: escapes and function characters, the code-set choice and the
// symbol values with their check character.
#include "barcode/linear/pCode128.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace stavora {

namespace {

// Module counts of the symbol values 0..106, bar first, eleven modules each (Stop: the
// thirteen-module stop pattern less its termination bar).
constexpr std::array<std::string_view, 107> kWidths = {
    "212222", // 0
    "222122", // 1
    "222221", // 2
    "121223", // 3
    "121322", // 4
    "131222", // 5
    "122213", // 6
    "122312", // 7
    "132212", // 8
    "221213", // 9
    "221312", // 10
    "231212", // 11
    "112232", // 12
    "122132", // 13
    "122231", // 14
    "113222", // 15
    "123122", // 16
    "123221", // 17
    "223211", // 18
    "221132", // 19
    "221231", // 20
    "213212", // 21
    "223112", // 22
    "312131", // 23
    "311222", // 24
    "321122", // 25
    "321221", // 26
    "312212", // 27
    "322112", // 28
    "322211", // 29
    "212123", // 30
    "212321", // 31
    "232121", // 32
    "111323", // 33
    "131123", // 34
    "131321", // 35
    "112313", // 36
    "132113", // 37
    "132311", // 38
    "211313", // 39
    "231113", // 40
    "231311", // 41
    "112133", // 42
    "112331", // 43
    "132131", // 44
    "113123", // 45
    "113321", // 46
    "133121", // 47
    "313121", // 48
    "211331", // 49
    "231131", // 50
    "213113", // 51
    "213311", // 52
    "213131", // 53
    "311123", // 54
    "311321", // 55
    "331121", // 56
    "312113", // 57
    "312311", // 58
    "332111", // 59
    "314111", // 60
    "221411", // 61
    "431111", // 62
    "111224", // 63
    "111422", // 64
    "121124", // 65
    "121421", // 66
    "141122", // 67
    "141221", // 68
    "112214", // 69
    "112412", // 70
    "122114", // 71
    "122411", // 72
    "142112", // 73
    "142211", // 74
    "241211", // 75
    "221114", // 76
    "413111", // 77
    "241112", // 78
    "134111", // 79
    "111242", // 80
    "121142", // 81
    "121241", // 82
    "114212", // 83
    "124112", // 84
    "124211", // 85
    "411212", // 86
    "421112", // 87
    "421211", // 88
    "212141", // 89
    "214121", // 90
    "412121", // 91
    "111143", // 92
    "111341", // 93
    "131141", // 94
    "114113", // 95
    "114311", // 96 FNC3
    "411113", // 97 FNC2
    "411311", // 98 Shift
    "113141", // 99 Code C
    "114131", // 100 Code B / FNC4 (B)
    "311141", // 101 Code A / FNC4 (A)
    "411131", // 102 FNC1
    "211412", // 103 Start A
    "211214", // 104 Start B
    "211232", // 105 Start C
    "233111", // 106 Stop
};

// Function and change characters (values valid in code sets A and B unless noted).
constexpr int32_t kFnc3 = 96;
constexpr int32_t kFnc2 = 97;
constexpr int32_t kShift = 98;
constexpr int32_t kCodeC = 99;
constexpr int32_t kCodeB = 100; // also FNC4 in code set B
constexpr int32_t kCodeA = 101; // also FNC4 in code set A
constexpr int32_t kFnc1 = 102;  // every code set
constexpr int32_t kBackslash = '\\' - 32;

// ---- Preprocessing ----

// One element of the preprocessed data: a 7-bit character, or an escape sequence named by its
// letter ('1'..'4', 'a', 'b', 'c', 's', '\\', and 'F' for an FNC4 inserted automatically).
struct TToken {
    uint8_t Code = 0;
    bool Escape = false;
    int32_t Position = 0; // position in Data reported for a failure at this element
};
using TTokens = std::vector<TToken>;

// What starts at one position of the raw data.
struct TUnit {
    enum TKind : uint8_t { ukByte, ukEscape, ukLoneBackslash } Kind = ukByte;
    uint8_t Value = 0;  // the byte, or the escape letter
    int32_t Length = 1; // bytes taken from Data
};

bool IsExtended(uint8_t Byte) {
    return Byte >= 128;
}
bool IsDigit(uint8_t Code) {
    return Code >= '0' && Code <= '9';
}

class TPreprocessor {
public:
    TPreprocessor(const AnsiString& Data, TCode128EncodeMode Mode) : FData(Data), FMode(Mode) {}

    // 0 on success, else the failing position.
    int32_t Run(TTokens& Out) {
        FOut.clear();
        size_t i = 0;
        while (i < FData.size()) {
            const TUnit u = UnitAt(i);
            if (u.Kind == TUnit::ukLoneBackslash) return Position(i, u);
            if (u.Kind == TUnit::ukEscape) {
                if (!CopyEscape(i, u)) return Position(i, u);
                i += 2;
                continue;
            }
            const bool fits = IsExtended(u.Value) == FLatched;
            if (FUserFnc4) {
                // A user FNC4 must be followed by a byte that needs it.
                if (fits) return Position(i, u);
                AppendChar(u.Value, Position(i, u));
                FUserFnc4 = false;
                i += u.Length;
            } else if (fits) {
                AppendChar(u.Value, Position(i, u));
                i += u.Length;
            } else if (FMode == cemManual) {
                return Position(i, u);
            } else {
                const int32_t run = RunLength(i);
                const int32_t count = run < 0 ? -run : run;
                bool latch;
                if (run >= 4 || run <= -3)
                    latch = true;
                else if (run == 2 || run == 3)
                    latch = LatchAfterShortRun(i);
                else
                    latch = false;
                int32_t error = 0;
                i = AppendRun(i, count, latch, error);
                if (error) return error;
            }
        }
        Out = std::move(FOut);
        return 0;
    }

private:
    TUnit UnitAt(size_t i) const {
        const uint8_t b = uint8_t(FData[i]);
        if (b != '\\') return {TUnit::ukByte, b, 1};
        if (i + 1 >= FData.size()) return {TUnit::ukLoneBackslash, b, 1};
        const uint8_t x = uint8_t(FData[i + 1]);
        if (x == '\\') return {TUnit::ukByte, x, 2}; // a data backslash
        return {TUnit::ukEscape, x, 2};
    }

    // An escape is reported at its letter, a lone backslash at itself.
    static int32_t Position(size_t i, const TUnit& u) { return int32_t(i) + u.Length; }

    bool CopyEscape(size_t i, const TUnit& u) {
        const int32_t pos = Position(i, u);
        switch (u.Value) {
        case '1':
        case '2':
        case '3':
            FOut.push_back({u.Value, true, pos});
            FUserFnc4 = false;
            return true;
        case '4':
            FOut.push_back({u.Value, true, pos});
            // Two user FNC4s in a row latch the upper half.
            if (FUserFnc4) FLatched = !FLatched;
            FUserFnc4 = !FUserFnc4;
            return true;
        case 'a':
        case 'b':
        case 'c':
        case 's':
            FOut.push_back({u.Value, true, pos});
            return true;
        default:
            return false;
        }
    }

    void AppendChar(uint8_t Byte, int32_t Pos) {
        const uint8_t c = Byte & 0x7F;
        FOut.push_back({c, c == '\\', Pos});
    }

    // Inserted FNC4s go in front of a Shift just written, so that a shifted character
    // reads FNC4, Shift, character.
    void AppendFnc4(int32_t Count, int32_t Pos) {
        auto at = FOut.end();
        if (!FOut.empty() && FOut.back().Escape && FOut.back().Code == 's') --at;
        FOut.insert(at, size_t(Count), TToken{'F', true, Pos});
    }

    // Walks the units from Start up to the end of the data, a lone backslash or a "\4"
    // (none of which it visits). Every other escape goes to OnEscape, every byte to OnByte,
    // each called with the unit's offset; either stops the walk before that unit by
    // returning false. Returns the offset where the walk stopped.
    template <class EscapeVisitor, class ByteVisitor>
    size_t WalkUnits(size_t Start, EscapeVisitor&& OnEscape, ByteVisitor&& OnByte) const {
        size_t j = Start;
        while (j < FData.size()) {
            const TUnit u = UnitAt(j);
            if (u.Kind == TUnit::ukLoneBackslash || (u.Kind == TUnit::ukEscape && u.Value == '4')) break;
            const bool goOn = u.Kind == TUnit::ukEscape ? OnEscape(j, u) : OnByte(j, u);
            if (!goOn) break;
            j += u.Length;
        }
        return j;
    }
    static bool SkipEscape(size_t, const TUnit&) { return true; }

    // Bytes of the kind of the byte at Start, escapes skipped: positive when a byte of the other
    // kind ends the count, negative when the data, a "\4" or a lone backslash ends it.
    int32_t RunLength(size_t Start) const {
        const bool extended = IsExtended(UnitAt(Start).Value);
        int32_t count = 0;
        bool otherKindEnds = false;
        WalkUnits(Start, SkipEscape, [&](size_t, const TUnit& u) {
            otherKindEnds = IsExtended(u.Value) != extended;
            if (!otherKindEnds) ++count;
            return !otherKindEnds;
        });
        return otherKindEnds ? count : -count;
    }

    // A run of two or three followed by more data: latch when the rest alternates between
    // the two kinds up to the end, or when the character after the alternation needs it too.
    bool LatchAfterShortRun(size_t Start) const {
        std::vector<bool> kinds; // extended or not, per character up to the end
        WalkUnits(Start, SkipEscape, [&](size_t, const TUnit& u) {
            kinds.push_back(IsExtended(u.Value));
            return true;
        });
        size_t k = 2;
        while (k + 1 < kinds.size() && kinds[k] != kinds[k + 1])
            k += 2;
        if (k >= kinds.size()) return true;
        const bool fitsNow = kinds[k] == FLatched;
        return !fitsNow;
    }

    size_t AppendRun(size_t Start, int32_t Count, bool Latch, int32_t& Error) {
        int32_t copied = 0;
        const size_t end = WalkUnits(
            Start,
            [&](size_t j, const TUnit& u) {
                if (copied >= Count) return false;
                if (CopyEscape(j, u)) return true;
                Error = Position(j, u);
                return false;
            },
            [&](size_t j, const TUnit& u) {
                if (copied >= Count) return false;
                const int32_t pos = Position(j, u);
                if (Latch && copied == 0) AppendFnc4(2, pos); // latch before the first character
                if (!Latch) AppendFnc4(1, pos);               // shift every character
                AppendChar(u.Value, pos);
                ++copied;
                return true;
            });
        if (Latch) FLatched = !FLatched;
        return end;
    }

    const AnsiString& FData;
    const TCode128EncodeMode FMode;
    TTokens FOut;
    bool FLatched = false;  // FNC4 latched: plain bytes are the extended ones
    bool FUserFnc4 = false; // a user "\4" waits for its character
};

// ---- Code-set choice ----

struct TDigitRun {
    int32_t FirstRun = 0; // digits before the first FNC1
    int32_t Digits = 0;   // digits that can go into code set C, even
};

TDigitRun DigitRunAt(const TTokens& P, size_t i) {
    int32_t count = 0;
    int32_t firstRun = -1;
    for (; i < P.size(); ++i) {
        const TToken& t = P[i];
        if (!t.Escape && IsDigit(t.Code)) {
            ++count;
            continue;
        }
        if (t.Escape && t.Code == 'c') continue;
        if (t.Escape && t.Code == '1') {
            // An FNC1 can only stand between complete digit pairs; a second one ends the run.
            const bool first = firstRun < 0;
            if (first) firstRun = count;
            if (count % 2) --count;
            if (first) continue;
            break;
        }
        break;
    }
    TDigitRun run;
    run.FirstRun = firstRun < 0 ? count : firstRun;
    run.Digits = count - count % 2;
    return run;
}

// Counts the characters that favour code set B (Lower) or code set A (control characters)
// from position i, up to where the other set would be needed or a long digit run begins.
int32_t CountRun(const TTokens& P, size_t i, bool Lower) {
    int32_t count = 0;
    bool shifted = false;
    for (; i < P.size(); ++i) {
        const TToken& t = P[i];
        if (t.Escape) {
            shifted = t.Code == 's';
            continue;
        }
        const uint8_t c = t.Code;
        if (IsDigit(c) && DigitRunAt(P, i).Digits >= 4) break;
        const bool own = Lower ? c >= 96 : c < 32;
        const bool other = Lower ? c < 32 : c >= 96;
        if (own) {
            if (shifted) break;
            ++count;
        } else if (other) {
            if (!shifted) break;
            ++count;
            shifted = false;
        }
    }
    return count;
}

TCode128SubSet ChooseSubSet(const TTokens& P, size_t i, bool AllowTwoDigits) {
    const TDigitRun digits = DigitRunAt(P, i);
    if (digits.FirstRun % 2 == 0 && (digits.Digits >= 4 || (digits.Digits >= 2 && AllowTwoDigits)))
        return cssSubSetC;
    const int32_t lower = CountRun(P, i, true);
    const int32_t control = CountRun(P, i, false);
    if (lower >= 2) return cssSubSetB;
    if (control >= 2) return cssSubSetA;
    return lower < control ? cssSubSetA : cssSubSetB;
}

// ---- Symbol values ----

int32_t ValueA(uint8_t c) {
    return c < 32 ? c + 64 : c - 32;
}
int32_t ValueB(uint8_t c) {
    return c - 32;
}

class TValueEncoder {
public:
    TValueEncoder(const TTokens& P, TCode128EncodeMode Mode) : FP(P), FManual(Mode == cemManual) {}

    TCode128Encoding Run(TCode128SubSet InitialSubSet) {
        TCode128Encoding result;
        size_t i = 0;
        if (InitialSubSet != cssSubAuto) {
            FSet = InitialSubSet;
        } else if (!FP.empty() && FP[0].Escape &&
                   (FP[0].Code == 'a' || FP[0].Code == 'b' || FP[0].Code == 'c')) {
            FSet = TCode128SubSet(cssSubSetA + (FP[0].Code - 'a'));
            FExplicit = true;
            i = 1;
        } else {
            FSet = ChooseSubSet(FP, 0, true);
        }
        result.StartSet = FSet;
        while (i < FP.size() && !FError)
            i = FP[i].Escape ? EscapeAt(i) : CharacterAt(i);
        result.Values = std::move(FValues);
        result.EndSet = FSet;
        result.ErrorPosition = FError;
        return result;
    }

private:
    void Emit(int32_t Value) { FValues += char16_t(Value); }
    size_t Fail(int32_t Position, size_t i) {
        FError = Position;
        return i;
    }
    void Switch(TCode128SubSet Set) {
        FSet = Set;
        FExplicit = false;
    }
    // Emits a change of code set; an FNC4 just written moves behind it, where it takes the new
    // set's value (which is the change character's own value).
    void EmitChange(int32_t Change, int32_t OldFnc4) {
        if (FFnc4Pending && !FValues.empty() && FValues.back() == OldFnc4) FValues.back() = char16_t(Change);
        Emit(Change);
    }
    // Replaces the Shift just written.
    void DropShift() {
        if (!FValues.empty() && FValues.back() == kShift) FValues.pop_back();
    }

    size_t CharacterAt(size_t i) {
        if (const std::optional<size_t> next = EnterSubSetCBeforeDigits(i)) return *next;
        return FSet == cssSubSetC ? CharacterInSubSetC(i) : CharacterInSubSetAOrB(i);
    }

    // A character written: a pending Shift or FNC4 has been used up.
    size_t Written(size_t Next) {
        FShiftPending = FFnc4Pending = false;
        return Next;
    }

    // Before a run of four or more digits, automatic choice changes to code set C (an odd
    // digit first goes out in the current set); the digits are then read again in C.
    std::optional<size_t> EnterSubSetCBeforeDigits(size_t i) {
        const uint8_t c = FP[i].Code;
        // While FNC4 is latched a digit stands for an upper-half byte, which code set C cannot carry.
        if (FManual || FSet == cssSubSetC || FShiftPending || FFnc4Pending || FExplicit || FLatched ||
            !IsDigit(c))
            return std::nullopt;
        const TDigitRun digits = DigitRunAt(FP, i);
        if (digits.Digits < 4) return std::nullopt;
        if (digits.FirstRun % 2) {
            Emit(ValueB(c)); // a digit has the same value in A and B
            ++i;
        }
        Emit(kCodeC);
        FSet = cssSubSetC;
        return i;
    }

    size_t CharacterInSubSetC(size_t i) {
        const TToken& t = FP[i];
        const uint8_t c = t.Code;
        if (!FLatched && IsDigit(c) && i + 1 < FP.size() && !FP[i + 1].Escape && IsDigit(FP[i + 1].Code)) {
            Emit((c - '0') * 10 + (FP[i + 1].Code - '0'));
            return Written(i + 2);
        }
        if (FManual) {
            const bool nextFails = !FLatched && IsDigit(c) && i + 1 < FP.size() && !FP[i + 1].Escape;
            return Fail(nextFails ? FP[i + 1].Position : t.Position, i);
        }
        // The choice falls on a set that holds c; a character only one set holds decides it outright.
        TCode128SubSet set = ChooseSubSet(FP, i, false);
        if (set == cssSubSetC) set = cssSubSetB;
        if (c < 32) set = cssSubSetA;
        if (c >= 96) set = cssSubSetB;
        Emit(set == cssSubSetA ? kCodeA : kCodeB);
        Switch(set);
        Emit(set == cssSubSetA ? ValueA(c) : ValueB(c));
        return Written(i + 1);
    }

    // Code sets A (0..95) and B (32..127) mirror each other.
    size_t CharacterInSubSetAOrB(size_t i) {
        const TToken& t = FP[i];
        const uint8_t c = t.Code;
        const bool inA = FSet == cssSubSetA;
        const TCode128SubSet other = inA ? cssSubSetB : cssSubSetA;
        const int32_t ownCode = inA ? kCodeA : kCodeB;
        const int32_t otherCode = inA ? kCodeB : kCodeA;
        const int32_t ownValue = inA ? ValueA(c) : ValueB(c);
        const int32_t otherValue = inA ? ValueB(c) : ValueA(c);
        if (inA ? c < 96 : c >= 32) {
            if (FShiftPending && (inA ? c < 32 : c >= 96)) {
                // The other set cannot take it: go there and shift back.
                if (FManual) return Fail(t.Position, i);
                DropShift();
                Emit(otherCode);
                Emit(kShift);
                Emit(ownValue);
                Switch(other);
            } else {
                Emit(ownValue);
            }
        } else if (FShiftPending) {
            Emit(otherValue);
        } else if (FManual) {
            return Fail(t.Position, i);
        } else if (CountRun(FP, i, inA) == 1) {
            Emit(kShift);
            Emit(otherValue);
        } else {
            EmitChange(otherCode, ownCode);
            Emit(otherValue);
            Switch(other);
        }
        return Written(i + 1);
    }

    // Code set C holds no such function: change to A or B by what follows, then read it again.
    size_t LeaveSubSetC(size_t i) {
        if (FManual) return Fail(FP[i].Position, i);
        TCode128SubSet set = ChooseSubSet(FP, i, false);
        if (set == cssSubSetC) set = cssSubSetB;
        Emit(set == cssSubSetA ? kCodeA : kCodeB);
        Switch(set);
        return i;
    }

    size_t EscapeAt(size_t i) {
        const TToken& t = FP[i];
        switch (t.Code) {
        case '1':
            if (FFnc4Pending) return Fail(t.Position, i);
            Emit(kFnc1);
            FShiftPending = false;
            return i + 1;
        case '2':
        case '3':
        case '\\':
            if (FSet == cssSubSetC) return LeaveSubSetC(i);
            if (t.Code != '\\' && FFnc4Pending) return Fail(t.Position, i);
            Emit(t.Code == '2' ? kFnc2 : t.Code == '3' ? kFnc3 : kBackslash);
            FShiftPending = FFnc4Pending = false;
            return i + 1;
        case '4':
        case 'F':
            if (FSet == cssSubSetC) return LeaveSubSetC(i);
            if (FShiftPending) return Fail(t.Position, i);
            Emit(FSet == cssSubSetA ? kCodeA : kCodeB);
            // Two FNC4s in a row latch (or release) the upper half.
            if (FFnc4Pending) FLatched = !FLatched;
            FFnc4Pending = !FFnc4Pending;
            return i + 1;
        case 'a':
        case 'b': {
            const TCode128SubSet target = t.Code == 'a' ? cssSubSetA : cssSubSetB;
            if (FSet == target) {
                if (FManual) return Fail(t.Position, i);
            } else {
                if (FShiftPending || FFnc4Pending) return Fail(t.Position, i);
                Emit(target == cssSubSetA ? kCodeA : kCodeB);
                FSet = target;
            }
            FExplicit = true;
            return i + 1;
        }
        case 'c':
            if (FSet == cssSubSetC) {
                if (FManual) return Fail(t.Position, i);
                return i + 1;
            }
            if (FShiftPending || FFnc4Pending) return Fail(t.Position, i);
            Emit(kCodeC);
            Switch(cssSubSetC);
            return i + 1;
        case 's':
            if (FSet == cssSubSetC) return LeaveSubSetC(i);
            if (FShiftPending) return Fail(t.Position, i);
            Emit(kShift);
            FShiftPending = true;
            return i + 1;
        default:
            return Fail(t.Position, i);
        }
    }

    const TTokens& FP;
    const bool FManual;
    String FValues;
    TCode128SubSet FSet = cssSubSetB;
    bool FShiftPending = false;
    bool FFnc4Pending = false;
    bool FExplicit = false; // the user chose A or B: no automatic change to C
    bool FLatched = false;  // characters stand for upper-half bytes
    int32_t FError = 0;
};

String TokensToString(const TTokens& P) {
    String s;
    for (const TToken& t : P) {
        if (t.Escape) s += u'\\';
        s += char16_t(t.Code);
    }
    return s;
}

} // namespace

String Code128ValueWidths(int32_t Value) {
    if (Value < 0 || Value > kCode128Stop) return {};
    return String(kWidths[Value].begin(), kWidths[Value].end());
}

int32_t PreprocessCode128(const AnsiString& Data, TCode128EncodeMode Mode, AnsiString& Preprocessed) {
    TTokens tokens;
    const int32_t error = TPreprocessor(Data, Mode).Run(tokens);
    Preprocessed.clear();
    for (char16_t c : TokensToString(tokens))
        Preprocessed += char(c);
    return error;
}

TCode128Encoding EncodeCode128(const AnsiString& Data, TCode128EncodeMode Mode,
                               TCode128SubSet InitialSubSet) {
    TTokens tokens;
    const int32_t error = TPreprocessor(Data, Mode).Run(tokens);
    if (error) {
        TCode128Encoding failed;
        failed.ErrorPosition = error;
        return failed;
    }
    return TValueEncoder(tokens, Mode).Run(InitialSubSet);
}

} // namespace stavora
