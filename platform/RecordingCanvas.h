#pragma once
// TRecordingCanvas: a canvas for layout and rendering tests. It draws nothing; it records
// every call with the pen, brush and background mode in force, and measures text with
// fixed metrics (every character CharWidth pixels wide, every text CharHeight high,
// whatever the font), so that expected positions can be worked out by hand.

#include "Canvas.h"

#include <vector>

namespace stavora {

enum TCanvasCallKind : uint8_t {
    ccFillRect,
    ccPolygon,
    ccSetPixel,
    ccTextOut,
    ccSelectFont,
    ccSetBkMode,
    ccSetTextColor,
    ccSetMapMode,
    ccSetWindowExt,
    ccSetViewportExt,
    ccStretchDraw,
};

struct TCanvasCall {
    TCanvasCallKind Kind = ccFillRect;
    // State in force when the call was made.
    TPen Pen;
    TBrush Brush;
    TBkMode BkMode = bkOpaque;
    TColor TextColor = clBlack;
    TDeviceFont Font; // the selected font (for ccSelectFont: the one selected by the call)

    TRect Rect;                 // FillRect, StretchDraw (destination)
    std::vector<TPoint> Points; // Polygon: its points; SetPixel, TextOut: the position
    TColor Color = clBlack;     // SetPixel, SetTextColor
    String Text;                // TextOut
    std::vector<int32_t> Dx;    // TextOut advances (empty when none were given)
    TBkMode NewBkMode = bkOpaque;
    TMapMode MapMode = MM_TEXT;
    TSize Extent; // SetWindowExt, SetViewportExt; StretchDraw: the source size
};

class TRecordingCanvas : public TCanvas {
public:
    explicit TRecordingCanvas(int32_t HDPI = 96, int32_t VDPI = 96);

    int32_t CharWidth = 6;
    int32_t CharHeight = 10;
    std::vector<TCanvasCall> Calls;

    void SetResolution(int32_t HDPI, int32_t VDPI);
    void Clear() { Calls.clear(); }
    // The recorded calls of one kind, in order.
    std::vector<const TCanvasCall*> CallsOf(TCanvasCallKind Kind) const;
    size_t Count(TCanvasCallKind Kind) const { return CallsOf(Kind).size(); }

    int32_t TextWidth(const String& Text) override;
    int32_t TextHeight(const String& Text) override;
    void FillRect(const TRect& Rect) override;
    void Polygon(std::span<const TPoint> Points) override;
    void SetPixel(int32_t X, int32_t Y, TColor Color) override;
    void TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) override;
    void StretchDraw(const TRect& Dest, const TBitmap& Source) override;
    int32_t HorizontalDPI() const override { return FHDPI; }
    int32_t VerticalDPI() const override { return FVDPI; }

    TDeviceFont SelectFont(const TDeviceFont& Font) override;
    void SetBkMode(TBkMode Mode) override;
    void SetTextColor(TColor Color) override;
    void SetMapMode(TMapMode Mode) override;
    void SetWindowExt(TSize Ext) override;
    void SetViewportExt(TSize Ext) override;

private:
    TCanvasCall& Record(TCanvasCallKind Kind);

    int32_t FHDPI;
    int32_t FVDPI;
};

} // namespace stavora
