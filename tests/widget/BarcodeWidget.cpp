// The barcode widget driven as a form drives it: properties set by name, the widget grabbed
// from the screen and read back with ZXing, bad values shown instead of a symbol.
#include "widget/pBarcodeWidget.h"

#include "platform/qt/QtImage.h"
#include "tests/support/ZXingReader.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace stavora;
using testing::HasSubstr;

namespace {

test::DecodedSymbol Read(const QImage& Image) {
    TBitmap Bitmap;
    AssignQImage(Bitmap, Image);
    return test::ReadBarcode(Bitmap);
}

// What the widget shows, with room around the symbol for the reader's quiet zone.
test::DecodedSymbol ReadWidget(TBarcodeWidget& Widget) {
    Widget.resize(Widget.sizeHint() + QSize(60, 40));
    return Read(Widget.grab().toImage());
}

// A widget with a symbology, a text and a module, as a form sets them.
void Configure(QObject& Widget, const char* Symbology, const char* Text, int Module) {
    Widget.setProperty("Symbology", QString::fromUtf8(Symbology));
    Widget.setProperty("Barcode", QString::fromUtf8(Text));
    Widget.setProperty("Module", Module);
}

struct ReadableCase {
    const char* Symbology;
    const char* Text;
    int Module;
    const char* Format; // as ZXing names it
    const char* Read;
};

class WidgetReadBack : public testing::TestWithParam<ReadableCase> {};

TEST_P(WidgetReadBack, TheGrabbedWidgetReadsAsItsProperties) {
    const ReadableCase& c = GetParam();
    TBarcodeWidget Widget;
    QSignalSpy Changed(&Widget, &TBarcodeWidget::SymbolChanged);
    Configure(Widget, c.Symbology, c.Text, c.Module);
    ASSERT_EQ(Widget.Error(), QString());
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_EQ(Widget.ShownModule(), c.Module);
    EXPECT_EQ(Widget.sizeHint(), Widget.Picture().size());
    const test::DecodedSymbol Decoded = ReadWidget(Widget);
    ASSERT_TRUE(Decoded.Valid);
    EXPECT_EQ(Decoded.Format, c.Format);
    EXPECT_EQ(Decoded.Text, c.Read);
}

// ZXing reports Code 39's check character (AutoCheckDigit is on by default).
INSTANTIATE_TEST_SUITE_P(Symbologies, WidgetReadBack,
                         testing::Values(ReadableCase{"Code-128", "STV-WIDGET-1", 2, "Code128",
                                                      "STV-WIDGET-1"},
                                         ReadableCase{"EAN-13", "590123412345", 3, "EAN-13", "5901234123457"},
                                         ReadableCase{"code39", "WIDGET 39", 2, "Code39", "WIDGET 390"},
                                         ReadableCase{"UPC-A", "03600029145", 2, "UPC-A", "036000291452"},
                                         ReadableCase{"Code93", "STAVORA93", 2, "Code93", "STAVORA93"}));

TEST(WidgetDefaults, ANewWidgetShowsTheSymbologysStartingSymbol) {
    TBarcodeWidget Widget;
    EXPECT_EQ(Widget.Error(), QString());
    EXPECT_EQ(Widget.Symbology(), "Code-128");
    EXPECT_FALSE(Widget.Barcode().isEmpty());
    const test::DecodedSymbol Decoded = ReadWidget(Widget);
    ASSERT_TRUE(Decoded.Valid);
    EXPECT_EQ(QString::fromStdString(Decoded.Text), Widget.Barcode());
    // Getters give the symbology's own defaults until a row is set.
    EXPECT_EQ(Widget.Module(), 1);
    Widget.setProperty("Symbology", "PostNet"); // a small symbol: module 2, 16 high
    EXPECT_EQ(Widget.Module(), 2);
    EXPECT_EQ(Widget.property("Height").toInt(), 16);
    EXPECT_EQ(Widget.BarColor(), QColor(Qt::black));
}

// ---- Bad values ----

struct BadCase {
    const char* Name;
    const char* Property;
    QVariant Value;
    const char* Reason; // in the message
    int Position;
};

class WidgetBadValue : public testing::TestWithParam<BadCase> {};

TEST_P(WidgetBadValue, ShowsTheReasonAndSignalsIt) {
    const BadCase& c = GetParam();
    TBarcodeWidget Widget;
    Configure(Widget, "EAN-13", "590123412345", 2);
    QSignalSpy Invalid(&Widget, &TBarcodeWidget::InvalidInput);
    QSignalSpy Changed(&Widget, &TBarcodeWidget::SymbolChanged);

    Widget.setProperty(c.Property, c.Value);
    EXPECT_THAT(Widget.Error().toStdString(), HasSubstr(c.Reason));
    EXPECT_EQ(Widget.ErrorPosition(), c.Position);
    EXPECT_EQ(Widget.property("Error").toString(), Widget.Error());
    ASSERT_EQ(Invalid.count(), 1);
    EXPECT_EQ(Invalid[0][0].toInt(), c.Position);
    EXPECT_EQ(Invalid[0][1].toString(), Widget.Error());
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_TRUE(Widget.Picture().isNull());
    EXPECT_FALSE(Widget.CopyToClipboard());

    // The widget shows the message, not the old symbol.
    Widget.resize(320, 120);
    const QImage Shown = Widget.grab().toImage();
    EXPECT_FALSE(Read(Shown).Valid);
    Widget.setProperty("Symbology", "Another-Unknown");
    const QImage Other = Widget.grab().toImage();
    EXPECT_NE(Shown, Other) << "the drawn text does not follow the message";

    // A good value brings the symbol back.
    Widget.setProperty("Symbology", "EAN-13");
    Widget.setProperty("Barcode", "590123412345");
    Widget.setProperty("Module", 2);
    Widget.setProperty("QuietZones", "none");
    Widget.setProperty("Angle", -360);
    EXPECT_EQ(Widget.Error(), QString());
    EXPECT_TRUE(ReadWidget(Widget).Valid);
}

INSTANTIATE_TEST_SUITE_P(
    Values, WidgetBadValue,
    testing::Values(BadCase{"UnknownSymbology", "Symbology", "Code-129x", "Unknown symbology \"Code-129x\"",
                            0},
                    BadCase{"ModuleZero", "Module", 0, "Module: 0 (outside 1 to 99)", 0},
                    BadCase{"WrongCharacter", "Barcode", "59A123412345", "Invalid character(3)", 3},
                    BadCase{"WrongLength", "Barcode", "59012341234567", "Invalid barcode length", -1},
                    BadCase{"QuietZones", "QuietZones", "wide", "Invalid quiet zones: wide", 0},
                    BadCase{"Angle", "Angle", 361, "Angle: 361 (outside -360 to 360)", 0}),
    [](const testing::TestParamInfo<BadCase>& Info) { return std::string(Info.param.Name); });

TEST(WidgetBadValue, ARowValueOutOfItsListIsRefusedByName) {
    TBarcodeWidget Widget;
    QSignalSpy Invalid(&Widget, &TBarcodeWidget::InvalidInput);
    Widget.setProperty("InitialSubSet", "cssSubSetZ");
    EXPECT_THAT(Widget.Error().toStdString(), HasSubstr("Invalid property: InitialSubSet: cssSubSetZ"));
    EXPECT_EQ(Invalid.count(), 1);
    // A name that is no row anywhere is an error through SetRow, ignored as a dynamic property
    // (Qt and Designer keep their own there).
    Widget.setProperty("InitialSubSet", "cssSubSetC");
    Widget.setProperty("_q_designer_note", 1);
    EXPECT_EQ(Widget.Error(), QString());
    Widget.SetRow("NoSuchRow", "1");
    EXPECT_THAT(Widget.Error().toStdString(), HasSubstr("Unknown property \"NoSuchRow\""));
    Widget.ResetRow("NoSuchRow");
    EXPECT_EQ(Widget.Error(), QString());
}

TEST(WidgetBadValue, ValuesOfTheWrongTypeLeaveThePropertyAlone) {
    TBarcodeWidget Widget;
    Widget.setProperty("Module", 3);
    EXPECT_FALSE(Widget.setProperty("Module", "three"));
    EXPECT_FALSE(Widget.setProperty("Scaling", "scHuge"));
    EXPECT_EQ(Widget.Module(), 3);
    EXPECT_EQ(Widget.Scaling(), TBarcodeWidget::scNatural);
    EXPECT_EQ(Widget.Error(), QString());
}

// ---- Rows ----

TEST(WidgetRows, DynamicPropertiesReachTheSymbologysOwnRows) {
    TBarcodeWidget Widget;
    Configure(Widget, "Code-128", "12345678", 2);
    Widget.setProperty("InitialSubSet", "cssSubSetA");
    const int SubsetA = Widget.Picture().width();
    Widget.setProperty("InitialSubSet", "cssSubSetC");
    const int SubsetC = Widget.Picture().width();
    EXPECT_LT(SubsetC, SubsetA) << "pairs of digits in subset C make a shorter symbol";
    EXPECT_EQ(Widget.Row("InitialSubSet"), "cssSubSetC");
    const test::DecodedSymbol Decoded = ReadWidget(Widget);
    EXPECT_EQ(Decoded.Text, "12345678");

    // Removing the dynamic property returns the row to its default.
    Widget.setProperty("InitialSubSet", QVariant());
    EXPECT_EQ(Widget.Row("InitialSubSet"), "cssSubAuto");
}

TEST(WidgetRows, ARowOtherSymbologiesLackWaitsForOneThatShowsIt) {
    TBarcodeWidget Widget;
    Configure(Widget, "Code39", "RATIO", 2);
    const int Ratio2 = Widget.Picture().width();
    Widget.setProperty("Ratio", 3.0);
    const int Ratio3 = Widget.Picture().width();
    EXPECT_GT(Ratio3, Ratio2);
    Widget.setProperty("Symbology", "EAN-8"); // shows no Ratio row
    Widget.setProperty("Barcode", "9638507");
    EXPECT_EQ(Widget.Error(), QString());
    Widget.setProperty("Symbology", "Code39");
    Widget.setProperty("Barcode", "RATIO");
    EXPECT_EQ(Widget.Picture().width(), Ratio3);
    // Booleans travel as the rows write them.
    Widget.setProperty("ShowGuards", false);
    EXPECT_EQ(Widget.Row("ShowGuards"), "False");
}

TEST(WidgetRows, TypedPropertiesWriteTheirRows) {
    TBarcodeWidget Widget;
    Configure(Widget, "Code-128", "TYPED", 2);
    Widget.setProperty("BarColor", QColor(0, 0, 128));
    EXPECT_EQ(Widget.Row("BarColor"), "clNavy");
    EXPECT_EQ(Widget.property("BarColor").value<QColor>(), QColor(0, 0, 128));
    Widget.setProperty("SpaceColor", QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(Widget.Row("SpaceColor"), "$563412");
    const QImage Picture = Widget.Picture();
    const auto Holds = [&Picture](const QColor& Color) {
        for (int x = 0; x < Picture.width(); ++x)
            if (Picture.pixelColor(x, 0) == Color) return true;
        return false;
    };
    EXPECT_TRUE(Holds(QColor(0, 0, 128)));
    EXPECT_TRUE(Holds(QColor(0x12, 0x34, 0x56)));

    QFont Font("DejaVu Sans", 12);
    Font.setBold(true);
    Widget.setProperty("TextFont", Font);
    Widget.setProperty("TextColor", QColor(Qt::red));
    EXPECT_THAT(Widget.Row("TextFont").toStdString(), HasSubstr("DejaVu Sans"));
    EXPECT_THAT(Widget.Row("TextFont").toStdString(), HasSubstr("$0000FF"));
    EXPECT_THAT(Widget.Row("TextFont").toStdString(), HasSubstr("fsBold"));
    EXPECT_EQ(Widget.TextFont().pointSize(), 12);
    EXPECT_TRUE(Widget.TextFont().bold());
    EXPECT_EQ(Widget.TextColor(), QColor(Qt::red));

    Widget.setProperty("DisplayText", "dtBarcode");
    const QImage WithText = Widget.Picture();
    Widget.setProperty("DisplayText", "dtNone"); // an enumeration by its key
    EXPECT_EQ(Widget.DisplayText(), TBarcodeWidget::dtNone);
    EXPECT_EQ(Widget.Picture().size(), WithText.size());
    EXPECT_NE(Widget.Picture(), WithText) << "the text is still drawn";

    Widget.setProperty("Height", 40);
    EXPECT_EQ(Widget.Picture().height(), 40 * 2);
    EXPECT_EQ(Widget.Error(), QString());
}

// ---- Geometry ----

TEST(WidgetGeometry, OrientationAngleAndQuietZonesChangeThePicture) {
    TBarcodeWidget Widget;
    Configure(Widget, "Code-128", "TURN", 2);
    const QSize Upright = Widget.Picture().size();

    Widget.setProperty("QuietZones", "10");
    EXPECT_EQ(Widget.Picture().size(), Upright + QSize(2 * 10 * 2, 0));
    Widget.setProperty("QuietZones", "none");

    Widget.setProperty("Orientation", "boTopBottom");
    EXPECT_EQ(Widget.Picture().size(), Upright.transposed());
    Widget.setProperty("Orientation", "boLeftRight");

    Widget.setProperty("Angle", 90);
    EXPECT_EQ(Widget.Picture().size(), Upright.transposed());
    EXPECT_EQ(Widget.sizeHint(), Upright.transposed());
    const test::DecodedSymbol Decoded = ReadWidget(Widget);
    EXPECT_EQ(Decoded.Text, "TURN");
    Widget.setProperty("Angle", 360);
    EXPECT_EQ(Widget.Picture().size(), Upright);
}

TEST(WidgetGeometry, FitDrawsTheLargestWholeModuleThatFits) {
    TBarcodeWidget Widget;
    Configure(Widget, "Code-128", "FIT", 1);
    const QSize Natural = Widget.Picture().size();
    Widget.setProperty("Scaling", "scFit");
    Widget.show(); // a hidden widget hears of its size only when shown
    Widget.resize(Natural.width() * 4 + Natural.width() / 2, Natural.height() * 8);
    EXPECT_EQ(Widget.ShownModule(), 4);
    EXPECT_LE(Widget.Picture().width(), Widget.width());
    EXPECT_EQ(Widget.sizeHint(), Natural);
    EXPECT_EQ(Read(Widget.grab().toImage()).Text, "FIT");

    Widget.resize(Natural.width() * 2, Natural.height() * 8);
    EXPECT_EQ(Widget.ShownModule(), 2);
    // Turned upright the symbol is measured as it stands.
    Widget.setProperty("Angle", 90);
    EXPECT_EQ(Widget.sizeHint(), Natural.transposed());
    EXPECT_EQ(Widget.ShownModule(), 1) << "two modules are twice as tall as the widget is wide";
    EXPECT_LE(Widget.Picture().width(), Widget.width());
    Widget.setProperty("Angle", 0);
    // Smaller than one module: shrunk to fit, the module stays 1.
    Widget.resize(Natural.width() / 2, Natural.height());
    EXPECT_EQ(Widget.ShownModule(), 1);
    EXPECT_EQ(Widget.Error(), QString());
}

TEST(WidgetGeometry, FixedModuleIsMillimetresOnThisScreen) {
    TBarcodeWidget Widget;
    Configure(Widget, "Code-128", "MM", 1);
    Widget.setProperty("Scaling", "scFixedModule");
    Widget.setProperty("ModuleMM", 1.0);
    const int Expected = std::max(1, int(std::lround(Widget.physicalDpiX() / 25.4)));
    EXPECT_EQ(Widget.ShownModule(), Expected);
    Widget.setProperty("ModuleMM", 0.0);
    EXPECT_THAT(Widget.Error().toStdString(), HasSubstr("ModuleMM"));
}

// ---- Copy and save ----

TEST(WidgetOutput, SaveWritesTheSymbolAsShownAndCopyPutsItOnTheClipboard) {
    QTemporaryDir Folder;
    TBarcodeWidget Widget;
    Configure(Widget, "Code-128", "SAVED-1", 2);

    ASSERT_TRUE(Widget.CopyToClipboard());
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              Widget.Picture().convertToFormat(QImage::Format_RGB32));

    const QString File = Folder.filePath("saved.png");
    QString Message;
    ASSERT_TRUE(Widget.Save(File, &Message)) << Message.toStdString();
    const QImage Saved(File);
    EXPECT_EQ(Saved.size(), Widget.Picture().size());
    EXPECT_EQ(Read(Saved).Text, "SAVED-1");

    // A bad state and a bad name write nothing and say why.
    EXPECT_FALSE(Widget.Save(Folder.filePath("saved.gif"), &Message));
    EXPECT_THAT(Message.toStdString(), HasSubstr(".png, .bmp, .svg, .pdf or .eps"));
    Widget.setProperty("Module", 0);
    EXPECT_FALSE(Widget.Save(Folder.filePath("bad.png"), &Message));
    EXPECT_THAT(Message.toStdString(), HasSubstr("Module"));
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"saved.png"});
}

} // namespace
