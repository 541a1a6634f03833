// stavora-cli: the barcode components driven from the command line, for scripts and batch work.
#include "cli/pCliRun.h"

#include <QGuiApplication>

#include <iostream>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Qt's own chatter (platform plugin notes, font fallbacks) is not for a script's stderr.
void QuietMessages(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
    if (Type == QtCriticalMsg || Type == QtFatalMsg) std::cerr << Message.toStdString() << "\n";
}

} // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // A batch allocates and frees a bitmap and a PNG encoder per file: returning that memory
    // to the system every time costs more than drawing the symbol.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    // No window is ever shown: draw without a display, also on a server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    // Qt would take options such as -display out of argv: it gets the program name only.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication application(qtArgc, qtArgv);

    const std::vector<std::string> args(argv + 1, argv + argc);
    stavora::TCliStreams streams{std::cin, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
    const int status = stavora::RunCli(args, streams);
    std::cout.flush();
    return std::cout ? status : 1;
}
