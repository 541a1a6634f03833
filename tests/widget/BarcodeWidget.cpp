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

// Every read-back in this file goes through here: the grabbed QImage is converted into the
// library's bitmap and handed to the ZXing-based reader.
test::DecodedSymbol Read(const QImage& Image) {
    TBitmap bitmap;
    AssignQImage(bitmap, Image);
    return test::ReadBarcode(bitmap);
}

// What the widget shows, with room around the symbol for the reader's quiet zone.
test::DecodedSymbol ReadWidget(TBarcodeWidget& Widget) {
    // The 60 by 40 pixel margin over the size hint leaves blank widget area around the symbol. The
    // reader then finds a quiet zone even when QuietZones is "none".
    Widget.resize(Widget.sizeHint() + QSize(60, 40));
    return Read(Widget.grab().toImage());
}

// A widget with a symbology, a text and a module, as a form sets them.
void Configure(QObject& Widget, const char* Symbology, const char* Text, int Module) {
    // The order matters: the symbology first, then a text valid for it, then the module. Each call
    // is one property change, and the read-back test counts three SymbolChanged signals for this
    // call.
    Widget.setProperty("Symbology", QString::fromUtf8(Symbology));
    Widget.setProperty("Barcode", QString::fromUtf8(Text));
    Widget.setProperty("Module", Module);
}

// One row of the read-back table: the properties to set, and the format name and text ZXing should
// report.
struct ReadableCase {
    const char* Symbology;
    const char* Text;
    int Module;
    const char* Format; // as ZXing names it
    // This can differ from Text by a check character. EAN-13 "590123412345" reads as
    // "5901234123457", and UPC-A "03600029145" reads as "036000291452".
    const char* Read;
};

class WidgetReadBack : public testing::TestWithParam<ReadableCase> {};

TEST_P(WidgetReadBack, TheGrabbedWidgetReadsAsItsProperties) {
    const ReadableCase& c = GetParam();
    TBarcodeWidget widget;
    // The spy is made before Configure so that every change is counted.
    QSignalSpy changed(&widget, &TBarcodeWidget::SymbolChanged);
    Configure(widget, c.Symbology, c.Text, c.Module);
    ASSERT_EQ(widget.Error(), QString());
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(widget.ShownModule(), c.Module);
    // With natural scaling the size hint equals the picture, so ReadWidget's resize adds exactly
    // its margin.
    EXPECT_EQ(widget.sizeHint(), widget.Picture().size());
    const test::DecodedSymbol decoded = ReadWidget(widget);
    ASSERT_TRUE(decoded.Valid);
    EXPECT_EQ(decoded.Format, c.Format);
    EXPECT_EQ(decoded.Text, c.Read);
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
    TBarcodeWidget widget;
    EXPECT_EQ(widget.Error(), QString());
    EXPECT_EQ(widget.Symbology(), "Code-128");
    EXPECT_FALSE(widget.Barcode().isEmpty());
    const test::DecodedSymbol decoded = ReadWidget(widget);
    ASSERT_TRUE(decoded.Valid);
    EXPECT_EQ(QString::fromStdString(decoded.Text), widget.Barcode());
    // Getters give the symbology's own defaults until a row is set.
    EXPECT_EQ(widget.Module(), 1);
    // No row has been set, so the getters follow the new symbology's own defaults.
    widget.setProperty("Symbology", "PostNet"); // a small symbol: module 2, 16 high
    EXPECT_EQ(widget.Module(), 2);
    EXPECT_EQ(widget.property("Height").toInt(), 16);
    EXPECT_EQ(widget.BarColor(), QColor(Qt::black));
}

// ---- Bad values ----

struct BadCase {
    // Used by the name generator of the instantiation to name each test instance.
    const char* Name;
    const char* Property;
    QVariant Value;
    const char* Reason; // in the message
    // -1 for a refused length, 0 when no character is at fault, otherwise the 1-based position of
    // the bad character: in "59A123412345" the A gives 3.
    int Position;
};

class WidgetBadValue : public testing::TestWithParam<BadCase> {};

