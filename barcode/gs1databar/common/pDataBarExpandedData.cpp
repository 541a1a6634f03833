#include "barcode/gs1databar/common/pDataBarExpandedData.h"

#include "barcode/gs1/pGS1Identifiers.h"

#include <algorithm>

namespace stavora {

namespace {

constexpr char16_t FNC1 = u'\x1d'; // stands for the separator in the data string

// The punctuation ISO 646 mode encodes after the letters, in code order from 232.
constexpr std::u16string_view IsoPunctuation = u"!\"%&'()*+,-./:;<=>?_ ";

bool IsDigit(char16_t C) {
    return C >= u'0' && C <= u'9';
}
bool IsNumeric(char16_t C) {
    return IsDigit(C) || C == FNC1;
}
bool IsAlphanumeric(char16_t C) {
    return IsNumeric(C) || (C >= u'A' && C <= u'Z') || C == u'*' || C == u',' || C == u'-' || C == u'.' ||
           C == u'/';
}

void Append(std::string& Bits, uint32_t Value, int32_t Count) {
    for (int32_t bit = Count - 1; bit >= 0; --bit)
        Bits += (Value >> bit) & 1 ? '1' : '0';
}

uint32_t Digits(const String& Text, size_t From, size_t Count) {
    uint32_t value = 0;
    for (size_t i = From; i < From + Count; ++i)
        value = value * 10 + uint32_t(Text[i] - u'0');
    return value;
}

// The 12 digits of a GTIN after its first, in four groups of three.
void AppendGTIN12(std::string& Bits, const String& GTIN) {
    for (size_t g = 0; g < 4; ++g)
        Append(Bits, Digits(GTIN, 1 + 3 * g, 3), 10);
}

enum TMode { mNumeric, mAlphanumeric, mIso };

class TGeneralPurpose {
public:
    TGeneralPurpose(std::string& Bits, const String& Data) : FBits(Bits), FData(Data) {}

    // Returns the mode in force at the end.
    TMode Encode() {
        size_t i = 0;
        while (i < FData.size()) {
            switch (FMode) {
            case mNumeric:
                i = Numeric(i);
                break;
            case mAlphanumeric:
                i = Alphanumeric(i);
                break;
            case mIso:
                i = Iso(i);
                break;
            }
        }
        return FMode;
    }

private:
    // Numerics (digits and separators) from I on, stopping at Limit.
    size_t NumericRun(size_t I, size_t Limit) const {
        size_t n = 0;
        while (I + n < FData.size() && n < Limit && IsNumeric(FData[I + n]))
            ++n;
        return n;
    }
    bool OnlyNumericsToEnd(size_t I) const { return NumericRun(I, FData.size()) == FData.size() - I; }

    size_t Numeric(size_t I) {
        const char16_t a = FData[I];
        if (I + 1 < FData.size() && IsNumeric(a) && IsNumeric(FData[I + 1]) &&
            !(a == FNC1 && FData[I + 1] == FNC1)) {
            const uint32_t first = a == FNC1 ? 10 : uint32_t(a - u'0');
            const uint32_t second = FData[I + 1] == FNC1 ? 10 : uint32_t(FData[I + 1] - u'0');
            Append(FBits, 11 * first + second + 8, 7);
            return I + 2;
        }
        if (I + 1 == FData.size() && IsDigit(a)) {
            // A last digit: four bits where the symbol character has room for four but not
            // seven, else paired with FNC1.
            const size_t room = (12 - FBits.size() % 12) % 12;
            if (room >= 4 && room < 7)
                Append(FBits, uint32_t(a - u'0') + 1, 4);
            else
                Append(FBits, 11 * uint32_t(a - u'0') + 10 + 8, 7);
            return I + 1;
        }
        Append(FBits, 0, 4); // latch to alphanumeric
        FMode = mAlphanumeric;
        return I;
    }

