#include "app/pPrintReport.h"

#include "barcode/core/pCommon1D.h"

#include <QString>

#include <cmath>

namespace stavora {

namespace {

// The symbol's printed width (millimetres) with this module and bar-code width; -1 when invalid.
double PrintedWidth(TBarcode1D& Component, double Module, double Width, const TPrintParameters& Print,
                    int32_t HDPI, int32_t VDPI) {
    double TotalWidth = 0, TotalHeight = 0, SymbolWidth = 0, SymbolHeight = 0;
    const int32_t Code = Component.PrintSize(TotalWidth, TotalHeight, SymbolWidth, SymbolHeight, Module,
                                             Width, Print.Height, 0, HDPI, VDPI);
    return Code == 0 ? SymbolWidth : -1;
}

} // namespace

int32_t PrintedModuleDots(TBarcode1D& Component, const TPrintParameters& Print, int32_t HDPI, int32_t VDPI) {
    if (HDPI <= 0) return 0;
    if (Print.Width <= 0) return MillimetersToPixelsX(Print.Module, HDPI);
    // The width decides the module; find the whole-dot module that prints exactly as wide.
    const double Printed = PrintedWidth(Component, 0, Print.Width, Print, HDPI, VDPI);
    const double OneDot = PrintedWidth(Component, 25.4 / HDPI, 0, Print, HDPI, VDPI);
    if (Printed <= 0 || OneDot <= 0) return 0;
    const int32_t Estimate = int32_t(std::lround(Printed / OneDot));
    for (int32_t Dots : {Estimate, Estimate - 1, Estimate + 1, Estimate - 2, Estimate + 2})
        if (Dots > 0 &&
            std::fabs(PrintedWidth(Component, Dots * 25.4 / HDPI, 0, Print, HDPI, VDPI) - Printed) < 1e-9)
            return Dots;
    return std::max(Estimate, 1);
}

String PrintedModuleText(const TPrintParameters& Print, int32_t Dots, int32_t HDPI) {
    const QString Real = QStringLiteral("%1 %2 = %3 mm at %4 dpi")
                             .arg(Dots)
                             .arg(Dots == 1 ? QStringLiteral("dot") : QStringLiteral("dots"))
                             .arg(Dots * 25.4 / HDPI, 0, 'f', 3)
                             .arg(HDPI);
    const QString Text = Print.Width > 0
                             ? QStringLiteral("Width %1 mm: module %2").arg(Print.Width, 0, 'f', 2).arg(Real)
                             : QStringLiteral("Module %1 mm = %2").arg(Print.Module, 0, 'f', 2).arg(Real);
    return Text.toStdU16String();
}

} // namespace stavora
