#include "Canvas.h"

namespace stavora {

void TCanvas::SetFont(const TFont& Value) {
    FFont.Assign(Value);
    SelectCanvasFont();
}

TDeviceFont TCanvas::SelectFont(const TDeviceFont& Font) {
    TDeviceFont previous = FSelected;
    FSelected = Font;
    return previous;
}

void TCanvas::SelectCanvasFont() {
    SelectFont(MakeDeviceFont(FFont, VerticalDPI(), 0));
}

} // namespace stavora
