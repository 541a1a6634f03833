// Bitmaps, the picture control and the clipboard: sizes, pixels, files and copies.
#include "platform/Bitmap.h"
#include "platform/Clipboard.h"
#include "platform/Image.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace stavora;

namespace {

constexpr TColor Blue = RGB(0, 0, 255);
constexpr TColor Olive = RGB(128, 128, 0);

// A 6 x 4 bitmap: white, a blue pixel at (1, 1) and an olive one at (4, 3).
void MakeSample(TBitmap& b) {
    b.SetSize(6, 4);
    b.Canvas().SetPixel(1, 1, Blue);
    b.Canvas().SetPixel(4, 3, Olive);
}

} // namespace

TEST(Bitmap, StartsEmptyAndSizesToWhitePixels) {
    TBitmap b;
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Width(), 0);
    EXPECT_EQ(b.Pixel(0, 0), clNone);

    MakeSample(b);
    EXPECT_FALSE(b.Empty());
    EXPECT_EQ(b.Width(), 6);
    EXPECT_EQ(b.Height(), 4);
    EXPECT_EQ(b.Pixel(0, 0), clWhite);
    EXPECT_EQ(b.Pixel(1, 1), Blue); // colours read back as $00BBGGRR
    EXPECT_EQ(b.Pixel(4, 3), Olive);
    EXPECT_EQ(b.Pixel(6, 0), clNone);
    EXPECT_EQ(b.Pixel(-1, 0), clNone);

    b.SetSize(0, 5);
    EXPECT_TRUE(b.Empty());
}

TEST(Bitmap, ResizingKeepsTheOverlapAndTheCanvas) {
    TBitmap b;
    MakeSample(b);
    TCanvas& canvas = b.Canvas();

    b.SetSize(3, 8); // cuts (4, 3) off, adds white rows
    EXPECT_EQ(b.Pixel(1, 1), Blue);
    for (int32_t y = 4; y < 8; ++y)
        EXPECT_EQ(b.Pixel(2, y), clWhite);
    b.SetSize(6, 8);
    EXPECT_EQ(b.Pixel(4, 3), clWhite) << "what was cut off does not come back";

    // The canvas taken before the resizes still draws on the bitmap.
    EXPECT_EQ(&b.Canvas(), &canvas);
    canvas.SetPixel(5, 7, Olive);
    EXPECT_EQ(b.Pixel(5, 7), Olive);
}

TEST(Bitmap, ResolutionReachesTheCanvasAndItsFont) {
    TBitmap b;
    EXPECT_EQ(b.DPI(), 96);
    EXPECT_EQ(b.Canvas().HorizontalDPI(), 96);
    EXPECT_EQ(b.Canvas().SelectedFont().Height, -11);
    b.SetDPI(300);
    EXPECT_EQ(b.Canvas().HorizontalDPI(), 300);
    EXPECT_EQ(b.Canvas().VerticalDPI(), 300);
    EXPECT_EQ(b.Canvas().SelectedFont().Height, -33);
}

TEST(Bitmap, SavesByExtensionWithItsResolution) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TBitmap b;
    MakeSample(b);
    b.SetDPI(300);
    for (const char* name : {"sample.bmp", "sample.png", "SAMPLE.PNG"}) {
        SCOPED_TRACE(name);
        const QString path = QDir(dir.path()).filePath(name);
        ASSERT_TRUE(b.SaveToFile(path.toStdString()));
        QImage read(path);
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.size(), QSize(6, 4));
        EXPECT_EQ(read.pixelColor(1, 1), QColor(0, 0, 255));
        EXPECT_EQ(read.pixelColor(4, 3), QColor(128, 128, 0));
        EXPECT_EQ(read.pixelColor(0, 0), QColor(255, 255, 255));
        EXPECT_NEAR(read.dotsPerMeterX() * 0.0254, 300, 0.5);
        EXPECT_NEAR(read.dotsPerMeterY() * 0.0254, 300, 0.5);
    }
    EXPECT_FALSE(b.SaveToFile(QDir(dir.path()).filePath("sample.unknownformat").toStdString()));
    EXPECT_FALSE(b.SaveToFile(QDir(dir.path()).filePath("missing/dir/sample.bmp").toStdString()));
    EXPECT_FALSE(TBitmap().SaveToFile(QDir(dir.path()).filePath("empty.bmp").toStdString()));
}

TEST(Clipboard, HoldsACopyOfTheBitmap) {
    TBitmap b;
    MakeSample(b);
    ASSERT_TRUE(TClipboard::SetBitmap(b));
    b.Canvas().SetPixel(1, 1, clWhite); // the clipboard keeps its own copy

    TBitmap read;
    ASSERT_TRUE(TClipboard::GetBitmap(read));
    EXPECT_EQ(read.Width(), 6);
    EXPECT_EQ(read.Height(), 4);
    EXPECT_EQ(read.Pixel(1, 1), Blue);
    EXPECT_EQ(read.Pixel(4, 3), Olive);
    // The copy is a bitmap like any other: it can be drawn on.
    read.Canvas().SetPixel(0, 0, Olive);
    EXPECT_EQ(read.Pixel(0, 0), Olive);

    EXPECT_FALSE(TClipboard::SetBitmap(TBitmap()));
}

TEST(PictureControl, CanvasSizesAnEmptyBitmapToTheControl) {
    TImage image;
    EXPECT_EQ(image.Width(), 105);
    EXPECT_TRUE(image.Bitmap().Empty());
    image.SetBounds(40, 30);
    EXPECT_TRUE(image.Bitmap().Empty()) << "bounds alone do not make a picture";

    image.Canvas().SetPixel(39, 29, Blue);
    EXPECT_EQ(image.Bitmap().Width(), 40);
    EXPECT_EQ(image.Bitmap().Height(), 30);
    EXPECT_EQ(image.Bitmap().Pixel(39, 29), Blue);

    // Once the picture exists the control's size no longer changes it.
    image.SetBounds(80, 60);
    image.Canvas();
    EXPECT_EQ(image.Bitmap().Width(), 40);

    int invalidated = 0;
    image.Invalidate(); // no handler: nothing happens
    image.OnInvalidate = [&] { ++invalidated; };
    image.Invalidate();
    EXPECT_EQ(invalidated, 1);
}
