#include "app/pPrintRows.h"

#include "catalogue/pPropertyTexts.h"

namespace stavora {

namespace {

constexpr int32_t AngleRow = 5;

bool ReadRow(int32_t Index, const String& Text, double& Value) {
    const String Trimmed = Trim(Text);
    if (Index == AngleRow) {
        int32_t Whole = 0;
        if (!TryTextToInt(Trimmed, Whole)) return false;
        Value = Whole;
        return true;
    }
    return TryTextToFloat(Trimmed, Value);
}

} // namespace

std::string PrintRowRefusal(int32_t Index, const String& Text) {
    if (Index < 0 || Index >= PrintParameterCount) return "No print parameter " + std::to_string(Index);
    double Value = 0;
    if (!ReadRow(Index, Text, Value)) {
        const String& Name = PrintParameters()[size_t(Index)].Name;
        return "Print parameter " + StringToUtf8(Name) + " must be " +
               (Index == AngleRow ? "an integer" : "a number") + ", not \"" + StringToUtf8(Text) + "\"";
    }
    return PrintParameterRefusal(Index, Value);
}

bool ReadPrintRows(const TPrintRowTexts& Texts, TPrintParameters& Print, std::string& Refusal) {
    double* const Lengths[5] = {&Print.Left, &Print.Top, &Print.Module, &Print.Width, &Print.Height};
    for (int32_t Index = 0; Index < PrintParameterCount; ++Index) {
        Refusal = PrintRowRefusal(Index, Texts[size_t(Index)]);
        if (!Refusal.empty()) return false;
        double Value = 0;
        ReadRow(Index, Texts[size_t(Index)], Value);
        if (Index == AngleRow)
            Print.Angle = int32_t(Value);
        else
            *Lengths[Index] = Value;
    }
    return true;
}

} // namespace stavora
