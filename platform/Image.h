#pragma once
// TImage: the picture control. A bitmap with the control's Width and Height, usable
// without a window; the application shows it in a widget (ImageView).

#include "Bitmap.h"
#include "Component.h"

#include <functional>

namespace stavora {

class TImage : public TComponent {
public:
    explicit TImage(TComponent* AOwner = nullptr);
    ~TImage() override;
    std::string ClassName() const override { return "TImage"; }

    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    void SetBounds(int32_t Width, int32_t Height);

    // The picture's bitmap: empty until drawn on or sized.
    TBitmap& Bitmap() { return FBitmap; }
    const TBitmap& Bitmap() const { return FBitmap; }
    // The canvas of the picture's bitmap, sized to the control first when empty.
    TCanvas& Canvas();

    // The picture changed (a view repaints).
    void Invalidate();
    std::function<void()> OnInvalidate;

private:
    int32_t FWidth = 105;
    int32_t FHeight = 105;
    TBitmap FBitmap;
};

} // namespace stavora
