#include "catalogue/pPrintParameters.h"

#include "catalogue/pCatalogue.h"

#include <cmath>
#include <sstream>

namespace stavora {

namespace {

constexpr int32_t WidthRow = 3;

std::string NumberText(double Value) {
    std::ostringstream text;
    text.precision(12);
    text << Value;
    return text.str();
}

} // namespace

std::string PrintParameterRefusal(int32_t Index, double Value) {
    if (Index < 0 || Index >= PrintParameterCount) return "No print parameter " + std::to_string(Index);
    const TPrintParametersItem& row = PrintParameters()[size_t(Index)];
    const bool integer = row.PropType == ptInteger;
    const double min = integer ? row.MinValue : row.MinFloat;
    const double max = integer ? row.MaxValue : row.MaxFloat;
    if (Index == WidthRow && Value == 0) return {};
    if (std::isfinite(Value) && Value >= min && Value <= max && (!integer || Value == std::trunc(Value)))
        return {};
    std::string name;
    for (const char16_t c : row.Name)
        name += char(c); // the row names are ASCII
    return "Print parameter " + name + " must be " + (integer ? "an integer " : "") + "from " +
           NumberText(min) + " to " + NumberText(max) + (Index == WidthRow ? " (or 0)" : "") + ", not " +
           NumberText(Value);
}

std::string PrintParametersRefusal(const TPrintParameters& Print) {
    const double values[PrintParameterCount] = {Print.Left,  Print.Top,    Print.Module,
                                                Print.Width, Print.Height, double(Print.Angle)};
    for (int32_t index = 0; index < PrintParameterCount; ++index)
        if (std::string refusal = PrintParameterRefusal(index, values[index]); !refusal.empty())
            return refusal;
    return {};
}

} // namespace stavora
