#include "tests/support/Render.h"

#include "platform/qt/QtImage.h"

#include <QImage>

namespace stavora::test {

int32_t RenderSymbol(TBarcode1D& Barcode, TBitmap& Bitmap, int32_t Module, int32_t Angle, int32_t QuietZone) {
    // Text is measured on the bitmap's own canvas, so it needs one before the size is known.
    if (Bitmap.Empty()) Bitmap.SetSize(1, 1);
    int32_t totalWidth = 0, totalHeight = 0, symbolWidth = 0, symbolHeight = 0;
    int32_t code = Barcode.DrawToSize(totalWidth, totalHeight, symbolWidth, symbolHeight, &Bitmap.Canvas(),
                                      Module, 0, Angle);
    if (code != 0) return code;

    Bitmap.SetSize(totalWidth + 2 * QuietZone, totalHeight + 2 * QuietZone);
    TCanvas& canvas = Bitmap.Canvas();
    const TBrush brush = canvas.Brush;
    const TPen pen = canvas.Pen;
    canvas.Brush = TBrush{clWhite, bsSolid};
    canvas.Pen.Color = clWhite;
    canvas.FillRect(Rect(0, 0, Bitmap.Width(), Bitmap.Height()));
    canvas.Brush = brush;
    canvas.Pen = pen;

    return Barcode.DrawTo(&canvas, QuietZone, QuietZone, Module, 0, Angle);
}

TBitmap FramedForReading(const QImage& Picture, int32_t MarginX, int32_t MarginY) {
    QImage framed(Picture.width() + 2 * MarginX, Picture.height() + 2 * MarginY, QImage::Format_RGB32);
    framed.fill(Qt::white);
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x)
            framed.setPixel(x + MarginX, y + MarginY, Picture.pixel(x, y));
    TBitmap bitmap;
    AssignQImage(bitmap, framed);
    return bitmap;
}

} // namespace stavora::test
