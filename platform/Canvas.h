#pragma once
// TCanvas: the drawing surface the barcode library paints and measures on.
// It offers exactly what the engine needs; the Qt canvas (platform/qt) draws on a QImage
// or a printer page, the recording canvas (RecordingCanvas.h) serves tests.

#include "Font.h"
#include "Types.h"

#include <span>

namespace stavora {

class TBitmap;

enum TPenStyle : uint8_t { psSolid, psClear };
enum TPenMode : uint8_t { pmCopy, pmXor };
enum TBrushStyle : uint8_t { bsSolid, bsClear };
enum TBkMode : uint8_t { bkTransparent = 1, bkOpaque = 2 };
enum TMapMode : uint8_t { MM_TEXT = 1, MM_LOMETRIC = 2, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8 };

struct TPen {
    TColor Color = clBlack;
    int32_t Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
    friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TSize {
    int32_t cx = 0;
    int32_t cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    TPen Pen;
    TBrush Brush;

    // The canvas font, used when no text font is given. Assigning it selects the
    // device font made from it at the canvas's vertical resolution.
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& Value);

    virtual TBkMode GetBkMode() const { return FBkMode; }
    virtual void SetBkMode(TBkMode Mode) { FBkMode = Mode; }
    virtual void SetTextColor(TColor Color) { FTextColor = Color; }
    TColor TextColor() const { return FTextColor; }
    virtual void SetTextCharacterExtra(int32_t Extra) { FCharacterExtra = Extra; }
    int32_t TextCharacterExtra() const { return FCharacterExtra; }

    // Selects a device font and returns the one selected before.
    virtual TDeviceFont SelectFont(const TDeviceFont& Font);
    const TDeviceFont& SelectedFont() const { return FSelected; }

    // Extents of Text in the selected font, device pixels (unrotated).
    virtual int32_t TextWidth(const String& Text) = 0;
    virtual int32_t TextHeight(const String& Text) = 0;

    // Fills Rect (right and bottom exclusive) with the brush.
    virtual void FillRect(const TRect& Rect) = 0;
    // Fills the polygon with the brush and outlines it with the pen, corners inclusive.
    virtual void Polygon(std::span<const TPoint> Points) = 0;
    virtual void SetPixel(int32_t X, int32_t Y, TColor Color) = 0;
    // Text at the top-left reference point (X, Y) of the unrotated text, rotated by the
    // selected font's escapement; Dx (may be empty) gives each character's advance.
    virtual void TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) = 0;
    // Copies Source scaled into Dest.
    virtual void StretchDraw(const TRect& Dest, const TBitmap& Source) = 0;

    // LOGPIXELSX and LOGPIXELSY.
    virtual int32_t HorizontalDPI() const = 0;
    virtual int32_t VerticalDPI() const = 0;

    virtual TMapMode GetMapMode() const { return FMapMode; }
    virtual void SetMapMode(TMapMode Mode) { FMapMode = Mode; }
    virtual TSize GetWindowExt() const { return FWindowExt; }
    virtual void SetWindowExt(TSize Ext) { FWindowExt = Ext; }
    virtual TSize GetViewportExt() const { return FViewportExt; }
    virtual void SetViewportExt(TSize Ext) { FViewportExt = Ext; }

protected:
    // Called by SetFont and by implementations once their resolution is known.
    void SelectCanvasFont();

private:
    TFont FFont;
    TDeviceFont FSelected;
    TBkMode FBkMode = bkOpaque;
    TColor FTextColor = clBlack;
    int32_t FCharacterExtra = 0;
    TMapMode FMapMode = MM_TEXT;
    TSize FWindowExt{1, 1};
    TSize FViewportExt{1, 1};
};

} // namespace stavora
