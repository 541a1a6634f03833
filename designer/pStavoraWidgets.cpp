#include "designer/pStavoraWidgets.h"

#include "designer/pBarcodeWidgetPlugin.h"

namespace stavora {

TStavoraWidgets::TStavoraWidgets(QObject* Parent) : QObject(Parent) {
    FWidgets.append(new TBarcodeWidgetPlugin(this));
}

QList<QDesignerCustomWidgetInterface*> TStavoraWidgets::customWidgets() const {
    return FWidgets;
}

} // namespace stavora