TEST_P(WidgetBadValue, ShowsTheReasonAndSignalsIt) {
    const BadCase& c = GetParam();
    TBarcodeWidget widget;
    // The test starts from a valid EAN-13 symbol. The spies are made afterwards, so they count
    // only what the bad value causes.
    Configure(widget, "EAN-13", "590123412345", 2);
    QSignalSpy invalid(&widget, &TBarcodeWidget::InvalidInput);
    QSignalSpy changed(&widget, &TBarcodeWidget::SymbolChanged);

    // One bad value must give exactly one InvalidInput carrying (position, message), no
    // SymbolChanged, a null picture and a refused copy.
    widget.setProperty(c.Property, c.Value);
    EXPECT_THAT(widget.Error().toStdString(), HasSubstr(c.Reason));
    EXPECT_EQ(widget.ErrorPosition(), c.Position);
    EXPECT_EQ(widget.property("Error").toString(), widget.Error());
    ASSERT_EQ(invalid.count(), 1);
    EXPECT_EQ(invalid[0][0].toInt(), c.Position);
    EXPECT_EQ(invalid[0][1].toString(), widget.Error());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(widget.Picture().isNull());
    EXPECT_FALSE(widget.CopyToClipboard());

    // The widget shows the message, not the old symbol.
    widget.resize(320, 120);
    // With another unknown symbology the message changes. The two grabs must then differ, which
    // shows the message is drawn afresh rather than from a kept picture.
    const QImage shown = widget.grab().toImage();
    EXPECT_FALSE(Read(shown).Valid);
    widget.setProperty("Symbology", "Another-Unknown");
    const QImage other = widget.grab().toImage();
    EXPECT_NE(shown, other) << "the drawn text does not follow the message";

    // A good value brings the symbol back.
    widget.setProperty("Symbology", "EAN-13");
    // Each property that some case breaks is set back to a valid value, so the error clears
    // whichever case ran. -360 is the lowest accepted angle.
    widget.setProperty("Barcode", "590123412345");
    widget.setProperty("Module", 2);
    widget.setProperty("QuietZones", "none");
    widget.setProperty("Angle", -360);
    EXPECT_EQ(widget.Error(), QString());
    EXPECT_TRUE(ReadWidget(widget).Valid);
}

// The lambda gives each instance its Name as the test-name suffix, for example ModuleZero.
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
    TBarcodeWidget widget;
    QSignalSpy invalid(&widget, &TBarcodeWidget::InvalidInput);
    // A value missing from the row's list is reported with both the property name and the value.
    widget.setProperty("InitialSubSet", "cssSubSetZ");
    EXPECT_THAT(widget.Error().toStdString(), HasSubstr("Invalid property: InitialSubSet: cssSubSetZ"));
    EXPECT_EQ(invalid.count(), 1);
    // A name that is no row anywhere is an error through SetRow, ignored as a dynamic property
    // (Qt and Designer keep their own there).
    widget.setProperty("InitialSubSet", "cssSubSetC");
    // A dynamic property that matches no row is left alone, so Error stays empty. SetRow with an
    // unknown name, by contrast, reports it.
    widget.setProperty("_q_designer_note", 1);
    EXPECT_EQ(widget.Error(), QString());
    widget.SetRow("NoSuchRow", "1");
    EXPECT_THAT(widget.Error().toStdString(), HasSubstr("Unknown property \"NoSuchRow\""));
    // ResetRow on the same name clears that error.
    widget.ResetRow("NoSuchRow");
    EXPECT_EQ(widget.Error(), QString());
}

TEST(WidgetBadValue, ValuesOfTheWrongTypeLeaveThePropertyAlone) {
    TBarcodeWidget widget;
    widget.setProperty("Module", 3);
    // Qt cannot convert these values to the property's type, so setProperty returns false and the
    // widget never sees them: the old value stays and no error is set.
    EXPECT_FALSE(widget.setProperty("Module", "three"));
    EXPECT_FALSE(widget.setProperty("Scaling", "scHuge"));
    EXPECT_EQ(widget.Module(), 3);
    EXPECT_EQ(widget.Scaling(), TBarcodeWidget::scNatural);
    EXPECT_EQ(widget.Error(), QString());
}

// ---- Rows ----

TEST(WidgetRows, DynamicPropertiesReachTheSymbologysOwnRows) {
    TBarcodeWidget widget;
    Configure(widget, "Code-128", "12345678", 2);
    // The dynamic property passes through to Code-128's InitialSubSet row. Subset C packs
    // "12345678" as digit pairs, so its picture is narrower than subset A's.
    widget.setProperty("InitialSubSet", "cssSubSetA");
    const int subsetA = widget.Picture().width();
    widget.setProperty("InitialSubSet", "cssSubSetC");
    const int subsetC = widget.Picture().width();
    EXPECT_LT(subsetC, subsetA) << "pairs of digits in subset C make a shorter symbol";
    EXPECT_EQ(widget.Row("InitialSubSet"), "cssSubSetC");
    const test::DecodedSymbol decoded = ReadWidget(widget);
    EXPECT_EQ(decoded.Text, "12345678");

    // Removing the dynamic property returns the row to its default.
    widget.setProperty("InitialSubSet", QVariant());
    EXPECT_EQ(widget.Row("InitialSubSet"), "cssSubAuto");
}

