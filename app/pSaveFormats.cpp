#include "app/pSaveFormats.h"

namespace stavora {

const std::vector<TSaveFormat>& SaveFormats() {
    static const std::vector<TSaveFormat> Formats = {
        {"PNG image (*.png)", "png", efPng},    {"SVG drawing (*.svg)", "svg", efSvg},
        {"PDF document (*.pdf)", "pdf", efPdf}, {"EPS drawing (*.eps)", "eps", efEps},
        {"Bitmap file (*.bmp)", "bmp", efBmp},
    };
    return Formats;
}

QStringList SaveFilters() {
    QStringList filters;
    for (const TSaveFormat& f : SaveFormats())
        filters << QString::fromUtf8(f.Filter);
    return filters;
}

QString SaveFileName(const QString& Typed, const QString& Filter) {
    if (Typed.isEmpty() || FormatOfFileName(Typed.toStdString())) return Typed;
    const char* extension = SaveFormats().front().Extension;
    for (const TSaveFormat& f : SaveFormats())
        if (Filter == QString::fromUtf8(f.Filter)) extension = f.Extension;
    return Typed + QLatin1Char('.') + QString::fromUtf8(extension);
}

} // namespace stavora
