// The generator application: one window, which remembers its state between runs.
#include "app/fDemo.h"
#include "platform/qt/QtClipboard.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    stavora::InstallQtClipboard(); // Copy puts the symbol on this application's clipboard
    QApplication::setApplicationName(QStringLiteral("Stavora"));
    QApplication::setOrganizationName(QStringLiteral("Stavora"));
    stavora::TfrmDemo window(nullptr, std::make_unique<QSettings>());
    window.show();
    return app.exec();
}
