// The Designer plug-in as Designer uses it: loaded from its file, the widget found in its
// collection and made through the interface, its properties set by name only.
#include "platform/qt/QtImage.h"
#include "tests/support/ZXingReader.h"

#include <QPluginLoader>
#include <QSignalSpy>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <gmock/gmock.h>

#include <memory>

using namespace stavora;
using testing::HasSubstr;

namespace {

// The fixture loads the plug-in file named by STAVORA_DESIGNER_PLUGIN, treats its instance as a
// widget collection and picks the barcode widget by class name. Each failed ASSERT ends SetUp, so
// no test body runs with a null Barcode.
class DesignerPlugin : public testing::Test {
protected:
    void SetUp() override {
        Loader.setFileName(QStringLiteral(STAVORA_DESIGNER_PLUGIN));
        QObject* instance = Loader.instance();
        ASSERT_NE(instance, nullptr) << Loader.errorString().toStdString();
        auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(instance);
        ASSERT_NE(collection, nullptr) << "the plug-in is not a widget collection";
        for (QDesignerCustomWidgetInterface* widget : collection->customWidgets())
            if (widget->name() == "stavora::TBarcodeWidget") Barcode = widget;
        ASSERT_NE(Barcode, nullptr) << "no barcode widget in the collection";
    }

    // A widget as Designer makes one for a form.
    std::unique_ptr<QWidget> Create() {
        // initialize comes before createWidget, as in Designer. The widget has no parent, so the
        // unique_ptr alone owns it.
        Barcode->initialize(nullptr);
        return std::unique_ptr<QWidget>(Barcode->createWidget(nullptr));
    }

    // The loader is a member, so the library stays loaded while Barcode and the widgets it makes
    // are in use.
    QPluginLoader Loader;
    QDesignerCustomWidgetInterface* Barcode = nullptr;
};

test::DecodedSymbol ReadGrab(QWidget& Widget) {
    // The same margin as the widget read-back, leaving quiet space around the symbol for the
    // reader.
    Widget.resize(Widget.sizeHint() + QSize(60, 40));
    TBitmap bitmap;
    AssignQImage(bitmap, Widget.grab().toImage());
    return test::ReadBarcode(bitmap);
}

TEST_F(DesignerPlugin, DescribesTheWidgetForTheWidgetBoxAndUic) {
    EXPECT_EQ(Barcode->group(), "Stavora");
    EXPECT_FALSE(Barcode->icon().isNull());
    EXPECT_FALSE(Barcode->isContainer());
    EXPECT_EQ(Barcode->includeFile(), "stavora/widget/pBarcodeWidget.h");
    EXPECT_THAT(Barcode->domXml().toStdString(), HasSubstr("<widget class=\"stavora::TBarcodeWidget\""));
    // isInitialized is false until initialize has been called.
    EXPECT_FALSE(Barcode->isInitialized());
    Barcode->initialize(nullptr);
    EXPECT_TRUE(Barcode->isInitialized());
}

TEST_F(DesignerPlugin, AWidgetMadeThroughThePluginDrawsItsProperties) {
    const std::unique_ptr<QWidget> widget = Create();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(QString(widget->metaObject()->className()), "stavora::TBarcodeWidget");
    // setProperty returns true only for declared properties, so each assertion also checks the
    // property exists under that name.
    ASSERT_TRUE(widget->setProperty("Symbology", "EAN-13"));
    ASSERT_TRUE(widget->setProperty("Barcode", "590123412345"));
    ASSERT_TRUE(widget->setProperty("Module", 3));
    EXPECT_EQ(widget->property("Error").toString(), QString());
    const test::DecodedSymbol decoded = ReadGrab(*widget);
    ASSERT_TRUE(decoded.Valid);
    EXPECT_EQ(decoded.Format, "EAN-13");
    EXPECT_EQ(decoded.Text, "5901234123457");

    widget->setProperty("Symbology", "Code-128");
    widget->setProperty("Barcode", "DESIGNER-128");
    EXPECT_EQ(ReadGrab(*widget).Text, "DESIGNER-128");
}

TEST_F(DesignerPlugin, BadValuesAreShownAndSignalledByName) {
    const std::unique_ptr<QWidget> widget = Create();
    // The signal is named as a string, since the test reaches the widget only as a QWidget.
    // isValid confirms the signal was found.
    QSignalSpy invalid(widget.get(), SIGNAL(InvalidInput(int, QString)));
    ASSERT_TRUE(invalid.isValid());
    // Bad values alternate with good ones, and each good value clears the error before the next
    // bad one.
    const struct {
        const char* Property;
        QVariant Value;
        const char* Reason;
        int Position;
    } cases[] = {
        {"Symbology", "No-Such-Code", "Unknown symbology", 0},
        {"Symbology", "EAN-13", "", 0},
        {"Module", 0, "Module: 0", 0},
        {"Module", 2, "", 0},
        {"Barcode", "5901x3412345", "Invalid character(5)", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Property);
        const qsizetype before = invalid.count();
        widget->setProperty(c.Property, c.Value);
        const QString error = widget->property("Error").toString();
        EXPECT_THAT(error.toStdString(), HasSubstr(c.Reason));
        // An empty Reason marks a good value: the error must be empty and no signal is checked.
        if (*c.Reason == '\0') {
            EXPECT_EQ(error, QString());
            continue;
        }
        // Each bad value adds exactly one InvalidInput, whose position also appears in
        // ErrorPosition.
        ASSERT_EQ(invalid.count(), before + 1);
        EXPECT_EQ(invalid.last()[0].toInt(), c.Position);
        EXPECT_EQ(invalid.last()[1].toString(), error);
        EXPECT_EQ(widget->property("ErrorPosition").toInt(), c.Position);
        EXPECT_FALSE(ReadGrab(*widget).Valid);
    }
}

} // namespace
