#pragma once
// TStavoraWidgets: the Designer plug-in itself, the collection of Stavora's widgets that
// Designer loads from the plug-in folder.

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

namespace stavora {

class TStavoraWidgets : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit TStavoraWidgets(QObject* Parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface*> FWidgets; // owned as children
};

} // namespace stavora
