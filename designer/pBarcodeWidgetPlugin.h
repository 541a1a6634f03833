#pragma once
// TBarcodeWidgetPlugin: what Qt Designer knows of TBarcodeWidget: its name and header for
// uic, its place and icon in the widget box, and how a new one is made on a form.

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace stavora {

class TBarcodeWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit TBarcodeWidgetPlugin(QObject* Parent = nullptr);

    QString name() const override;
    QString group() const override;
    QIcon icon() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QString domXml() const override;
    bool isContainer() const override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* Core) override;
    QWidget* createWidget(QWidget* Parent) override;

private:
    bool FInitialized = false;
};

} // namespace stavora
