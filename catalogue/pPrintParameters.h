#pragma once
// The six print parameters and the one check that decides whether they can be printed,
// shared by the window's Print and the exporter's PDF output.
#include <cstdint>
#include <string>

namespace stavora {

// Millimetres and degrees, with the window's defaults.
struct TPrintParameters {
    double Left = 20;
    double Top = 20;
    double Module = 0.2;
    double Width = 40;
    double Height = 30;
    int32_t Angle = 0;
};

// "" when Value may stand in print-parameter row Index (0 Left .. 5 Angle, in grid order),
// else why not, naming the row and its range: a finite number from the row's minimum to its
// maximum. Width may also be 0, which leaves the width to the module.
std::string PrintParameterRefusal(int32_t Index, double Value);
// The first refusal among the six, or "" when all can be printed.
std::string PrintParametersRefusal(const TPrintParameters& Print);

} // namespace stavora
