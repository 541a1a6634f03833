#pragma once
// What a TBitmap holds: the QImage (always Format_RGB32 when not empty), its resolution
// and the canvas drawing on it. Code on the Qt side (clipboard, widgets, tests) reaches
// the image through TBitmap::Private().

#include "QtCanvas.h"

#include <QImage>

namespace stavora {

class TBitmapPrivate {
public:
    TBitmapPrivate();

    // Replaces the picture with a copy of Picture (converted to 32 bits, this resolution).
    void SetImage(const QImage& Picture);
    // Writes the resolution into the image, so that saved files carry it.
    void ApplyDPI();

    QImage Image;
    int32_t DPI = 96;
    TQtCanvas Canvas;
};

} // namespace stavora
