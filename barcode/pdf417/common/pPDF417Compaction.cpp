#include "barcode/pdf417/common/pPDF417Compaction.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace stavora {

namespace {

// ---- Text compaction: four sub-modes of 30 values, two values a codeword ----

enum TSubMode : uint8_t { smAlpha, smLower, smMixed, smPunct };

constexpr int32_t Space = 26;
constexpr int32_t Pad = 29;
// Latches and shifts, by the sub-mode they are written in.
constexpr int32_t LowerLatch = 27;   // from Alpha and Mixed
constexpr int32_t AlphaShift = 27;   // from Lower
constexpr int32_t MixedLatch = 28;   // from Alpha and Lower
constexpr int32_t AlphaLatch = 28;   // from Mixed
constexpr int32_t PunctShift = 29;   // from Alpha, Lower and Mixed
constexpr int32_t PunctLatch = 25;   // from Mixed
constexpr int32_t PunctToAlpha = 29; // from Punct

// The characters of the Mixed and Punctuation sub-modes, value by position (the values after
// them are latches and shifts).
constexpr std::string_view MixedCharacters = "0123456789&\r\t,:#-.$/+%*=^";
constexpr std::string_view PunctCharacters = ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'";

int32_t Position(std::string_view Characters, unsigned char C) {
    const size_t at = Characters.find(char(C));
    return at == std::string_view::npos ? -1 : int32_t(at);
}

int32_t ValueIn(TSubMode Mode, unsigned char C) {
    switch (Mode) {
    case smAlpha:
        if (C >= 'A' && C <= 'Z') return C - 'A';
        return C == ' ' ? Space : -1;
    case smLower:
        if (C >= 'a' && C <= 'z') return C - 'a';
        return C == ' ' ? Space : -1;
    case smMixed:
        return C == ' ' ? Space : Position(MixedCharacters, C);
    case smPunct:
        return Position(PunctCharacters, C);
    }
    return -1;
}

bool In(TSubMode Mode, size_t I, const std::string& Bytes) {
    return I < Bytes.size() && ValueIn(Mode, static_cast<unsigned char>(Bytes[I])) >= 0;
}

// Whether the character at I rather goes on with capitals (a capital or a space).
bool GoesOnInCapitals(size_t I, const std::string& Bytes) {
    return I < Bytes.size() && ((Bytes[I] >= 'A' && Bytes[I] <= 'Z') || Bytes[I] == ' ');
}

// The values moving from From to To by latches.
void Latch(TSubMode From, TSubMode To, std::vector<int32_t>& Values) {
    if (From == To) return;
    if (From == smPunct) {
        Values.push_back(PunctToAlpha);
        From = smAlpha;
        if (To == smAlpha) return;
    }
    switch (To) {
    case smAlpha:
        if (From == smLower) Values.push_back(MixedLatch);
        Values.push_back(AlphaLatch);
        break;
    case smLower:
        Values.push_back(LowerLatch);
        break;
    case smMixed:
        Values.push_back(MixedLatch);
        break;
    case smPunct:
        if (From != smMixed) Values.push_back(MixedLatch);
        Values.push_back(PunctLatch);
        break;
    }
}

// Text compaction of Bytes[Begin, End) from sub-mode Mode, which it leaves as it ends.
void CompactText(const std::string& Bytes, size_t Begin, size_t End, TSubMode& Mode,
                 std::vector<int32_t>& Codewords) {
    std::vector<int32_t> values;
    const std::string stretch = Bytes.substr(Begin, End - Begin);
    for (size_t i = 0; i < stretch.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(stretch[i]);
        if (ValueIn(Mode, c) >= 0) {
            values.push_back(ValueIn(Mode, c));
            continue;
        }
        if (c >= 'A' && c <= 'Z') {
            // A capital among small letters takes a shift.
            if (Mode == smLower && !GoesOnInCapitals(i + 1, stretch)) {
                values.push_back(AlphaShift);
                values.push_back(ValueIn(smAlpha, c));
                continue;
            }
            Latch(Mode, smAlpha, values);
            Mode = smAlpha;
        } else if (c >= 'a' && c <= 'z') {
            Latch(Mode, smLower, values);
            Mode = smLower;
        } else if (c == ' ') {
            // Out of punctuation for a space: to the sub-mode of what follows it.
            const bool lower = i + 1 < stretch.size() && stretch[i + 1] >= 'a' && stretch[i + 1] <= 'z';
            const bool mixed = i + 1 < stretch.size() && stretch[i + 1] != ' ' && In(smMixed, i + 1, stretch);
            const TSubMode next = lower ? smLower : mixed ? smMixed : smAlpha;
            Latch(Mode, next, values);
            Mode = next;
        } else if (ValueIn(smMixed, c) >= 0 && In(smMixed, i + 1, stretch)) {
            Latch(Mode, smMixed, values);
            Mode = smMixed;
        } else if (ValueIn(smPunct, c) >= 0 && !In(smPunct, i + 1, stretch)) {
            values.push_back(PunctShift);
            values.push_back(ValueIn(smPunct, c));
            continue;
        } else if (ValueIn(smPunct, c) >= 0) {
            Latch(Mode, smPunct, values);
            Mode = smPunct;
        } else {
            Latch(Mode, smMixed, values);
            Mode = smMixed;
        }
        values.push_back(ValueIn(Mode, c));
    }
    if (values.size() % 2) values.push_back(Pad);
    for (size_t i = 0; i < values.size(); i += 2)
        Codewords.push_back(values[i] * 30 + values[i + 1]);
}

// ---- Byte compaction: six bytes in five codewords, the rest one a codeword ----

void CompactBytes(const std::string& Bytes, size_t Begin, size_t End, std::vector<int32_t>& Codewords) {
    size_t i = Begin;
    for (; i + 6 <= End; i += 6) {
        uint64_t value = 0;
        for (size_t j = 0; j < 6; ++j)
            value = value * 256 + static_cast<unsigned char>(Bytes[i + j]);
        std::array<int32_t, 5> group{};
        for (int32_t j = 4; j >= 0; --j) {
            group[size_t(j)] = int32_t(value % 900);
            value /= 900;
        }
        Codewords.insert(Codewords.end(), group.begin(), group.end());
    }
    for (; i < End; ++i)
        Codewords.push_back(static_cast<unsigned char>(Bytes[i]));
}

// ---- Numeric compaction: up to 44 digits, with a leading 1, in base 900 ----

void CompactDigits(const std::string& Bytes, size_t Begin, size_t End, std::vector<int32_t>& Codewords) {
    for (size_t i = Begin; i < End; i += 44) {
        const std::string digits = "1" + Bytes.substr(i, std::min<size_t>(44, End - i));
        // Long division of the decimal digits by 900, least significant codeword first.
        std::vector<int32_t> number;
        for (const char d : digits)
            number.push_back(d - '0');
        std::vector<int32_t> group;
        while (!number.empty()) {
            std::vector<int32_t> quotient;
            int32_t remainder = 0;
            for (const int32_t d : number) {
                remainder = remainder * 10 + d;
                const int32_t q = remainder / 900;
                remainder %= 900;
                if (!quotient.empty() || q != 0) quotient.push_back(q);
            }
            group.push_back(remainder);
            number = std::move(quotient);
        }
        Codewords.insert(Codewords.end(), group.rbegin(), group.rend());
    }
}

// ---- Cutting the bytes into stretches ----

enum TStretchKind : uint8_t { skText, skByte, skNumeric };

struct TStretch {
    TStretchKind Kind;
    size_t Begin, End;
    bool Joined = false; // made of runs of several kinds
};

bool IsDigit(unsigned char C) {
    return C >= '0' && C <= '9';
}

// A run of digits may pay for its latches from MinNumeric on and surely does from SureNumeric
// on; a symbol of digits alone, from MinNumericAlone on.
constexpr size_t MinNumeric = 11;
constexpr size_t SureNumeric = 13;
constexpr size_t MinNumericAlone = 6;
// No symbol holds more characters than this (digits, three a codeword).
constexpr size_t MaxCharacters = 2710;
// Text among bytes pays for its latches from this many characters on.
constexpr size_t MinText = 5;

std::vector<TStretch> Runs(const std::string& Bytes) {
    std::vector<TStretch> runs;
    for (size_t i = 0; i < Bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(Bytes[i]);
        const TStretchKind kind = IsDigit(c) ? skNumeric : IsPDF417TextByte(c) ? skText : skByte;
        if (!runs.empty() && runs.back().Kind == kind)
            runs.back().End = i + 1;
        else
            runs.push_back({kind, i, i + 1});
    }
    return runs;
}

void Merge(std::vector<TStretch>& Runs) {
    std::vector<TStretch> merged;
    for (const TStretch& r : Runs) {
        if (!merged.empty() && merged.back().Kind == r.Kind) {
            merged.back().End = r.End;
            merged.back().Joined = true;
        } else {
            merged.push_back(r);
        }
    }
    Runs = std::move(merged);
}

size_t Length(const TStretch& S) {
    return S.End - S.Begin;
}

// A lone byte right after text is shifted to, and text goes on after it.
bool IsShiftedByte(const std::vector<TStretch>& Runs, size_t I) {
    return Runs[I].Kind == skByte && Length(Runs[I]) == 1 && I > 0 && Runs[I - 1].Kind == skText;
}

// Whether a short stretch of text at I is written as bytes, the stretches before it settled:
// after a shifted byte it stays text; else it goes with what follows it, at the end with
// bytes before it; text joined with digits stays text only beside digits.
bool TextGoesToBytes(const std::vector<TStretch>& Runs, size_t I) {
    if (I > 0 && IsShiftedByte(Runs, I - 1)) return false;
    if (I + 1 < Runs.size()) return Runs[I + 1].Kind == skByte;
    if (I > 0 && Runs[I - 1].Kind == skByte) return true;
    return Runs[I].Joined;
}

// The stretches of Bytes and their compaction; the runs of digits starting at the positions
// DigitsAsText lists are written as text.
std::vector<TStretch> Stretches(const std::string& Bytes, const std::vector<size_t>& DigitsAsText) {
    std::vector<TStretch> runs = Runs(Bytes);
    if (runs.size() == 1) {
        // One kind throughout: digits go numeric when that is no longer than text.
        if (runs[0].Kind == skNumeric && Bytes.size() < MinNumericAlone) runs[0].Kind = skText;
        return runs;
    }
    // Short runs of digits, and those asked for, are written as text.
    for (TStretch& r : runs)
        if (r.Kind == skNumeric &&
            (Length(r) < MinNumeric ||
             std::find(DigitsAsText.begin(), DigitsAsText.end(), r.Begin) != DigitsAsText.end()))
            r.Kind = skText;
    Merge(runs);
    // Short text among other kinds does not pay for its latches.
    for (size_t i = 0; i < runs.size(); ++i)
        if (runs[i].Kind == skText && Length(runs[i]) < MinText && TextGoesToBytes(runs, i))
            runs[i].Kind = skByte;
    Merge(runs);
    return runs;
}

// The codewords of the stretches, with the latches and shifts between them.
std::vector<int32_t> Codewords(const std::string& Bytes, const std::vector<TStretch>& Stretches,
                               bool LatchFirstMode) {
    std::vector<int32_t> codewords;
    TStretchKind mode = skText;
    TSubMode subMode = smAlpha;
    bool first = true;
    for (const TStretch& s : Stretches) {
        const bool latch = first && LatchFirstMode;
        first = false;
        switch (s.Kind) {
        case skText:
            if (mode != skText || latch) {
                codewords.push_back(PDF417TextLatch);
                subMode = smAlpha;
            }
            CompactText(Bytes, s.Begin, s.End, subMode, codewords);
            break;
        case skNumeric:
            codewords.push_back(PDF417NumericLatch);
            CompactDigits(Bytes, s.Begin, s.End, codewords);
            break;
        case skByte:
            if (s.End - s.Begin == 1 && mode == skText && !latch) {
                // One byte inside text: shifted to, and text goes on after it.
                codewords.push_back(PDF417ByteShift);
                codewords.push_back(static_cast<unsigned char>(Bytes[s.Begin]));
                continue;
            }
            codewords.push_back((s.End - s.Begin) % 6 == 0 ? PDF417ByteLatchSix : PDF417ByteLatch);
            CompactBytes(Bytes, s.Begin, s.End, codewords);
            break;
        }
        mode = s.Kind;
    }
    return codewords;
}

} // namespace

