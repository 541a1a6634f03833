/*
 * Turns a list of GS1 element strings into the data bit string of a DataBar Expanded symbol. The
 * first bit is the linked flag. Next comes a method chosen from the shape of the leading elements:
 * a GTIN, with or without a variable-measure weight, price or date. That method packs those
 * elements into fixed-width fields. General-purpose compaction then encodes the rest, and the bits
 * are padded to whole 12-bit characters. The two variable-length bits are written last, because
 * they depend on the final length.
 */
#include "barcode/gs1databar/common/pDataBarExpandedData.h"

#include "barcode/gs1/pGS1GeneralPurpose.h"

#include <algorithm>

namespace stavora {

namespace {

constexpr char16_t FNC1 = GS1CompactionFNC1;

void Append(std::string& Bits, uint32_t Value, int32_t Count) {
    AppendGS1Bits(Bits, Value, Count);
}

// The digits are not checked here: callers pass positions inside digit strings. For "240315", From
// 2 and Count 2 give 3.
uint32_t Digits(const String& Text, size_t From, size_t Count) {
    uint32_t value = 0;
    for (size_t i = From; i < From + Count; ++i)
        value = value * 10 + uint32_t(Text[i] - u'0');
    return value;
}

// The 12 digits of a GTIN after its first, in four groups of three.
void AppendGTIN12(std::string& Bits, const String& GTIN) {
    // Indices 1 to 12 are written, so the first and last digits of the 14-digit GTIN are not
    // encoded here.
    for (size_t g = 0; g < 4; ++g)
        Append(Bits, Digits(GTIN, 1 + 3 * g, 3), 10);
}

bool IsAI(const TGS1Element& Element, std::string_view Prefix) {
    // This matches a four-character identifier whose first three characters are Prefix, such as
    // "3102" for "310".
    return Element.AI.size() == 4 && Element.AI.compare(0, Prefix.size(), Prefix) == 0;
}

// Where the variable length field lies in Bits, or npos when the method has none.
constexpr size_t NoField = std::string::npos;

} // namespace

bool IsDataBarExpandedCharacter(char16_t Character) {
    return IsGS1CompactionCharacter(Character);
}

std::string DataBarExpandedBits(const std::vector<TGS1Element>& Elements, bool Linked,
                                int32_t SegmentsPerRow) {
    std::string bits(1, Linked ? '1' : '0');
    size_t field = NoField;
    size_t generalFrom = 0; // the first element string left to general-purpose compaction
    String extra;           // digits general-purpose compaction takes first (a price)

    // Every compressed method requires a first element with identifier "01" and exactly 14 data
    // characters.
    const bool gtin = !Elements.empty() && Elements[0].AI == "01" && Elements[0].Data.size() == 14;
    const bool variableMeasure = gtin && Elements[0].Data[0] == u'9';
    const auto weight = [&](const TGS1Element& e) { return Digits(e.Data, 0, 6); };
    // The date case requires exactly three element strings.
    const bool dated = Elements.size() == 3 && (Elements[2].AI == "11" || Elements[2].AI == "13" ||
                                                Elements[2].AI == "15" || Elements[2].AI == "17");

    // 32767 is the largest value that fits the 15-bit field.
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
        // The date identifiers map 11→0, 13→1, 15→2 and 17→3.
        if (dated) dateIndex = (Elements[2].AI[1] - '1') / 2;
        bits += "0111";
        // For example, identifier 17 with pounds gives 3*2+1 = 7 in the 3 bits.
        Append(bits, uint32_t(dateIndex * 2 + (pounds ? 1 : 0)), 3);
        AppendGTIN12(bits, Elements[0].Data);
        // For "3102" with weight 001250, the value is 2*100000+1250 = 201250. The largest possible
        // value, 999999, still fits 20 bits.
        Append(bits, uint32_t(Elements[1].AI[3] - '0') * 100000 + weight(Elements[1]), 20);
        if (dated) {
            const String& d = Elements[2].Data;
            // For 240315 the value is 24*384 + 2*32 + 15 = 9295.
            Append(bits, Digits(d, 0, 2) * 384 + (Digits(d, 2, 2) - 1) * 32 + Digits(d, 4, 2), 16);
        } else {
            // 38400 is one past the largest date value, 99*384 + 11*32 + 31 = 38399.
            Append(bits, 38400, 16);
        }
        generalFrom = Elements.size();
    } else if (variableMeasure && Elements.size() >= 2 && IsAI(Elements[1], "392") &&
               Elements[1].AI[3] <= '3') {
        bits += "01100";
        // Two placeholder bits are reserved here and filled once the final length is known.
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
        // The first three data digits go into 10 bits; the remaining digits go to general-purpose
        // compaction.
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
    // The separator goes between the price digits and further element strings, and only when such
    // strings follow.
    if (!extra.empty() && generalFrom < Elements.size()) data += FNC1;
    data += GS1CompactionData(Elements, generalFrom);
    TGS1CompactionMode mode = gcmNumeric;
    // The symbol holds whole characters of 12 bits.
    const TGS1BitRoom room = [](size_t Length) { return (12 - Length % 12) % 12; };
    if (!data.empty()) mode = AppendGS1GeneralPurpose(bits, data, room);

    // Pad to whole characters, at least three: a latch to alphanumeric from numeric, then
    // the ISO 646 latch over and over.
    size_t characters = std::max<size_t>(3, (bits.size() + 11) / 12);
    // With 4 segments per row and 4 characters, (4+1) % 4 == 1, so a fifth character is added.
    if (SegmentsPerRow > 0 && (characters + 1) % size_t(SegmentsPerRow) == 1) ++characters;
    PadGS1Bits(bits, mode, characters * 12);
    if (field != NoField) {
        // This count is one more than the 12-bit data characters; 14 data characters give 15,
        // which sets both bits to '1'.
        const size_t symbolCharacters = bits.size() / 12 + 1;
        bits[field] = symbolCharacters % 2 == 1 ? '1' : '0';
        bits[field + 1] = symbolCharacters > 14 ? '1' : '0';
    }
    return bits;
}

} // namespace stavora
