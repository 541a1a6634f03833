// What the grid draws: one row of every type in the rows' own colours, checked pixel by
// pixel. With STAVORA_SCREENSHOT set to a file name the picture is also saved there.
#include "ui/pPropertiesEditor.h"

#include <QPainter>
#include <QTest>

#include <gmock/gmock.h>

using namespace stavora;

namespace {

TPropertyDefine Define(const String& Name, TPropertyType Type, const String& Default) {
    TPropertyDefine d;
    d.Name = Name;
    d.PropType = Type;
    d.DefaultValue = Default;
    d.AllowDefault = d.AllowCustom = true;
    return d;
}

bool Near(const QColor& a, const QColor& b, int Tolerance = 8) {
    return std::abs(a.red() - b.red()) <= Tolerance && std::abs(a.green() - b.green()) <= Tolerance &&
           std::abs(a.blue() - b.blue()) <= Tolerance;
}

class PropertyGridLooks : public testing::Test {
protected:
    void SetUp() override {
        Grid.SetTitleCaptions(u"Property", u"Value");
        Grid.resize(300, 280);
        Grid.setColumnWidth(0, 128);

        TPropertyDefine heading = Define(u"Symbol", ptTitle, u"");
        heading.NameBGColor = 0xE8D8C8;
        Insert(heading);
        Insert(Define(u"Barcode", ptString, u"1234567890"));
        TPropertyDefine orientation = Define(u"Orientation", ptEnumerate, u"boLeftRight");
        orientation.ValueList = u"boLeftRight, boRightLeft, boTopBottom, boBottomTop";
        Insert(orientation);
        Insert(Define(u"Stretch", ptBoolean, u"False"));
        Insert(Define(u"AutoCheckDigit", ptBoolean, u"True"));
        TPropertyDefine start = Define(u"StartCode", ptCharacter, u"A");
        start.ValueList = u"ABCD";
        Insert(start);
        Insert(Define(u"BarColor", ptColor, u"clRed"));
        TPropertyDefine colors =
            Define(u"BarColors", ptColors,
                   u"$003FE8, $478F06, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, "
                   u"clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack");
        colors.Number = 16;
        colors.Reversed = true;
        Insert(colors);
        Insert(Define(u"TextFont", ptFont, u"Tahoma, 8, clBlack, 1"));
        TPropertyDefine module = Define(u"Module", ptInteger, u"1");
        module.MaxValue = 99;
        Insert(module);
        TPropertyDefine ratio = Define(u"Ratio", ptDouble, u"2.0");
        ratio.MinFloat = 1;
        ratio.MaxFloat = 10;
        ratio.Decimal = 1;
        Insert(ratio);
        TPropertyDefine disabled = Define(u"TextPosition", ptEnumerate, u"tpBottomOut");
        disabled.Enabled = false;
        Insert(disabled);

        Grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Grid));
    }

    void Insert(TPropertyDefine d) {
        d.ValueFGColor = 0xFF0000; // as the application shows values: blue
        Grid.InsertProperty(d, true, true);
    }

    QColor PixelAt(const QImage& Image, QPoint ViewportPoint) {
        return Image.pixelColor(Grid.viewport()->mapTo(&Grid, ViewportPoint));
    }
    // The value box of a row, in viewport coordinates.
    QRect BoxOf(int32_t Row) {
        const QRect cell = Grid.CellRect(1, Row).adjusted(0, 0, -1, -1);
        return QRect(cell.left() + 3, cell.top() + 3, cell.height() - 6, cell.height() - 6);
    }

    TPropertiesEditor Grid;
};

} // namespace

TEST_F(PropertyGridLooks, EveryRowTypeIsDrawnInItsRowsColours) {
    Grid.SetRow(Grid.FindRow(u"Module")); // the editor with its up-down on a number row
    const QImage image = Grid.grab().toImage();
    if (const QByteArray path = qgetenv("STAVORA_SCREENSHOT"); !path.isEmpty())
        image.save(QString::fromLocal8Bit(path));

    // The heading spans both columns in its own background.
    const QRect title = Grid.CellRect(1, Grid.FindRow(u"Symbol"));
    EXPECT_TRUE(Near(PixelAt(image, title.center() + QPoint(30, 0)), QColor(0xC8, 0xD8, 0xE8)));

    // Colour box: filled with the value's colour inside a black frame.
    const QRect color = BoxOf(Grid.FindRow(u"BarColor"));
    EXPECT_TRUE(Near(PixelAt(image, color.center()), Qt::red));
    EXPECT_TRUE(Near(PixelAt(image, color.topLeft()), Qt::black));

    // Check boxes: ticked only for "True".
    auto darkPixels = [&](const QRect& Box) {
        int count = 0;
        for (int y = Box.top() + 2; y < Box.bottom() - 1; ++y)
            for (int x = Box.left() + 2; x < Box.right() - 1; ++x)
                if (PixelAt(image, QPoint(x, y)).lightness() < 128) ++count;
        return count;
    };
    EXPECT_EQ(darkPixels(BoxOf(Grid.FindRow(u"Stretch"))), 0);
    EXPECT_GT(darkPixels(BoxOf(Grid.FindRow(u"AutoCheckDigit"))), 3);

    // Colour list: sixteen 5-pixel swatches, 6 apart, drawn last slot first.
    const QRect cell = Grid.CellRect(1, Grid.FindRow(u"BarColors"));
    const int y = cell.center().y();
    EXPECT_TRUE(Near(PixelAt(image, QPoint(cell.left() + 3 + 2, y)), Qt::black)); // slot 15
    EXPECT_TRUE(
        Near(PixelAt(image, QPoint(cell.left() + 3 + 14 * 6 + 2, y)), QColor(0x06, 0x8F, 0x47))); // slot 1
    EXPECT_TRUE(
        Near(PixelAt(image, QPoint(cell.left() + 3 + 15 * 6 + 2, y)), QColor(0xE8, 0x3F, 0x00))); // slot 0
    EXPECT_TRUE(Near(PixelAt(image, QPoint(cell.left() + 3 + 15 * 6 + 5, y)), Qt::white)); // the gap after it
}

TEST_F(PropertyGridLooks, RightJustifiedNumbersEndAtTheRightOfTheCell) {
    Grid.SetRightJustifyNumber(true);
    const QImage image = Grid.grab().toImage();
    const QRect cell = Grid.CellRect(1, Grid.FindRow(u"Module")).adjusted(0, 1, -2, -2);
    int leftmost = cell.right(), rightmost = cell.left();
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (PixelAt(image, QPoint(x, y)).lightness() < 200) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
    EXPECT_GT(leftmost, cell.center().x()); // the digit sits in the right half
    EXPECT_GE(rightmost, cell.right() - 12);
}