std::vector<int32_t> PDF417CompactBytes(const std::string& Bytes) {
    std::vector<int32_t> codewords{Bytes.size() % 6 == 0 ? PDF417ByteLatchSix : PDF417ByteLatch};
    CompactBytes(Bytes, 0, Bytes.size(), codewords);
    return codewords;
}

bool IsPDF417TextByte(unsigned char Byte) {
    return (Byte >= 32 && Byte <= 126) || Byte == '\r' || Byte == '\n' || Byte == '\t';
}

std::vector<int32_t> PDF417Compact(const std::string& Bytes, bool LatchFirstMode) {
    // A run of digits too short to be sure of paying for its latches goes numeric where that
    // makes the whole no longer; data longer than any symbol holds skip the comparison.
    std::vector<size_t> asText;
    const std::vector<TStretch> runs = Runs(Bytes);
    if (runs.size() > 1 && Bytes.size() <= MaxCharacters)
        for (const TStretch& r : runs) {
            if (r.Kind != skNumeric || Length(r) < MinNumeric || Length(r) >= SureNumeric) continue;
            std::vector<size_t> withText = asText;
            withText.push_back(r.Begin);
            const size_t numeric = Codewords(Bytes, Stretches(Bytes, asText), LatchFirstMode).size();
            const size_t text = Codewords(Bytes, Stretches(Bytes, withText), LatchFirstMode).size();
            if (text < numeric) asText = std::move(withText);
        }
    return Codewords(Bytes, Stretches(Bytes, asText), LatchFirstMode);
}

} // namespace stavora
