#include "app/pPrintRows.h"

#include "catalogue/pPropertyTexts.h"

namespace stavora {

namespace {

constexpr int32_t AngleRow = 5;

bool ReadRow(int32_t Index, const String& Text, double& Value) {
    const String trimmed = Trim(Text);
    if (Index == AngleRow) {
        int32_t whole = 0;
        if (!TryTextToInt(trimmed, whole)) return false;
        Value = whole;
        return true;
    }
    return TryTextToFloat(trimmed, Value);
}

} // namespace

std::string PrintRowRefusal(int32_t Index, const String& Text) {
    if (Index < 0 || Index >= PrintParameterCount) return "No print parameter " + std::to_string(Index);
    double value = 0;
    if (!ReadRow(Index, Text, value)) {
        const String& name = PrintParameters()[size_t(Index)].Name;
        return "Print parameter " + StringToUtf8(name) + " must be " +
               (Index == AngleRow ? "an integer" : "a number") + ", not \"" + StringToUtf8(Text) + "\"";
    }
    return PrintParameterRefusal(Index, value);
}

bool ReadPrintRows(const TPrintRowTexts& Texts, TPrintParameters& Print, std::string& Refusal) {
    double* const lengths[5] = {&Print.Left, &Print.Top, &Print.Module, &Print.Width, &Print.Height};
    for (int32_t index = 0; index < PrintParameterCount; ++index) {
        Refusal = PrintRowRefusal(index, Texts[size_t(index)]);
        if (!Refusal.empty()) return false;
        double value = 0;
        ReadRow(index, Texts[size_t(index)], value);
        if (index == AngleRow)
            Print.Angle = int32_t(value);
        else
            *lengths[index] = value;
    }
    return true;
}

} // namespace stavora
