// A form drawn in Qt Designer: uic makes Ui::BarcodeForm of BarcodeForm.ui, whose barcode
// widget follows the line edit through a connection the form holds; the label below says
// why a text cannot be drawn.
//   designer-form [TEXT [PNG]]    with PNG: shows the form, saves a picture of it and ends
#include "ui_BarcodeForm.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication Application(argc, argv);
    QWidget Window;
    Ui::BarcodeForm Form;
    Form.setupUi(&Window);
    QObject::connect(Form.barcode, &stavora::TBarcodeWidget::InvalidInput, Form.message,
                     [&Form](int, const QString& Message) { Form.message->setText(Message); });
    QObject::connect(Form.barcode, &stavora::TBarcodeWidget::SymbolChanged, Form.message, &QLabel::clear);
    if (argc > 1) Form.text->setText(QString::fromLocal8Bit(argv[1]));
    Window.show();
    if (argc > 2) return Window.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    return Application.exec();
}
