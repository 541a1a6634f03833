// The main of every test program: a QApplication (offscreen unless a display is asked
// for) so that fonts, images, the clipboard and printing work, then GoogleTest.
#include "platform/qt/QtClipboard.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    stavora::InstallQtClipboard();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
