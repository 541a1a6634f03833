#pragma once
// TSymbolPreview: the window's view of its picture control. The picture's bitmap is shown
// 1:1 inside a scroll area, so a symbol larger than the view scrolls instead of being cut;
// with Fit on, the bitmap is scaled down (never up) to the view for looking only. Nothing
// here changes the bitmap: what is saved, copied and printed stays the symbol's own pixels.

#include "platform/Image.h"

#include <QScrollArea>

#include <functional>

namespace stavora {

class TSymbolPreview : public QScrollArea {
public:
    explicit TSymbolPreview(TImage* Image, QWidget* Parent = nullptr);
    ~TSymbolPreview() override;

    bool Fit() const { return FFit; }
    void SetFit(bool Value);
    // The scale the bitmap is shown at: 1, or below 1 while Fit shrinks it.
    double Scale() const;
    // Follows a change of the bitmap's size (the picture keeps no notification for it).
    void BitmapResized();
    // The widget the bitmap is painted on (its size is the bitmap's, unless fitted).
    QWidget* Surface() const { return widget(); }

    // The view's size changed: the host resizes the picture to follow it.
    std::function<void()> OnViewResize;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    class TSurface;
    TImage* FImage;
    bool FFit = false;
};

} // namespace stavora
