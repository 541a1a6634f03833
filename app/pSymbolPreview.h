#pragma once
// TSymbolPreview: the window's view of its picture control, at a zoom (100 %, 200 %, ...) or
// fitted to the view. The picture is drawn again at the scale it is shown at (the zoom times
// the screen's device pixel ratio, in whole multiples), so module edges and text stay as
// sharp zoomed, fitted or on a dense screen as at 1:1. A picture larger than the view
// scrolls. Nothing here changes the picture's bitmap: what is saved, copied and printed
// stays the symbol's own pixels.

#include "platform/Image.h"

#include <QImage>
#include <QScrollArea>

#include <functional>

namespace stavora {

class TSymbolPreview : public QScrollArea {
public:
    explicit TSymbolPreview(TImage* Image, QWidget* Parent = nullptr);
    ~TSymbolPreview() override;

    // The zoom as a factor (1 = 100 %); FitZoom shows the whole picture as large as the view allows.
    static constexpr double FitZoom = 0;
    double Zoom() const { return FZoom; }
    void SetZoom(double Value);
    bool Fit() const { return FZoom <= FitZoom; }
    // View pixels per picture pixel on a screen of DevicePixelRatio (0: the view's own). Fitted,
    // it is chosen so that a picture pixel covers whole device pixels whenever it is enlarged.
    double Scale(double DevicePixelRatio = 0) const;
    // Follows a change of the picture (its size or what it shows).
    void BitmapResized();
    // The widget the picture is painted on (the zoomed picture's size, or the view when fitted).
    QWidget* Surface() const { return widget(); }
    // What the surface shows, painted for a screen of DevicePixelRatio.
    QImage Painted(double DevicePixelRatio) const;

    // The view's size changed: the host resizes the picture to follow it.
    std::function<void()> OnViewResize;
    // The picture drawn again Factor times larger (a null image when it cannot be: then the
    // picture itself is enlarged).
    std::function<QImage(int32_t Factor)> RenderScaled;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    class TSurface;
    void Paint(QPainter& Painter, double DevicePixelRatio) const;
    // The picture Factor times larger, drawn once for each picture and factor.
    const QImage& Rendered(int32_t Factor) const;

    TImage* FImage;
    double FZoom = FitZoom;
    mutable QImage FRendered;
    mutable int32_t FRenderedFactor = 0;
};

} // namespace stavora
