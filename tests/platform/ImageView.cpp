// The widget that shows a picture control, driven offscreen.
#include "platform/qt/ImageView.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using namespace stavora;

namespace {

constexpr TColor Blue = RGB(0, 0, 255);

QColor Shown(QWidget& View, int x, int y) {
    return View.grab().toImage().pixelColor(x, y);
}

} // namespace

TEST(ImageView, ShowsThePictureAtFullSizeAndKeepsTheControlSized) {
    TImage Image;
    TImageView View(&Image);
    View.resize(200, 120);
    View.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&View));
    EXPECT_EQ(Image.Width(), 200);
    EXPECT_EQ(Image.Height(), 120);

    // The picture is sized to the control and shown pixel for pixel from the top left.
    TCanvas& Canvas = Image.Canvas();
    Canvas.Brush = TBrush{clWhite, bsSolid};
    Canvas.FillRect(Rect(0, 0, 200, 120));
    Canvas.SetPixel(10, 20, Blue);
    Image.Invalidate();
    QApplication::processEvents();
    EXPECT_EQ(Shown(View, 10, 20), QColor(0, 0, 255));
    EXPECT_EQ(Shown(View, 11, 20), QColor(255, 255, 255));

    View.resize(300, 150);
    QApplication::processEvents();
    EXPECT_EQ(Image.Width(), 300);
    EXPECT_EQ(Image.Height(), 150);
}

TEST(ImageView, InvalidatingRepaintsAndADestroyedImageIsForgotten) {
    auto* Image = new TImage;
    TImageView View(Image);
    View.resize(50, 50);
    View.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&View));
    Image->Canvas().SetPixel(5, 5, Blue);
    EXPECT_TRUE(static_cast<bool>(Image->OnInvalidate)) << "the view listens to the picture";

    delete Image;
    EXPECT_EQ(View.Image(), nullptr);
    View.repaint(); // paints its background, without the picture
    EXPECT_NE(Shown(View, 5, 5), QColor(0, 0, 255));

    // Switching views off a picture releases its hook.
    TImage Other;
    View.SetImage(&Other);
    View.SetImage(nullptr);
    EXPECT_FALSE(static_cast<bool>(Other.OnInvalidate));
}