    size_t Alphanumeric(size_t I) {
        const char16_t c = FData[I];
        if (c == FNC1) {
            Append(FBits, 15, 5);
            FMode = mNumeric;
            return I + 1;
        }
        // Back to numeric for six numerics, or for four or more up to the end.
        const size_t run = NumericRun(I, 6);
        if (run == 6 || (run >= 4 && OnlyNumericsToEnd(I))) {
            Append(FBits, 0, 3);
            FMode = mNumeric;
            return I;
        }
        if (!IsAlphanumeric(c)) {
            Append(FBits, 4, 5); // latch to ISO 646
            FMode = mIso;
            return I;
        }
        if (IsDigit(c))
            Append(FBits, uint32_t(c - u'0') + 5, 5);
        else if (c >= u'A' && c <= u'Z')
            Append(FBits, uint32_t(c - u'A') + 32, 6);
        else
            Append(FBits, 58 + uint32_t(std::u16string_view(u"*,-./").find(c)), 6);
        return I + 1;
    }

    size_t Iso(size_t I) {
        const char16_t c = FData[I];
        if (c == FNC1) {
            Append(FBits, 15, 5);
            FMode = mNumeric;
            return I + 1;
        }
        const size_t run = NumericRun(I, 4);
        if (run == 4 || (run >= 2 && OnlyNumericsToEnd(I))) {
            Append(FBits, 0, 3);
            FMode = mNumeric;
            return I;
        }
        // Back to alphanumeric when the next ten characters need no ISO 646 code, and at
        // least five of them are not numerics.
        bool alphanumericAhead = true;
        size_t letters = 0;
        for (size_t k = I; k < std::min(FData.size(), I + 10); ++k) {
            if (!IsAlphanumeric(FData[k])) alphanumericAhead = false;
            if (!IsNumeric(FData[k])) ++letters;
        }
        if (alphanumericAhead && letters >= 5) {
            Append(FBits, 4, 5);
            FMode = mAlphanumeric;
            return I;
        }
        if (IsDigit(c))
            Append(FBits, uint32_t(c - u'0') + 5, 5);
        else if (c >= u'A' && c <= u'Z')
            Append(FBits, uint32_t(c - u'A') + 64, 7);
        else if (c >= u'a' && c <= u'z')
            Append(FBits, uint32_t(c - u'a') + 90, 7);
        else
            Append(FBits, 232 + uint32_t(IsoPunctuation.find(c)), 8);
        return I + 1;
    }