TEST(WidgetRows, ARowOtherSymbologiesLackWaitsForOneThatShowsIt) {
    TBarcodeWidget widget;
    Configure(widget, "Code39", "RATIO", 2);
    const int ratio2 = widget.Picture().width();
    // A wider Ratio widens Code39's wide elements and so the picture.
    widget.setProperty("Ratio", 3.0);
    const int ratio3 = widget.Picture().width();
    EXPECT_GT(ratio3, ratio2);
    widget.setProperty("Symbology", "EAN-8"); // shows no Ratio row
    // "9638507" is seven digits, which EAN-8 accepts without its check digit.
    widget.setProperty("Barcode", "9638507");
    EXPECT_EQ(widget.Error(), QString());
    widget.setProperty("Symbology", "Code39");
    widget.setProperty("Barcode", "RATIO");
    // The Ratio row survived the switch to EAN-8 and back: the width is again that of ratio 3.
    EXPECT_EQ(widget.Picture().width(), ratio3);
    // Booleans travel as the rows write them.
    widget.setProperty("ShowGuards", false);
    // A bool is written as "False", the row's own spelling.
    EXPECT_EQ(widget.Row("ShowGuards"), "False");
}

TEST(WidgetRows, TypedPropertiesWriteTheirRows) {
    TBarcodeWidget widget;
    Configure(widget, "Code-128", "TYPED", 2);
    widget.setProperty("BarColor", QColor(0, 0, 128));
    // A colour is written as row text: a named colour by name, otherwise "$" with its bytes in
    // blue-green-red order, so (0x12, 0x34, 0x56) becomes "$563412".
    EXPECT_EQ(widget.Row("BarColor"), "clNavy");
    EXPECT_EQ(widget.property("BarColor").value<QColor>(), QColor(0, 0, 128));
    widget.setProperty("SpaceColor", QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(widget.Row("SpaceColor"), "$563412");
    const QImage picture = widget.Picture();
    // Checks the picture's top pixel row, where the test expects both the bar and the space
    // colour.
    const auto holds = [&picture](const QColor& Color) {
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, 0) == Color) return true;
        return false;
    };
    EXPECT_TRUE(holds(QColor(0, 0, 128)));
    EXPECT_TRUE(holds(QColor(0x12, 0x34, 0x56)));

    QFont font("DejaVu Sans", 12);
    font.setBold(true);
    widget.setProperty("TextFont", font);
    widget.setProperty("TextColor", QColor(Qt::red));
    EXPECT_THAT(widget.Row("TextFont").toStdString(), HasSubstr("DejaVu Sans"));
    // Red appears in the font row as "$0000FF", in the same blue-green-red order.
    EXPECT_THAT(widget.Row("TextFont").toStdString(), HasSubstr("$0000FF"));
    EXPECT_THAT(widget.Row("TextFont").toStdString(), HasSubstr("fsBold"));
    EXPECT_EQ(widget.TextFont().pointSize(), 12);
    EXPECT_TRUE(widget.TextFont().bold());
    EXPECT_EQ(widget.TextColor(), QColor(Qt::red));

    widget.setProperty("DisplayText", "dtBarcode");
    const QImage withText = widget.Picture();
    widget.setProperty("DisplayText", "dtNone"); // an enumeration by its key
    EXPECT_EQ(widget.DisplayText(), TBarcodeWidget::dtNone);
    // Hiding the text must keep the picture's size but change its pixels.
    EXPECT_EQ(widget.Picture().size(), withText.size());
    EXPECT_NE(widget.Picture(), withText) << "the text is still drawn";

    widget.setProperty("Height", 40);
    // Height counts modules: 40 at module 2 gives 80 pixels.
    EXPECT_EQ(widget.Picture().height(), 40 * 2);
    EXPECT_EQ(widget.Error(), QString());
}

// ---- Geometry ----

TEST(WidgetGeometry, OrientationAngleAndQuietZonesChangeThePicture) {
    TBarcodeWidget widget;
    Configure(widget, "Code-128", "TURN", 2);
    const QSize upright = widget.Picture().size();

    widget.setProperty("QuietZones", "10");
    // "10" adds 10 modules on each side, width only: 2 × 10 × 2 = 40 pixels at module 2.
    EXPECT_EQ(widget.Picture().size(), upright + QSize(2 * 10 * 2, 0));
    widget.setProperty("QuietZones", "none");

    widget.setProperty("Orientation", "boTopBottom");
    // Top-to-bottom orientation swaps the width and the height.
    EXPECT_EQ(widget.Picture().size(), upright.transposed());
    widget.setProperty("Orientation", "boLeftRight");

    widget.setProperty("Angle", 90);
    // Angle 90 also transposes, the size hint follows the turned picture, and the turned symbol
    // still reads.
    EXPECT_EQ(widget.Picture().size(), upright.transposed());
    EXPECT_EQ(widget.sizeHint(), upright.transposed());
    const test::DecodedSymbol decoded = ReadWidget(widget);
    EXPECT_EQ(decoded.Text, "TURN");
    widget.setProperty("Angle", 360);
    // 360 is a whole turn and gives the upright size again.
    EXPECT_EQ(widget.Picture().size(), upright);
}

