#pragma once
// QImage views of the core's bitmaps, for code on the Qt side (widgets, the clipboard,
// programs that used TSymbol's QImage).

#include "platform/Bitmap.h"

#include <QImage>

namespace stavora {

// A QImage on Bitmap's own pixels (RGB32, the bitmap's resolution), no copy: valid while
// the bitmap is neither resized, drawn on nor destroyed. Null for an empty bitmap.
QImage QImageView(const TBitmap& Bitmap);
// A QImage of its own holding Bitmap's pixels and resolution.
QImage ToQImage(const TBitmap& Bitmap);
// Replaces Bitmap's picture with Image (converted to 32 bits; the bitmap keeps its resolution).
void AssignQImage(TBitmap& Bitmap, const QImage& Image);

} // namespace stavora
