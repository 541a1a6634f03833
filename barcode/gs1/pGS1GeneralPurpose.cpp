#include "barcode/gs1/pGS1GeneralPurpose.h"

#include "barcode/gs1/pGS1Identifiers.h"

#include <algorithm>
#include <string_view>

namespace stavora {

namespace {

constexpr char16_t FNC1 = GS1CompactionFNC1;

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

class TGeneralPurpose {
public:
    TGeneralPurpose(std::string& Bits, const String& Data, const TGS1BitRoom& Room, TGS1CompactionMode Start)
        : FBits(Bits), FData(Data), FRoom(Room), FMode(Start) {}

    TGS1CompactionMode Encode() {
        size_t i = 0;
        while (i < FData.size()) {
            switch (FMode) {
            case gcmNumeric:
                i = Numeric(i);
                break;
            case gcmAlphanumeric:
                i = Alphanumeric(i);
                break;
            case gcmIso:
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
            AppendGS1Bits(FBits, 11 * first + second + 8, 7);
            return I + 2;
        }
        if (I + 1 == FData.size() && IsDigit(a)) {
            // A last digit: four bits where the symbol has room for four but not seven, else
            // paired with FNC1.
            const size_t room = FRoom(FBits.size());
            if (room >= 4 && room < 7)
                AppendGS1Bits(FBits, uint32_t(a - u'0') + 1, 4);
            else
                AppendGS1Bits(FBits, 11 * uint32_t(a - u'0') + 10 + 8, 7);
            return I + 1;
        }
        AppendGS1Bits(FBits, 0, 4); // latch to alphanumeric
        FMode = gcmAlphanumeric;
        return I;
    }

    size_t Alphanumeric(size_t I) {
        const char16_t c = FData[I];
        if (c == FNC1) {
            AppendGS1Bits(FBits, 15, 5);
            FMode = gcmNumeric;
            return I + 1;
        }
        // Back to numeric for six numerics, or for four or more up to the end.
        const size_t run = NumericRun(I, 6);
        if (run == 6 || (run >= 4 && OnlyNumericsToEnd(I))) {
            AppendGS1Bits(FBits, 0, 3);
            FMode = gcmNumeric;
            return I;
        }
        if (!IsAlphanumeric(c)) {
            AppendGS1Bits(FBits, 4, 5); // latch to ISO 646
            FMode = gcmIso;
            return I;
        }
        if (IsDigit(c))
            AppendGS1Bits(FBits, uint32_t(c - u'0') + 5, 5);
        else if (c >= u'A' && c <= u'Z')
            AppendGS1Bits(FBits, uint32_t(c - u'A') + 32, 6);
        else
            AppendGS1Bits(FBits, 58 + uint32_t(std::u16string_view(u"*,-./").find(c)), 6);
        return I + 1;
    }

    size_t Iso(size_t I) {
        const char16_t c = FData[I];
        if (c == FNC1) {
            AppendGS1Bits(FBits, 15, 5);
            FMode = gcmNumeric;
            return I + 1;
        }
        // Out of ISO 646 mode only where the next ten characters (all that are left, when
        // fewer) need no ISO 646 code: to numeric for four numerics, else to alphanumeric
        // when five characters or more are left.
        bool plainAhead = true;
        for (size_t k = I; k < std::min(FData.size(), I + 10); ++k)
            plainAhead = plainAhead && IsAlphanumeric(FData[k]);
        if (plainAhead && NumericRun(I, 4) == 4) {
            AppendGS1Bits(FBits, 0, 3);
            FMode = gcmNumeric;
            return I;
        }
        if (plainAhead && FData.size() - I >= 5) {
            AppendGS1Bits(FBits, 4, 5);
            FMode = gcmAlphanumeric;
            return I;
        }
        if (IsDigit(c))
            AppendGS1Bits(FBits, uint32_t(c - u'0') + 5, 5);
        else if (c >= u'A' && c <= u'Z')
            AppendGS1Bits(FBits, uint32_t(c - u'A') + 64, 7);
        else if (c >= u'a' && c <= u'z')
            AppendGS1Bits(FBits, uint32_t(c - u'a') + 90, 7);
        else
            AppendGS1Bits(FBits, 232 + uint32_t(IsoPunctuation.find(c)), 8);
        return I + 1;
    }

    std::string& FBits;
    const String& FData;
    const TGS1BitRoom& FRoom;
    TGS1CompactionMode FMode;
};

} // namespace

void AppendGS1Bits(std::string& Bits, uint32_t Value, int32_t Count) {
    for (int32_t bit = Count - 1; bit >= 0; --bit)
        Bits += (Value >> bit) & 1 ? '1' : '0';
}

String GS1CompactionData(const std::vector<TGS1Element>& Elements, size_t From) {
    String data;
    for (size_t k = From; k < Elements.size(); ++k) {
        for (const char c : Elements[k].AI)
            data += char16_t(c);
        data += Elements[k].Data;
        if (k + 1 < Elements.size() && !IsPredefinedLengthGS1(Elements[k].AI)) data += FNC1;
    }
    return data;
}

TGS1CompactionMode AppendGS1GeneralPurpose(std::string& Bits, const String& Data, const TGS1BitRoom& Room,
                                           TGS1CompactionMode Start) {
    return TGeneralPurpose(Bits, Data, Room, Start).Encode();
}

void PadGS1Bits(std::string& Bits, TGS1CompactionMode Mode, size_t Length) {
    if (Bits.size() >= Length) return;
    std::string pad = Mode == gcmNumeric ? "0000" : "";
    while (pad.size() < Length)
        pad += "00100";
    Bits += pad.substr(0, Length - Bits.size());
}

bool IsGS1CompactionCharacter(char16_t Character) {
    return IsAlphanumeric(Character) || (Character >= u'a' && Character <= u'z') ||
           IsoPunctuation.find(Character) != std::u16string_view::npos;
}

} // namespace stavora
