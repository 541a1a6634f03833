#pragma once
// TPrintParameters: where a printed symbol goes on its page, in millimetres and degrees,
// with the window's defaults (the six print-parameter rows).

#include <cstdint>

namespace stavora {

struct TPrintParameters {
    double Left = 20;
    double Top = 20;
    double Module = 0.2;
    double Width = 40;
    double Height = 30;
    int32_t Angle = 0;
};

} // namespace stavora