TEST(WidgetGeometry, FitDrawsTheLargestWholeModuleThatFits) {
    TBarcodeWidget widget;
    Configure(widget, "Code-128", "FIT", 1);
    const QSize natural = widget.Picture().size();
    widget.setProperty("Scaling", "scFit");
    // Without show, the resize below would not reach the widget and ShownModule would not change.
    widget.show(); // a hidden widget hears of its size only when shown
    // The width is 4.5 natural widths, so 4 is the largest whole module that fits. At 2 widths, it
    // is 2.
    widget.resize(natural.width() * 4 + natural.width() / 2, natural.height() * 8);
    EXPECT_EQ(widget.ShownModule(), 4);
    EXPECT_LE(widget.Picture().width(), widget.width());
    EXPECT_EQ(widget.sizeHint(), natural);
    EXPECT_EQ(Read(widget.grab().toImage()).Text, "FIT");

    widget.resize(natural.width() * 2, natural.height() * 8);
    EXPECT_EQ(widget.ShownModule(), 2);
    // Turned upright the symbol is measured as it stands.
    widget.setProperty("Angle", 90);
    // The size hint stays the natural picture, turned.
    EXPECT_EQ(widget.sizeHint(), natural.transposed());
    EXPECT_EQ(widget.ShownModule(), 1) << "two modules are twice as tall as the widget is wide";
    EXPECT_LE(widget.Picture().width(), widget.width());
    widget.setProperty("Angle", 0);
    // Smaller than one module: shrunk to fit, the module stays 1.
    widget.resize(natural.width() / 2, natural.height());
    EXPECT_EQ(widget.ShownModule(), 1);
    EXPECT_EQ(widget.Error(), QString());
}

TEST(WidgetGeometry, FixedModuleIsMillimetresOnThisScreen) {
    TBarcodeWidget widget;
    Configure(widget, "Code-128", "MM", 1);
    widget.setProperty("Scaling", "scFixedModule");
    widget.setProperty("ModuleMM", 1.0);
    // Pixels per millimetre is the physical DPI over 25.4, rounded and at least 1. At 96 DPI that
    // is 3.78, which rounds to 4.
    const int expected = std::max(1, int(std::lround(widget.physicalDpiX() / 25.4)));
    EXPECT_EQ(widget.ShownModule(), expected);
    widget.setProperty("ModuleMM", 0.0);
    // Zero millimetres is refused with a message naming ModuleMM.
    EXPECT_THAT(widget.Error().toStdString(), HasSubstr("ModuleMM"));
}

// ---- Copy and save ----

TEST(WidgetOutput, SaveWritesTheSymbolAsShownAndCopyPutsItOnTheClipboard) {
    // The folder and everything in it are removed when it goes out of scope.
    QTemporaryDir folder;
    TBarcodeWidget widget;
    Configure(widget, "Code-128", "SAVED-1", 2);

    ASSERT_TRUE(widget.CopyToClipboard());
    // Both sides are converted to RGB32, since the clipboard may return the image in another
    // format.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              widget.Picture().convertToFormat(QImage::Format_RGB32));

    const QString file = folder.filePath("saved.png");
    QString message;
    // When Save fails, it fills the message, and the assertion then prints it.
    ASSERT_TRUE(widget.Save(file, &message)) << message.toStdString();
    const QImage saved(file);
    EXPECT_EQ(saved.size(), widget.Picture().size());
    EXPECT_EQ(Read(saved).Text, "SAVED-1");

    // A bad state and a bad name write nothing and say why.
    EXPECT_FALSE(widget.Save(folder.filePath("saved.gif"), &message));
    // A .gif name is refused, and the message lists the accepted extensions.
    EXPECT_THAT(message.toStdString(), HasSubstr(".png, .bmp, .svg, .pdf or .eps"));
    // Module 0 puts the widget in error, so Save refuses and names Module.
    widget.setProperty("Module", 0);
    EXPECT_FALSE(widget.Save(folder.filePath("bad.png"), &message));
    EXPECT_THAT(message.toStdString(), HasSubstr("Module"));
    // Only saved.png is in the folder: neither failed Save wrote a file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"saved.png"});
}

} // namespace
