#include "catalogue/pPrintParameters.h"

#include "catalogue/pCatalogue.h"

#include <cmath>
#include <sstream>

namespace stavora {

namespace {

constexpr int32_t WidthRow = 3;

std::string NumberText(double Value) {
    std::ostringstream Text;
    Text.precision(12);
    Text << Value;
    return Text.str();
}

} // namespace

std::string PrintParameterRefusal(int32_t Index, double Value) {
    if (Index < 0 || Index >= PrintParameterCount) return "No print parameter " + std::to_string(Index);
    const TPrintParametersItem& Row = PrintParameters()[size_t(Index)];
    const bool Integer = Row.PropType == ptInteger;
    const double Min = Integer ? Row.MinValue : Row.MinFloat;
    const double Max = Integer ? Row.MaxValue : Row.MaxFloat;
    if (Index == WidthRow && Value == 0) return {};
    if (std::isfinite(Value) && Value >= Min && Value <= Max && (!Integer || Value == std::trunc(Value)))
        return {};
    std::string Name;
    for (const char16_t c : Row.Name)
        Name += char(c); // the row names are ASCII
    return "Print parameter " + Name + " must be " + (Integer ? "an integer " : "") + "from " +
           NumberText(Min) + " to " + NumberText(Max) + (Index == WidthRow ? " (or 0)" : "") + ", not " +
           NumberText(Value);
}

std::string PrintParametersRefusal(const TPrintParameters& Print) {
    const double Values[PrintParameterCount] = {Print.Left,  Print.Top,    Print.Module,
                                                Print.Width, Print.Height, double(Print.Angle)};
    for (int32_t Index = 0; Index < PrintParameterCount; ++Index)
        if (std::string Refusal = PrintParameterRefusal(Index, Values[Index]); !Refusal.empty())
            return Refusal;
    return {};
}

} // namespace stavora
