#pragma once
// Drawing steps leave the canvas as they found it: its pen, brush and background mode.
#include "platform/Canvas.h"

namespace stavora {

// Remembers pen, brush and background mode and puts them back when it leaves scope.
class TCanvasStateGuard {
public:
    explicit TCanvasStateGuard(TCanvas& Canvas)
        : FCanvas(Canvas), FPen(Canvas.Pen), FBrush(Canvas.Brush), FBkMode(Canvas.GetBkMode()) {}
    ~TCanvasStateGuard() {
        FCanvas.SetBkMode(FBkMode);
        FCanvas.Pen = FPen;
        FCanvas.Brush = FBrush;
    }
    TCanvasStateGuard(const TCanvasStateGuard&) = delete;
    TCanvasStateGuard& operator=(const TCanvasStateGuard&) = delete;

private:
    TCanvas& FCanvas;
    TPen FPen;
    TBrush FBrush;
    TBkMode FBkMode;
};

// A solid brush and a one-pixel pen of the same colour: polygons cover their corners.
inline void SetFillColor(TCanvas& Canvas, TColor Color) {
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = Color;
    Canvas.Pen = TPen{Color, 1, psSolid, pmCopy};
}

} // namespace stavora
