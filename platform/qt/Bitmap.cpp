#include "platform/Bitmap.h"

#include "BitmapPrivate.h"

#include <QPainter>
#include <QString>

#include <cmath>

namespace stavora {

TBitmapPrivate::TBitmapPrivate() {
    Canvas.SetImage(&Image);
    Canvas.SetResolution(DPI, DPI);
}

void TBitmapPrivate::SetImage(const QImage& Picture) {
    Image = Picture.isNull() ? QImage() : Picture.convertToFormat(QImage::Format_RGB32);
    ApplyDPI();
}

void TBitmapPrivate::ApplyDPI() {
    if (Image.isNull() || DPI <= 0) return;
    const int DotsPerMeter = int(std::lround(DPI / 0.0254));
    Image.setDotsPerMeterX(DotsPerMeter);
    Image.setDotsPerMeterY(DotsPerMeter);
}

TBitmap::TBitmap() : d(std::make_unique<TBitmapPrivate>()) {}

TBitmap::~TBitmap() = default;

int32_t TBitmap::Width() const {
    return d->Image.width();
}

int32_t TBitmap::Height() const {
    return d->Image.height();
}

bool TBitmap::Empty() const {
    return d->Image.isNull();
}

void TBitmap::SetSize(int32_t Width, int32_t Height) {
    if (Width == this->Width() && Height == this->Height()) return;
    if (Width <= 0 || Height <= 0) {
        d->Image = QImage();
        return;
    }
    QImage Resized(Width, Height, QImage::Format_RGB32);
    Resized.fill(Qt::white);
    if (!d->Image.isNull()) {
        QPainter Painter(&Resized);
        Painter.setCompositionMode(QPainter::CompositionMode_Source);
        Painter.drawImage(0, 0, d->Image);
    }
    d->Image = std::move(Resized);
    d->ApplyDPI();
}

void TBitmap::SetDPI(int32_t DPI) {
    if (DPI <= 0) return;
    d->DPI = DPI;
    d->ApplyDPI();
    d->Canvas.SetResolution(DPI, DPI);
}

int32_t TBitmap::DPI() const {
    return d->DPI;
}

TCanvas& TBitmap::Canvas() {
    return d->Canvas;
}

TColor TBitmap::Pixel(int32_t X, int32_t Y) const {
    if (!d->Image.valid(X, Y)) return clNone;
    const QRgb Value = d->Image.pixel(X, Y);
    return RGB(qRed(Value), qGreen(Value), qBlue(Value));
}

bool TBitmap::SaveToFile(const std::string& FileName) const {
    if (d->Image.isNull() || FileName.empty()) return false;
    return d->Image.save(QString::fromStdString(FileName));
}

} // namespace stavora
