/*
 * Records canvas calls without drawing anything. Each drawing call and each state setter appends
 * one TCanvasCall through Record, which snapshots the pen, brush, background mode, text colour and
 * selected font at that moment. Text is measured from CharWidth and CharHeight alone. The device
 * font is built from Font() at the vertical DPI, both on construction and in SetResolution,
 * through the base SelectFont, so neither adds a call.
 */
#include "RecordingCanvas.h"

#include "Bitmap.h"

namespace stavora {

TRecordingCanvas::TRecordingCanvas(int32_t HDPI, int32_t VDPI) : FHDPI(HDPI), FVDPI(VDPI) {
    TCanvas::SelectFont(MakeDeviceFont(Font(), FVDPI, 0));
}

void TRecordingCanvas::SetResolution(int32_t HDPI, int32_t VDPI) {
    FHDPI = HDPI;
    FVDPI = VDPI;
    TCanvas::SelectFont(MakeDeviceFont(Font(), FVDPI, 0));
}

// The pointers point into Calls, so they become invalid when Calls grows or is cleared.
std::vector<const TCanvasCall*> TRecordingCanvas::CallsOf(TCanvasCallKind Kind) const {
    std::vector<const TCanvasCall*> result;
    for (const TCanvasCall& call : Calls)
        if (call.Kind == Kind) result.push_back(&call);
    return result;
}

TCanvasCall& TRecordingCanvas::Record(TCanvasCallKind Kind) {
    // The reference stays valid only until Calls grows again, so callers fill their call-specific
    // fields at once.
    TCanvasCall& call = Calls.emplace_back();
    call.Kind = Kind;
    call.Pen = Pen;
    call.Brush = Brush;
    call.BkMode = GetBkMode();
    call.TextColor = TextColor();
    call.Font = SelectedFont();
    return call;
}

int32_t TRecordingCanvas::TextWidth(const String& Text) {
    // This counts code units: "abc" gives 18 with CharWidth 6, and a surrogate pair counts as two.
    return CharWidth * int32_t(Text.size());
}

int32_t TRecordingCanvas::TextHeight(const String&) {
    return CharHeight;
}

void TRecordingCanvas::FillRect(const TRect& Rect) {
    Record(ccFillRect).Rect = Rect;
}

void TRecordingCanvas::Polygon(std::span<const TPoint> Points) {
    Record(ccPolygon).Points.assign(Points.begin(), Points.end());
}

void TRecordingCanvas::SetPixel(int32_t X, int32_t Y, TColor Color) {
    TCanvasCall& call = Record(ccSetPixel);
    call.Points = {Point(X, Y)};
    call.Color = Color;
}

void TRecordingCanvas::TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) {
    TCanvasCall& call = Record(ccTextOut);
    call.Points = {Point(X, Y)};
    call.Text = Text;
    call.Dx.assign(Dx.begin(), Dx.end());
}

void TRecordingCanvas::StretchDraw(const TRect& Dest, const TBitmap& Source) {
    TCanvasCall& call = Record(ccStretchDraw);
    call.Rect = Dest;
    call.Extent = TSize{Source.Width(), Source.Height()};
}

TDeviceFont TRecordingCanvas::SelectFont(const TDeviceFont& Font) {
    // The base selects the font first, so the recorded Font is the new one.
    TDeviceFont previous = TCanvas::SelectFont(Font);
    Record(ccSelectFont);
    return previous;
}

void TRecordingCanvas::SetBkMode(TBkMode Mode) {
    // Setters record before applying the change, so the snapshot holds the old state and the new
    // value sits in its own field.
    Record(ccSetBkMode).NewBkMode = Mode;
    TCanvas::SetBkMode(Mode);
}

void TRecordingCanvas::SetTextColor(TColor Color) {
    Record(ccSetTextColor).Color = Color;
    TCanvas::SetTextColor(Color);
}

void TRecordingCanvas::SetMapMode(TMapMode Mode) {
    Record(ccSetMapMode).MapMode = Mode;
    TCanvas::SetMapMode(Mode);
}

void TRecordingCanvas::SetWindowExt(TSize Ext) {
    Record(ccSetWindowExt).Extent = Ext;
    TCanvas::SetWindowExt(Ext);
}

void TRecordingCanvas::SetViewportExt(TSize Ext) {
    Record(ccSetViewportExt).Extent = Ext;
    TCanvas::SetViewportExt(Ext);
}

} // namespace stavora
