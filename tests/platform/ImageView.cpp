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
    TImage image;
    TImageView view(&image);
    view.resize(200, 120);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(image.Width(), 200);
    EXPECT_EQ(image.Height(), 120);

    // The picture is sized to the control and shown pixel for pixel from the top left.
    TCanvas& canvas = image.Canvas();
    canvas.Brush = TBrush{clWhite, bsSolid};
    canvas.FillRect(Rect(0, 0, 200, 120));
    canvas.SetPixel(10, 20, Blue);
    image.Invalidate();
    QApplication::processEvents();
    EXPECT_EQ(Shown(view, 10, 20), QColor(0, 0, 255));
    EXPECT_EQ(Shown(view, 11, 20), QColor(255, 255, 255));

    view.resize(300, 150);
    QApplication::processEvents();
    EXPECT_EQ(image.Width(), 300);
    EXPECT_EQ(image.Height(), 150);
}

TEST(ImageView, InvalidatingRepaintsAndADestroyedImageIsForgotten) {
    auto* image = new TImage;
    TImageView view(image);
    view.resize(50, 50);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    image->Canvas().SetPixel(5, 5, Blue);
    EXPECT_TRUE(static_cast<bool>(image->OnInvalidate)) << "the view listens to the picture";

    delete image;
    EXPECT_EQ(view.Image(), nullptr);
    view.repaint(); // paints its background, without the picture
    EXPECT_NE(Shown(view, 5, 5), QColor(0, 0, 255));

    // Switching views off a picture releases its hook.
    TImage other;
    view.SetImage(&other);
    view.SetImage(nullptr);
    EXPECT_FALSE(static_cast<bool>(other.OnInvalidate));
}
