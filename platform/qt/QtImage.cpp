#include "QtImage.h"

#include <cmath>

namespace stavora {

QImage QImageView(const TBitmap& Bitmap) {
    const uint32_t* bits = Bitmap.Bits();
    if (!bits) return QImage();
    QImage view(reinterpret_cast<const uchar*>(bits), Bitmap.Width(), Bitmap.Height(),
                qsizetype(Bitmap.Width()) * 4, QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(Bitmap.DPI() / 0.0254));
    view.setDotsPerMeterX(dotsPerMeter);
    view.setDotsPerMeterY(dotsPerMeter);
    return view;
}

QImage ToQImage(const TBitmap& Bitmap) {
    return QImageView(Bitmap).copy();
}

void AssignQImage(TBitmap& Bitmap, const QImage& Image) {
    if (Image.isNull()) {
        Bitmap.SetSize(0, 0);
        return;
    }
    const QImage pixels = Image.convertToFormat(QImage::Format_RGB32);
    Bitmap.Assign(pixels.width(), pixels.height(), reinterpret_cast<const uint32_t*>(pixels.constBits()),
                  size_t(pixels.bytesPerLine() / 4));
}

} // namespace stavora
