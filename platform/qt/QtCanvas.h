#pragma once
// TQtCanvas: the canvas drawing with QPainter, aliased, either on a QImage (a painter
// for each call, so the image may be replaced at any time) or through a painter its
// owner keeps open (a printer page). Without either it only measures.

#include "platform/Canvas.h"

#include <QColor>
#include <QFont>

#include <memory>
#include <vector>

class QImage;
class QPainter;
class QPaintDevice;

namespace stavora {

class TQtFontEntry;

class TQtCanvas : public TCanvas {
public:
    TQtCanvas();

    // Draw on Image (nullptr: nowhere).
    void SetImage(QImage* Image);
    // Draw through Painter, open on some device, until given nullptr.
    void SetPainter(QPainter* Painter);
    // The resolution reported to the engine; the canvas font is made again for it.
    void SetResolution(int32_t HDPI, int32_t VDPI);

    int32_t TextWidth(const String& Text) override;
    int32_t TextHeight(const String& Text) override;
    void FillRect(const TRect& Rect) override;
    void Polygon(std::span<const TPoint> Points) override;
    void SetPixel(int32_t X, int32_t Y, TColor Color) override;
    void TextOut(int32_t X, int32_t Y, const String& Text, std::span<const int32_t> Dx) override;
    void StretchDraw(const TRect& Dest, const TBitmap& Source) override;
    int32_t HorizontalDPI() const override { return FHDPI; }
    int32_t VerticalDPI() const override { return FVDPI; }

    // The Qt font that draws a device font: pixel size from its height, no antialiasing,
    // no kerning (each character keeps its own advance).
    static QFont ToQFont(const TDeviceFont& Font);

protected:
    // The image drawn on when there is no painter (nullptr when none).
    QImage* Image() const { return FPainter ? nullptr : FImage; }
    // The selected font as Qt draws it on the target (or measures it without one), made
    // once per thread, font and resolution.
    const TQtFontEntry& SelectedEntry();

    // Where each character of a text starts (pixels along the text) given the advances
    // Dx, as TextOut draws them; Width: how far the text reaches.
    struct TTextPiece {
        size_t Index, Length;
        int32_t Left;
    };
    static std::vector<TTextPiece> TextPieces(const TQtFontEntry& Entry, const String& Text,
                                              std::span<const int32_t> Dx, int32_t& Width);

private:
    QPaintDevice* Device() const;
    // Runs Paint with a painter ready on the target (aliased, default state); false when
    // there is nothing to draw on.
    template <class F> bool Paint(F&& Draw);

    QImage* FImage = nullptr;
    QPainter* FPainter = nullptr;
    int32_t FHDPI = 96;
    int32_t FVDPI = 96;
    // The entry last used and what it was taken for.
    std::shared_ptr<const TQtFontEntry> FEntry;
    TDeviceFont FEntryFont;
    int32_t FEntryDPI = -1;
    const void* FEntryCache = nullptr;
};

} // namespace stavora
