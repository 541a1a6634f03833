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

class DesignerPlugin : public testing::Test {
protected:
    void SetUp() override {
        Loader.setFileName(QStringLiteral(STAVORA_DESIGNER_PLUGIN));
        QObject* Instance = Loader.instance();
        ASSERT_NE(Instance, nullptr) << Loader.errorString().toStdString();
        auto* Collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(Instance);
        ASSERT_NE(Collection, nullptr) << "the plug-in is not a widget collection";
        for (QDesignerCustomWidgetInterface* Widget : Collection->customWidgets())
            if (Widget->name() == "stavora::TBarcodeWidget") Barcode = Widget;
        ASSERT_NE(Barcode, nullptr) << "no barcode widget in the collection";
    }

    // A widget as Designer makes one for a form.
    std::unique_ptr<QWidget> Create() {
        Barcode->initialize(nullptr);
        return std::unique_ptr<QWidget>(Barcode->createWidget(nullptr));
    }

    QPluginLoader Loader;
    QDesignerCustomWidgetInterface* Barcode = nullptr;
};

test::DecodedSymbol ReadGrab(QWidget& Widget) {
    Widget.resize(Widget.sizeHint() + QSize(60, 40));
    TBitmap Bitmap;
    AssignQImage(Bitmap, Widget.grab().toImage());
    return test::ReadBarcode(Bitmap);
}

TEST_F(DesignerPlugin, DescribesTheWidgetForTheWidgetBoxAndUic) {
    EXPECT_EQ(Barcode->group(), "Stavora");
    EXPECT_FALSE(Barcode->icon().isNull());
    EXPECT_FALSE(Barcode->isContainer());
    EXPECT_EQ(Barcode->includeFile(), "stavora/widget/pBarcodeWidget.h");
    EXPECT_THAT(Barcode->domXml().toStdString(), HasSubstr("<widget class=\"stavora::TBarcodeWidget\""));
    EXPECT_FALSE(Barcode->isInitialized());
    Barcode->initialize(nullptr);
    EXPECT_TRUE(Barcode->isInitialized());
}

TEST_F(DesignerPlugin, AWidgetMadeThroughThePluginDrawsItsProperties) {
    const std::unique_ptr<QWidget> Widget = Create();
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(QString(Widget->metaObject()->className()), "stavora::TBarcodeWidget");
    ASSERT_TRUE(Widget->setProperty("Symbology", "EAN-13"));
    ASSERT_TRUE(Widget->setProperty("Barcode", "590123412345"));
    ASSERT_TRUE(Widget->setProperty("Module", 3));
    EXPECT_EQ(Widget->property("Error").toString(), QString());
    const test::DecodedSymbol Decoded = ReadGrab(*Widget);
    ASSERT_TRUE(Decoded.Valid);
    EXPECT_EQ(Decoded.Format, "EAN-13");
    EXPECT_EQ(Decoded.Text, "5901234123457");

    Widget->setProperty("Symbology", "Code-128");
    Widget->setProperty("Barcode", "DESIGNER-128");
    EXPECT_EQ(ReadGrab(*Widget).Text, "DESIGNER-128");
}

TEST_F(DesignerPlugin, BadValuesAreShownAndSignalledByName) {
    const std::unique_ptr<QWidget> Widget = Create();
    QSignalSpy Invalid(Widget.get(), SIGNAL(InvalidInput(int, QString)));
    ASSERT_TRUE(Invalid.isValid());
    const struct {
        const char* Property;
        QVariant Value;
        const char* Reason;
        int Position;
    } Cases[] = {
        {"Symbology", "No-Such-Code", "Unknown symbology", 0},
        {"Symbology", "EAN-13", "", 0},
        {"Module", 0, "Module: 0", 0},
        {"Module", 2, "", 0},
        {"Barcode", "5901x3412345", "Invalid character(5)", 5},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Property);
        const qsizetype Before = Invalid.count();
        Widget->setProperty(c.Property, c.Value);
        const QString Error = Widget->property("Error").toString();
        EXPECT_THAT(Error.toStdString(), HasSubstr(c.Reason));
        if (*c.Reason == '\0') {
            EXPECT_EQ(Error, QString());
            continue;
        }
        ASSERT_EQ(Invalid.count(), Before + 1);
        EXPECT_EQ(Invalid.last()[0].toInt(), c.Position);
        EXPECT_EQ(Invalid.last()[1].toString(), Error);
        EXPECT_EQ(Widget->property("ErrorPosition").toInt(), c.Position);
        EXPECT_FALSE(ReadGrab(*Widget).Valid);
    }
}

} // namespace
