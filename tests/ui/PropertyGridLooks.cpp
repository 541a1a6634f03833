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

        TPropertyDefine Heading = Define(u"Symbol", ptTitle, u"");
        Heading.NameBGColor = 0xE8D8C8;
        Insert(Heading);
        Insert(Define(u"Barcode", ptString, u"1234567890"));
        TPropertyDefine Orientation = Define(u"Orientation", ptEnumerate, u"boLeftRight");
        Orientation.ValueList = u"boLeftRight, boRightLeft, boTopBottom, boBottomTop";
        Insert(Orientation);
        Insert(Define(u"Stretch", ptBoolean, u"False"));
        Insert(Define(u"AutoCheckDigit", ptBoolean, u"True"));
        TPropertyDefine Start = Define(u"StartCode", ptCharacter, u"A");
        Start.ValueList = u"ABCD";
        Insert(Start);
        Insert(Define(u"BarColor", ptColor, u"clRed"));
        TPropertyDefine Colors =
            Define(u"BarColors", ptColors,
                   u"$003FE8, $478F06, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, "
                   u"clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack");
        Colors.Number = 16;
        Colors.Reversed = true;
        Insert(Colors);
        Insert(Define(u"TextFont", ptFont, u"Tahoma, 8, clBlack, 1"));
        TPropertyDefine Module = Define(u"Module", ptInteger, u"1");
        Module.MaxValue = 99;
        Insert(Module);
        TPropertyDefine Ratio = Define(u"Ratio", ptDouble, u"2.0");
        Ratio.MinFloat = 1;
        Ratio.MaxFloat = 10;
        Ratio.Decimal = 1;
        Insert(Ratio);
        TPropertyDefine Disabled = Define(u"TextPosition", ptEnumerate, u"tpBottomOut");
        Disabled.Enabled = false;
        Insert(Disabled);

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
        const QRect Cell = Grid.CellRect(1, Row).adjusted(0, 0, -1, -1);
        return QRect(Cell.left() + 3, Cell.top() + 3, Cell.height() - 6, Cell.height() - 6);
    }

    TPropertiesEditor Grid;
};

} // namespace

TEST_F(PropertyGridLooks, EveryRowTypeIsDrawnInItsRowsColours) {
    Grid.SetRow(Grid.FindRow(u"Module")); // the editor with its up-down on a number row
    const QImage Image = Grid.grab().toImage();
    if (const QByteArray Path = qgetenv("STAVORA_SCREENSHOT"); !Path.isEmpty())
        Image.save(QString::fromLocal8Bit(Path));

    // The heading spans both columns in its own background.
    const QRect Title = Grid.CellRect(1, Grid.FindRow(u"Symbol"));
    EXPECT_TRUE(Near(PixelAt(Image, Title.center() + QPoint(30, 0)), QColor(0xC8, 0xD8, 0xE8)));

    // Colour box: filled with the value's colour inside a black frame.
    const QRect Color = BoxOf(Grid.FindRow(u"BarColor"));
    EXPECT_TRUE(Near(PixelAt(Image, Color.center()), Qt::red));
    EXPECT_TRUE(Near(PixelAt(Image, Color.topLeft()), Qt::black));

    // Check boxes: ticked only for "True".
    auto DarkPixels = [&](const QRect& Box) {
        int Count = 0;
        for (int y = Box.top() + 2; y < Box.bottom() - 1; ++y)
            for (int x = Box.left() + 2; x < Box.right() - 1; ++x)
                if (PixelAt(Image, QPoint(x, y)).lightness() < 128) ++Count;
        return Count;
    };
    EXPECT_EQ(DarkPixels(BoxOf(Grid.FindRow(u"Stretch"))), 0);
    EXPECT_GT(DarkPixels(BoxOf(Grid.FindRow(u"AutoCheckDigit"))), 3);

    // Colour list: sixteen 5-pixel swatches, 6 apart, drawn last slot first.
    const QRect Cell = Grid.CellRect(1, Grid.FindRow(u"BarColors"));
    const int y = Cell.center().y();
    EXPECT_TRUE(Near(PixelAt(Image, QPoint(Cell.left() + 3 + 2, y)), Qt::black)); // slot 15
    EXPECT_TRUE(
        Near(PixelAt(Image, QPoint(Cell.left() + 3 + 14 * 6 + 2, y)), QColor(0x06, 0x8F, 0x47))); // slot 1
    EXPECT_TRUE(
        Near(PixelAt(Image, QPoint(Cell.left() + 3 + 15 * 6 + 2, y)), QColor(0xE8, 0x3F, 0x00))); // slot 0
    EXPECT_TRUE(Near(PixelAt(Image, QPoint(Cell.left() + 3 + 15 * 6 + 5, y)), Qt::white)); // the gap after it
}

TEST_F(PropertyGridLooks, RightJustifiedNumbersEndAtTheRightOfTheCell) {
    Grid.SetRightJustifyNumber(true);
    const QImage Image = Grid.grab().toImage();
    const QRect Cell = Grid.CellRect(1, Grid.FindRow(u"Module")).adjusted(0, 1, -2, -2);
    int Leftmost = Cell.right(), Rightmost = Cell.left();
    for (int y = Cell.top(); y <= Cell.bottom(); ++y)
        for (int x = Cell.left(); x <= Cell.right(); ++x)
            if (PixelAt(Image, QPoint(x, y)).lightness() < 200) {
                Leftmost = std::min(Leftmost, x);
                Rightmost = std::max(Rightmost, x);
            }
    EXPECT_GT(Leftmost, Cell.center().x()); // the digit sits in the right half
    EXPECT_GE(Rightmost, Cell.right() - 12);
}
