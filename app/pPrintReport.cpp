#include "app/pPrintReport.h"

#include "barcode/core/pCommon1D.h"

#include <QString>

#include <cmath>

namespace stavora {

namespace {

// The symbol's printed width (millimetres) with this module and bar-code width; -1 when invalid.
double PrintedWidth(TBarcode1D& Component, double Module, double Width, const TPrintParameters& Print,
                    int32_t HDPI, int32_t VDPI) {
    double totalWidth = 0, totalHeight = 0, symbolWidth = 0, symbolHeight = 0;
    const int32_t code = Component.PrintSize(totalWidth, totalHeight, symbolWidth, symbolHeight, Module,
                                             Width, Print.Height, 0, HDPI, VDPI);
    return code == 0 ? symbolWidth : -1;
}

} // namespace

int32_t PrintedModuleDots(TBarcode1D& Component, const TPrintParameters& Print, int32_t HDPI, int32_t VDPI) {
    if (HDPI <= 0) return 0;
    if (Print.Width <= 0) return MillimetersToPixelsX(Print.Module, HDPI);
    // The width decides the module; find the whole-dot module that prints exactly as wide.
    const double printed = PrintedWidth(Component, 0, Print.Width, Print, HDPI, VDPI);
    const double oneDot = PrintedWidth(Component, 25.4 / HDPI, 0, Print, HDPI, VDPI);
    if (printed <= 0 || oneDot <= 0) return 0;
    const int32_t estimate = int32_t(std::lround(printed / oneDot));
    for (int32_t dots : {estimate, estimate - 1, estimate + 1, estimate - 2, estimate + 2})
        if (dots > 0 &&
            std::fabs(PrintedWidth(Component, dots * 25.4 / HDPI, 0, Print, HDPI, VDPI) - printed) < 1e-9)
            return dots;
    return std::max(estimate, 1);
}

String PrintedModuleText(const TPrintParameters& Print, int32_t Dots, int32_t HDPI) {
    const QString real = QStringLiteral("%1 %2 = %3 mm at %4 dpi")
                             .arg(Dots)
                             .arg(Dots == 1 ? QStringLiteral("dot") : QStringLiteral("dots"))
                             .arg(Dots * 25.4 / HDPI, 0, 'f', 3)
                             .arg(HDPI);
    const QString text = Print.Width > 0
                             ? QStringLiteral("Width %1 mm: module %2").arg(Print.Width, 0, 'f', 2).arg(real)
                             : QStringLiteral("Module %1 mm = %2").arg(Print.Module, 0, 'f', 2).arg(real);
    return text.toStdU16String();
}

} // namespace stavora
