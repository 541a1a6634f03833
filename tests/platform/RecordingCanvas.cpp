// The recording canvas: fixed metrics and a faithful record of every call with the state
// in force, which layout and rendering tests rely on.
#include "platform/RecordingCanvas.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

using namespace stavora;

TEST(RecordingCanvas, MeasuresEveryCharacterAlikeWhateverTheFont) {
    TRecordingCanvas Canvas;
    EXPECT_EQ(Canvas.HorizontalDPI(), 96);
    EXPECT_EQ(Canvas.TextWidth(u"12345"), 30);
    EXPECT_EQ(Canvas.TextHeight(u"12345"), 10);
    TDeviceFont Large;
    Large.Height = -100;
    Large.Escapement = 900;
    Canvas.SelectFont(Large);
    EXPECT_EQ(Canvas.TextWidth(u"12345"), 30);
    Canvas.CharWidth = 7;
    Canvas.CharHeight = 12;
    EXPECT_EQ(Canvas.TextWidth(u"ab"), 14);
    EXPECT_EQ(Canvas.TextHeight(u""), 12);

    TRecordingCanvas Printer(600, 300);
    EXPECT_EQ(Printer.HorizontalDPI(), 600);
    EXPECT_EQ(Printer.VerticalDPI(), 300);
    EXPECT_EQ(Printer.SelectedFont().Height, -33) << "the canvas font follows the vertical resolution";
}

TEST(RecordingCanvas, RecordsEachCallWithTheStateInForce) {
    TRecordingCanvas Canvas;
    Canvas.Pen = TPen{clRed, 1, psSolid, pmCopy};
    Canvas.Brush = TBrush{clRed, bsSolid};
    const TPoint Corners[] = {{1, 2}, {1, 5}, {3, 5}, {3, 2}};
    Canvas.Polygon(Corners);
    Canvas.SetPixel(4, 4, clRed);
    Canvas.Brush.Color = clWhite;
    Canvas.FillRect(Rect(0, 0, 8, 9));
    Canvas.SetBkMode(bkTransparent);
    Canvas.SetTextColor(clBlack);
    TDeviceFont Font;
    Font.Escapement = 900;
    const TDeviceFont Previous = Canvas.SelectFont(Font);
    const int32_t Dx[] = {6, 6, 0};
    Canvas.TextOut(10, 20, u"abc", Dx);
    Canvas.SelectFont(Previous);
    Canvas.SetMapMode(MM_ANISOTROPIC);
    Canvas.SetWindowExt({10, 20});
    Canvas.SetViewportExt({30, 40});
    TBitmap Picture;
    Picture.SetSize(3, 2);
    Canvas.StretchDraw(Rect(0, 0, 6, 4), Picture);

    const std::vector<TCanvasCallKind> Kinds{ccPolygon,      ccSetPixel,     ccFillRect,       ccSetBkMode,
                                             ccSetTextColor, ccSelectFont,   ccTextOut,        ccSelectFont,
                                             ccSetMapMode,   ccSetWindowExt, ccSetViewportExt, ccStretchDraw};
    ASSERT_EQ(Canvas.Calls.size(), Kinds.size());
    for (size_t i = 0; i < Kinds.size(); ++i)
        EXPECT_EQ(Canvas.Calls[i].Kind, Kinds[i]) << i;

    const TCanvasCall& Polygon = *Canvas.CallsOf(ccPolygon).at(0);
    EXPECT_EQ(Polygon.Points, std::vector<TPoint>(std::begin(Corners), std::end(Corners)));
    EXPECT_EQ(Polygon.Pen.Color, clRed);
    EXPECT_EQ(Polygon.Brush.Color, clRed);
    EXPECT_EQ(Polygon.BkMode, bkOpaque);

    const TCanvasCall& Pixel = *Canvas.CallsOf(ccSetPixel).at(0);
    EXPECT_EQ(Pixel.Points.at(0), Point(4, 4));
    EXPECT_EQ(Pixel.Color, clRed);

    EXPECT_EQ(Canvas.CallsOf(ccFillRect).at(0)->Brush.Color, clWhite);
    EXPECT_EQ(Canvas.CallsOf(ccSetBkMode).at(0)->NewBkMode, bkTransparent);

    const TCanvasCall& Text = *Canvas.CallsOf(ccTextOut).at(0);
    EXPECT_EQ(Text.Points.at(0), Point(10, 20));
    EXPECT_EQ(Text.Text, u"abc");
    EXPECT_EQ(Text.Dx, (std::vector<int32_t>{6, 6, 0}));
    EXPECT_EQ(Text.Font.Escapement, 900);
    EXPECT_EQ(Text.TextColor, clBlack);
    EXPECT_EQ(Text.BkMode, bkTransparent);
    EXPECT_EQ(Canvas.CallsOf(ccSelectFont).at(1)->Font, Previous);

    EXPECT_EQ(Canvas.CallsOf(ccSetMapMode).at(0)->MapMode, MM_ANISOTROPIC);
    EXPECT_EQ(Canvas.GetWindowExt(), (TSize{10, 20}));
    EXPECT_EQ(Canvas.CallsOf(ccSetViewportExt).at(0)->Extent, (TSize{30, 40}));
    const TCanvasCall& Stretch = *Canvas.CallsOf(ccStretchDraw).at(0);
    EXPECT_EQ(Stretch.Rect, Rect(0, 0, 6, 4));
    EXPECT_EQ(Stretch.Extent, (TSize{3, 2}));

    Canvas.Clear();
    EXPECT_EQ(Canvas.Count(ccPolygon), 0u);
}
