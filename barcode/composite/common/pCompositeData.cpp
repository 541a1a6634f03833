#include "barcode/composite/common/pCompositeData.h"

#include <string_view>

namespace stavora {

namespace {

uint32_t Digits(const String& Text, size_t From, size_t Count) {
    uint32_t value = 0;
    for (size_t i = From; i < From + Count && i < Text.size(); ++i)
        value = value * 10 + uint32_t(Text[i] - u'0');
    return value;
}

bool IsDigit(char16_t C) {
    return C >= u'0' && C <= u'9';
}

bool IsUpper(char16_t C) {
    return C >= u'A' && C <= u'Z';
}

bool IsDated(const std::vector<TGS1Element>& Elements) {
    return !Elements.empty() && (Elements[0].AI == "11" || Elements[0].AI == "17") &&
           Elements[0].Data.size() == 6;
}

// The letters that take four bits after a number below 31 in AI (90) data.
constexpr std::u16string_view ShortLetters = u"BDHIJKLNPQRSTVWZ";

// AI (90) data the method for it takes: up to three digits without a leading zero, then a
// capital letter. Digits receives how many digits there are.
bool IsCodedAI90(const std::vector<TGS1Element>& Elements, size_t& Digits) {
    if (Elements.empty() || Elements[0].AI != "90") return false;
    const String& d = Elements[0].Data;
    Digits = 0;
    while (Digits < d.size() && IsDigit(d[Digits]))
        ++Digits;
    return Digits <= 3 && (Digits == 0 || d[0] != u'0') && Digits < d.size() && IsUpper(d[Digits]);
}

// The bits of the method for AI (90) data ("11"); Data receives what general-purpose
// compaction takes after them, Start the mode it starts in.
void AppendAI90(std::string& Bits, const std::vector<TGS1Element>& Elements, size_t DigitCount, String& Data,
                TGS1CompactionMode& Start, bool& OpenCapitals) {
    const String& d = Elements[0].Data;
    const String rest = d.substr(DigitCount + 1);
    size_t digits = 0, capitals = 0;
    for (const char16_t c : rest) {
        if (IsDigit(c)) ++digits;
        if (IsUpper(c)) ++capitals;
    }
    const bool numeric = digits == rest.size();
    const bool compact = !numeric && digits + capitals == rest.size() && capitals > digits;
    Bits = "11";
    // How the rest of the field is carried: digits in numeric mode; capitals and digits, more
    // capitals than digits, in five and six bits each; anything else in alphanumeric mode.
    Bits += numeric ? "10" : compact ? "11" : "0";
    // The identifier that follows, when it is one of the two the method knows.
    const std::string next = Elements.size() > 1 ? Elements[1].AI : std::string();
    Bits += next == "21" ? "10" : next == "8004" ? "11" : "0";
    const uint32_t number = Digits(d, 0, DigitCount);
    const size_t letter = ShortLetters.find(d[DigitCount]);
    if (number < 31 && letter != std::u16string_view::npos) {
        AppendGS1Bits(Bits, number * 16 + uint32_t(letter), 9);
    } else {
        Bits += "11111";
        AppendGS1Bits(Bits, number, 10);
        AppendGS1Bits(Bits, uint32_t(d[DigitCount] - u'A'), 5);
    }

    // What follows the field: the data of (21) or (8004) without its identifier, then the
    // other element strings.
    String after;
    if (next == "21" || next == "8004") {
        after = Elements[1].Data;
        if (Elements.size() > 2) after += GS1CompactionFNC1 + GS1CompactionData(Elements, 2);
    } else {
        after = GS1CompactionData(Elements, 1);
    }
    if (compact) {
        // Capitals as 0 to 25 in five bits, digits as 52 to 61 in six, ended by 31, which
        // stands for the separator too; numeric mode after. At the end of the data the end
        // code is the padding's first.
        for (const char16_t c : rest) {
            if (IsUpper(c))
                AppendGS1Bits(Bits, uint32_t(c - u'A'), 5);
            else
                AppendGS1Bits(Bits, 52 + uint32_t(c - u'0'), 6);
        }
        OpenCapitals = after.empty();
        if (!OpenCapitals) Bits += "11111";
        Data = after;
        Start = gcmNumeric;
    } else {
        Data = rest;
        if (Elements.size() > 1) Data += GS1CompactionFNC1 + after;
        Start = numeric ? gcmNumeric : gcmAlphanumeric;
    }
}

} // namespace

TCompositeBits CompositeDataBits(const std::vector<TGS1Element>& Elements, const TGS1BitRoom& Room) {
    TCompositeBits result;
    std::string& bits = result.Bits;
    String data;
    TGS1CompactionMode start = gcmNumeric;
    size_t digitCount = 0;
    if (IsDated(Elements)) {
        // "10", the date as YY·384 + (MM−1)·32 + DD, and which of the two identifiers it was.
        bits = "10";
        const String& d = Elements[0].Data;
        AppendGS1Bits(bits, Digits(d, 0, 2) * 384 + (Digits(d, 2, 2) - 1) * 32 + Digits(d, 4, 2), 16);
        bits += Elements[0].AI == "17" ? '1' : '0';
        if (Elements.size() > 1 && Elements[1].AI == "10") {
            // The batch number follows without its identifier.
            data = Elements[1].Data;
            if (Elements.size() > 2) data += GS1CompactionFNC1 + GS1CompactionData(Elements, 2);
        } else {
            // FNC1 first says that no batch number follows.
            data = GS1CompactionFNC1 + GS1CompactionData(Elements, 1);
        }
    } else if (IsCodedAI90(Elements, digitCount)) {
        AppendAI90(bits, Elements, digitCount, data, start, result.OpenCapitals);
    } else {
        bits = "0";
        data = GS1CompactionData(Elements);
    }
    result.Mode = start;
    if (!data.empty()) result.Mode = AppendGS1GeneralPurpose(bits, data, Room, start);
    return result;
}

void PadCompositeBits(TCompositeBits& Data, size_t Length) {
    if (Data.OpenCapitals) {
        Data.Bits += "11111";
        Data.Mode = gcmNumeric;
        Data.OpenCapitals = false;
    }
    if (Data.Bits.size() > Length) Data.Bits.resize(Length);
    PadGS1Bits(Data.Bits, Data.Mode, Length);
}

} // namespace stavora
