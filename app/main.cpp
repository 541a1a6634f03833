// The generator application: one window.
#include "app/fDemo.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stavora"));
    stavora::TfrmDemo window;
    window.show();
    return app.exec();
}
