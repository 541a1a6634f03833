/*
 * A picture control whose bitmap is created at the control's size on first canvas access and which
 * passes repaint requests to an optional callback.
 */
#include "Image.h"

namespace stavora {

TImage::TImage(TComponent* AOwner) : TComponent(AOwner) {}

TImage::~TImage() = default;

void TImage::SetBounds(int32_t Width, int32_t Height) {
    FWidth = Width;
    FHeight = Height;
}

TCanvas& TImage::Canvas() {
    if (FBitmap.Empty()) FBitmap.SetSize(FWidth, FHeight);
    return FBitmap.Canvas();
}

void TImage::Invalidate() {
    if (OnInvalidate) OnInvalidate();
}

} // namespace stavora
