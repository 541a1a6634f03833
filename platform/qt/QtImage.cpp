#include "QtImage.h"

#include <cmath>

namespace stavora {

QImage QImageView(const TBitmap& Bitmap) {
    const uint32_t* Bits = Bitmap.Bits();
    if (!Bits) return QImage();
    QImage View(reinterpret_cast<const uchar*>(Bits), Bitmap.Width(), Bitmap.Height(),
                qsizetype(Bitmap.Width()) * 4, QImage::Format_RGB32);
    const int DotsPerMeter = int(std::lround(Bitmap.DPI() / 0.0254));
    View.setDotsPerMeterX(DotsPerMeter);
    View.setDotsPerMeterY(DotsPerMeter);
    return View;
}

QImage ToQImage(const TBitmap& Bitmap) {
    return QImageView(Bitmap).copy();
}

void AssignQImage(TBitmap& Bitmap, const QImage& Image) {
    if (Image.isNull()) {
        Bitmap.SetSize(0, 0);
        return;
    }
    const QImage Pixels = Image.convertToFormat(QImage::Format_RGB32);
    Bitmap.Assign(Pixels.width(), Pixels.height(), reinterpret_cast<const uint32_t*>(Pixels.constBits()),
                  size_t(Pixels.bytesPerLine() / 4));
}

} // namespace stavora
