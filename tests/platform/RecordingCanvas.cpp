// The recording canvas: fixed metrics and a faithful record of every call with the state
// in force, which layout and rendering tests rely on.
#include "platform/RecordingCanvas.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

using namespace stavora;

// Checks the recording canvas that layout and rendering tests rely on. Its text metrics come from
// fixed per-character sizes, not from the selected font. Its resolution defaults to 96 and can be
// set per axis. Each drawing or state call is appended to Calls in order, with the pen, brush,
// font, text colour and background mode in force at that moment. CallsOf filters that record by
// kind, Count counts it, and Clear empties it.
TEST(RecordingCanvas, MeasuresEveryCharacterAlikeWhateverTheFont) {
    TRecordingCanvas canvas;
    EXPECT_EQ(canvas.HorizontalDPI(), 96);
    // The default cell is 6 by 10, so five characters measure 5 × 6 = 30 wide and 10 high,
    // whatever the text.
    EXPECT_EQ(canvas.TextWidth(u"12345"), 30);
    EXPECT_EQ(canvas.TextHeight(u"12345"), 10);
    TDeviceFont large;
    large.Height = -100;
    large.Escapement = 900;
    canvas.SelectFont(large);
    // A 100-pixel rotated font leaves the width at 30, so layouts measured on this canvas do not
    // depend on which fonts are installed.
    EXPECT_EQ(canvas.TextWidth(u"12345"), 30);
    canvas.CharWidth = 7;
    canvas.CharHeight = 12;
    // Two characters at 7 each give 14, and an empty text still reports the full cell height of
    // 12.
    EXPECT_EQ(canvas.TextWidth(u"ab"), 14);
    EXPECT_EQ(canvas.TextHeight(u""), 12);

    TRecordingCanvas printer(600, 300);
    EXPECT_EQ(printer.HorizontalDPI(), 600);
    EXPECT_EQ(printer.VerticalDPI(), 300);
    // The vertical 300, not the horizontal 600, sets the font: 8 points × 300 / 72 ≈ 33 pixels,
    // stored negative like the Qt canvas's −11 at 96.
    EXPECT_EQ(printer.SelectedFont().Height, -33) << "the canvas font follows the vertical resolution";
}

TEST(RecordingCanvas, RecordsEachCallWithTheStateInForce) {
    TRecordingCanvas canvas;
    canvas.Pen = TPen{clRed, 1, psSolid, pmCopy};
    canvas.Brush = TBrush{clRed, bsSolid};
    const TPoint corners[] = {{1, 2}, {1, 5}, {3, 5}, {3, 2}};
    canvas.Polygon(corners);
    canvas.SetPixel(4, 4, clRed);
    // Only the brush colour changes after the polygon and pixel, yet the polygon must keep its red
    // brush, so each call stores a snapshot of the state.
    canvas.Brush.Color = clWhite;
    canvas.FillRect(Rect(0, 0, 8, 9));
    canvas.SetBkMode(bkTransparent);
    canvas.SetTextColor(clBlack);
    TDeviceFont font;
    font.Escapement = 900;
    // SelectFont returns the font it replaces. It is restored below and checked as the second
    // ccSelectFont record.
    const TDeviceFont previous = canvas.SelectFont(font);
    const int32_t dx[] = {6, 6, 0};
    canvas.TextOut(10, 20, u"abc", dx);
    canvas.SelectFont(previous);
    canvas.SetMapMode(MM_ANISOTROPIC);
    canvas.SetWindowExt({10, 20});
    canvas.SetViewportExt({30, 40});
    TBitmap picture;
    picture.SetSize(3, 2);
    canvas.StretchDraw(Rect(0, 0, 6, 4), picture);

    // The expected sequence includes state changes as well as drawing calls, each recorded once in
    // call order.
    const std::vector<TCanvasCallKind> kinds{ccPolygon,      ccSetPixel,     ccFillRect,       ccSetBkMode,
                                             ccSetTextColor, ccSelectFont,   ccTextOut,        ccSelectFont,
                                             ccSetMapMode,   ccSetWindowExt, ccSetViewportExt, ccStretchDraw};
    ASSERT_EQ(canvas.Calls.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(canvas.Calls[i].Kind, kinds[i]) << i;

    const TCanvasCall& polygon = *canvas.CallsOf(ccPolygon).at(0);
    EXPECT_EQ(polygon.Points, std::vector<TPoint>(std::begin(corners), std::end(corners)));
    EXPECT_EQ(polygon.Pen.Color, clRed);
    EXPECT_EQ(polygon.Brush.Color, clRed);
    // No background mode was set before the polygon, so its record holds the default, bkOpaque.
    EXPECT_EQ(polygon.BkMode, bkOpaque);

    const TCanvasCall& pixel = *canvas.CallsOf(ccSetPixel).at(0);
    EXPECT_EQ(pixel.Points.at(0), Point(4, 4));
    EXPECT_EQ(pixel.Color, clRed);

    EXPECT_EQ(canvas.CallsOf(ccFillRect).at(0)->Brush.Color, clWhite);
    EXPECT_EQ(canvas.CallsOf(ccSetBkMode).at(0)->NewBkMode, bkTransparent);

    const TCanvasCall& text = *canvas.CallsOf(ccTextOut).at(0);
    EXPECT_EQ(text.Points.at(0), Point(10, 20));
    EXPECT_EQ(text.Text, u"abc");
    EXPECT_EQ(text.Dx, (std::vector<int32_t>{6, 6, 0}));
    EXPECT_EQ(text.Font.Escapement, 900);
    EXPECT_EQ(text.TextColor, clBlack);
    EXPECT_EQ(text.BkMode, bkTransparent);
    EXPECT_EQ(canvas.CallsOf(ccSelectFont).at(1)->Font, previous);

    EXPECT_EQ(canvas.CallsOf(ccSetMapMode).at(0)->MapMode, MM_ANISOTROPIC);
    // GetWindowExt reads back the current extent, while the viewport extent is checked from its
    // recorded call.
    EXPECT_EQ(canvas.GetWindowExt(), (TSize{10, 20}));
    EXPECT_EQ(canvas.CallsOf(ccSetViewportExt).at(0)->Extent, (TSize{30, 40}));
    const TCanvasCall& stretch = *canvas.CallsOf(ccStretchDraw).at(0);
    EXPECT_EQ(stretch.Rect, Rect(0, 0, 6, 4));
    // StretchDraw records the picture's 3 by 2 size as Extent, next to the 6 by 4 target
    // rectangle.
    EXPECT_EQ(stretch.Extent, (TSize{3, 2}));

    // Clear drops every record, so the count of any kind returns to zero.
    canvas.Clear();
    EXPECT_EQ(canvas.Count(ccPolygon), 0u);
}
