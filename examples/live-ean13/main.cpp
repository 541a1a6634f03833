// A live EAN-13: the symbol follows the line edit as the text is typed, and the line below
// says why a text cannot be drawn. The component itself, drawing into an image view.
#include <stavora/barcode/component/pBarcode1D.h>
#include <stavora/platform/qt/ImageView.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication Application(argc, argv);
    QWidget Window;
    auto* Edit = new QLineEdit("590123412345");
    auto* Message = new QLabel;
    stavora::TImage Picture; // the component's picture control, shown by the view
    auto* View = new stavora::TImageView(&Picture);
    View->setMinimumSize(280, 150);
    auto* Layout = new QVBoxLayout(&Window);
    Layout->addWidget(Edit);
    Layout->addWidget(View, 1);
    Layout->addWidget(Message);

    const auto Ean13 = stavora::CreateBarcode("TBarcode1D_EAN13");
    Ean13->OnInvalidChar = [Message](stavora::TComponent*, int32_t Index, char16_t) {
        Message->setText(QString("Digits only: position %1 is not one").arg(Index));
    };
    Ean13->OnInvalidLength = [Message](stavora::TComponent*, const stavora::String& Text) {
        Message->setText(QString("12 or 13 digits, not %1").arg(Text.size()));
    };
    Ean13->SetModule(2);
    Ean13->SetBarcode(Edit->text().toStdU16String());
    QObject::connect(Edit, &QLineEdit::textChanged, [&](const QString& Text) {
        Message->clear();
        Ean13->SetBarcode(Text.toStdU16String()); // redraws, or fires one of the events
    });
    Window.show();             // the view gives the picture its size
    Ean13->SetImage(&Picture); // draws now and after every change
    return Application.exec();
}
