#include "designer/pBarcodeWidgetPlugin.h"

#include "widget/pBarcodeWidget.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace stavora {

namespace {

// A few bars of uneven width: the widget box's picture of a linear symbol.
QIcon BarsIcon() {
    constexpr int Size = 32;
    // Bar and space widths in pixels, from the left edge.
    constexpr int Widths[] = {3, 1, 1, 2, 2, 1, 1, 3, 1, 1, 3, 2, 1, 1, 2, 1, 3};
    QPixmap picture(Size, Size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    int x = 2;
    bool bar = true;
    for (const int width : Widths) {
        if (bar) painter.fillRect(x, 4, width, Size - 8, Qt::black);
        x += width;
        bar = !bar;
    }
    return QIcon(picture);
}

} // namespace

TBarcodeWidgetPlugin::TBarcodeWidgetPlugin(QObject* Parent) : QObject(Parent) {}

QString TBarcodeWidgetPlugin::name() const {
    return QStringLiteral("stavora::TBarcodeWidget");
}

QString TBarcodeWidgetPlugin::group() const {
    return QStringLiteral("Stavora");
}

QIcon TBarcodeWidgetPlugin::icon() const {
    return BarsIcon();
}

QString TBarcodeWidgetPlugin::toolTip() const {
    return QStringLiteral("Barcode: one linear symbol, drawn live");
}

QString TBarcodeWidgetPlugin::whatsThis() const {
    return QStringLiteral("Shows one symbol of any of Stavora's linear symbologies. Choose it by Symbology, "
                          "type its text in Barcode and set Module, colours and text in the property editor; "
                          "the form shows why a value cannot be drawn.");
}

QString TBarcodeWidgetPlugin::includeFile() const {
    return QStringLiteral("stavora/widget/pBarcodeWidget.h");
}

QString TBarcodeWidgetPlugin::domXml() const {
    return QStringLiteral(R"(<ui language="c++" displayname="Barcode">
 <widget class="stavora::TBarcodeWidget" name="barcode">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>240</width><height>120</height></rect>
  </property>
 </widget>
</ui>
)");
}

bool TBarcodeWidgetPlugin::isContainer() const {
    return false;
}

bool TBarcodeWidgetPlugin::isInitialized() const {
    return FInitialized;
}

void TBarcodeWidgetPlugin::initialize(QDesignerFormEditorInterface*) {
    FInitialized = true;
}

QWidget* TBarcodeWidgetPlugin::createWidget(QWidget* Parent) {
    return new TBarcodeWidget(Parent);
}

} // namespace stavora