    std::string& FBits;
    const String& FData;
    TMode FMode = mNumeric;
};

// The element strings as one text, FNC1 after each whose length is not predefined but the last.
String DataString(const std::vector<TGS1Element>& Elements, size_t From) {
    String data;
    for (size_t k = From; k < Elements.size(); ++k) {
        for (const char c : Elements[k].AI)
            data += char16_t(c);
        data += Elements[k].Data;
        if (k + 1 < Elements.size() && !IsPredefinedLengthGS1(Elements[k].AI)) data += FNC1;
    }
    return data;
}

bool IsAI(const TGS1Element& Element, std::string_view Prefix) {
    return Element.AI.size() == 4 && Element.AI.compare(0, Prefix.size(), Prefix) == 0;
}

// Where the variable length field lies in Bits, or npos when the method has none.
constexpr size_t NoField = std::string::npos;

} // namespace

bool IsDataBarExpandedCharacter(char16_t Character) {
    return IsAlphanumeric(Character) || (Character >= u'a' && Character <= u'z') ||
           IsoPunctuation.find(Character) != std::u16string_view::npos;
}

std::string DataBarExpandedBits(const std::vector<TGS1Element>& Elements, bool Linked,
                                int32_t SegmentsPerRow) {
    std::string bits(1, Linked ? '1' : '0');
    size_t field = NoField;
    size_t generalFrom = 0; // the first element string left to general-purpose compaction
    String extra;           // digits general-purpose compaction takes first (a price)

    const bool gtin = !Elements.empty() && Elements[0].AI == "01" && Elements[0].Data.size() == 14;
    const bool variableMeasure = gtin && Elements[0].Data[0] == u'9';
    const auto weight = [&](const TGS1Element& e) { return Digits(e.Data, 0, 6); };
    const bool dated = Elements.size() == 3 && (Elements[2].AI == "11" || Elements[2].AI == "13" ||
                                                Elements[2].AI == "15" || Elements[2].AI == "17");

    if (variableMeasure && Elements.size() == 2 && Elements[1].AI == "3103" && weight(Elements[1]) <= 32767) {
        bits += "0100";
        AppendGTIN12(bits, Elements[0].Data);
        Append(bits, weight(Elements[1]), 15);
        generalFrom = Elements.size();
    } else if (variableMeasure && Elements.size() == 2 && Elements[1].AI == "3202" &&
               weight(Elements[1]) <= 9999) {
        bits += "0101";
        AppendGTIN12(bits, Elements[0].Data);
        Append(bits, weight(Elements[1]), 15);
        generalFrom = Elements.size();
    } else if (variableMeasure && (Elements.size() == 2 || dated) &&
               (IsAI(Elements[1], "310") || IsAI(Elements[1], "320")) && weight(Elements[1]) <= 99999) {
        const bool pounds = IsAI(Elements[1], "320");
        int32_t dateIndex = 0; // 11, 13, 15, 17
        if (dated) dateIndex = (Elements[2].AI[1] - '1') / 2;
        bits += "0111";
        Append(bits, uint32_t(dateIndex * 2 + (pounds ? 1 : 0)), 3);
        AppendGTIN12(bits, Elements[0].Data);
        Append(bits, uint32_t(Elements[1].AI[3] - '0') * 100000 + weight(Elements[1]), 20);
        if (dated) {
            const String& d = Elements[2].Data;
            Append(bits, Digits(d, 0, 2) * 384 + (Digits(d, 2, 2) - 1) * 32 + Digits(d, 4, 2), 16);
        } else {
            Append(bits, 38400, 16);
        }
        generalFrom = Elements.size();
    } else if (variableMeasure && Elements.size() >= 2 && IsAI(Elements[1], "392") &&
               Elements[1].AI[3] <= '3') {
        bits += "01100";
        field = bits.size();
        bits += "00";
        AppendGTIN12(bits, Elements[0].Data);
        Append(bits, uint32_t(Elements[1].AI[3] - '0'), 2);
        extra = Elements[1].Data;
        generalFrom = 2;
    } else if (variableMeasure && Elements.size() >= 2 && IsAI(Elements[1], "393") &&
               Elements[1].AI[3] <= '3') {
        bits += "01101";
        field = bits.size();
        bits += "00";
        AppendGTIN12(bits, Elements[0].Data);
        Append(bits, uint32_t(Elements[1].AI[3] - '0'), 2);
        Append(bits, Digits(Elements[1].Data, 0, 3), 10);
        extra = Elements[1].Data.substr(3);
        generalFrom = 2;
    } else if (gtin) {
        bits += "1";
        field = bits.size();
        bits += "00";
        Append(bits, uint32_t(Elements[0].Data[0] - u'0'), 4);
        AppendGTIN12(bits, Elements[0].Data);
        generalFrom = 1;
    } else {
        bits += "00";
        field = bits.size();
        bits += "00";
    }

    String data = extra;
    if (!extra.empty() && generalFrom < Elements.size()) data += FNC1;
    data += DataString(Elements, generalFrom);
    TMode mode = mNumeric;
    if (!data.empty()) mode = TGeneralPurpose(bits, data).Encode();

    // Pad to whole characters, at least three: a latch to alphanumeric from numeric, then
    // the ISO 646 latch over and over.
    size_t characters = std::max<size_t>(3, (bits.size() + 11) / 12);
    if (SegmentsPerRow > 0 && (characters + 1) % size_t(SegmentsPerRow) == 1) ++characters;
    if (bits.size() < characters * 12) {
        std::string pad = mode == mNumeric ? "0000" : "";
        while (pad.size() < characters * 12)
            pad += "00100";
        bits += pad.substr(0, characters * 12 - bits.size());
    }
    if (field != NoField) {
        const size_t symbolCharacters = bits.size() / 12 + 1;
        bits[field] = symbolCharacters % 2 == 1 ? '1' : '0';
        bits[field + 1] = symbolCharacters > 14 ? '1' : '0';
    }
    return bits;
}

} // namespace stavora
