#include "tests/support/Render.h"

namespace stavora::test {

int32_t RenderSymbol(TBarcode1D& Barcode, TBitmap& Bitmap, int32_t Module, int32_t Angle, int32_t QuietZone) {
    // Text is measured on the bitmap's own canvas, so it needs one before the size is known.
    if (Bitmap.Empty()) Bitmap.SetSize(1, 1);
    int32_t TotalWidth = 0, TotalHeight = 0, SymbolWidth = 0, SymbolHeight = 0;
    int32_t Code = Barcode.DrawToSize(TotalWidth, TotalHeight, SymbolWidth, SymbolHeight, &Bitmap.Canvas(),
                                      Module, 0, Angle);
    if (Code != 0) return Code;

    Bitmap.SetSize(TotalWidth + 2 * QuietZone, TotalHeight + 2 * QuietZone);
    TCanvas& Canvas = Bitmap.Canvas();
    const TBrush Brush = Canvas.Brush;
    const TPen Pen = Canvas.Pen;
    Canvas.Brush = TBrush{clWhite, bsSolid};
    Canvas.Pen.Color = clWhite;
    Canvas.FillRect(Rect(0, 0, Bitmap.Width(), Bitmap.Height()));
    Canvas.Brush = Brush;
    Canvas.Pen = Pen;

    return Barcode.DrawTo(&Canvas, QuietZone, QuietZone, Module, 0, Angle);
}

} // namespace stavora::test
