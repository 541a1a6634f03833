#include "barcode/composite/common/pCompositeData.h"

namespace stavora {

namespace {

uint32_t Digits(const String& Text, size_t From, size_t Count) {
    uint32_t value = 0;
    for (size_t i = From; i < From + Count && i < Text.size(); ++i)
        value = value * 10 + uint32_t(Text[i] - u'0');
    return value;
}

bool IsDated(const std::vector<TGS1Element>& Elements) {
    return !Elements.empty() && (Elements[0].AI == "11" || Elements[0].AI == "17") &&
           Elements[0].Data.size() == 6;
}

} // namespace

std::string CompositeDataBits(const std::vector<TGS1Element>& Elements, const TGS1BitRoom& Room,
                              TGS1CompactionMode& Mode) {
    std::string bits;
    String data;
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
    } else {
        bits = "0";
        data = GS1CompactionData(Elements);
    }
    Mode = gcmNumeric;
    if (!data.empty()) Mode = AppendGS1GeneralPurpose(bits, data, Room);
    return bits;
}

} // namespace stavora
