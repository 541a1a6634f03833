#pragma once
// Runs the real stavora-cli program and collects what it says.

#include "export/pExportSymbol.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtImage.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace stavora::test {

struct CliResult {
    int ExitCode = -1; // -1: the program crashed or did not finish
    std::string Out;
    std::string Err;
};

inline CliResult RunCli(const QStringList& Args, const QByteArray& Input = {},
                        const QString& WorkingDirectory = {}) {
    QProcess Process;
    if (!WorkingDirectory.isEmpty()) Process.setWorkingDirectory(WorkingDirectory);
    Process.start(QStringLiteral(STAVORA_CLI), Args);
    CliResult Result;
    if (!Process.waitForStarted(30000)) return Result;
    Process.write(Input);
    Process.closeWriteChannel();
    const bool Finished = Process.waitForFinished(120000);
    Result.Out = Process.readAllStandardOutput().toStdString();
    Result.Err = Process.readAllStandardError().toStdString();
    if (Finished && Process.exitStatus() == QProcess::NormalExit) Result.ExitCode = Process.exitCode();
    return Result;
}

// Every entry of a folder, hidden ones included (a left-over temporary file shows here).
inline QStringList FolderEntries(const QString& Folder) {
    return QDir(Folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The size Size reports for a symbology set up as the program sets it up.
inline std::pair<int32_t, int32_t>
ComponentSize(const std::string& Symbology, const std::vector<std::pair<std::string, std::string>>& Sets = {},
              int32_t DPI = 96) {
    TExportSymbol Symbol(FindSymbology(Symbology), DPI);
    for (const auto& [Name, Value] : Sets)
        Symbol.SetRowValue(Utf8ToString(Name), Utf8ToString(Value));
    Symbol.Apply();
    int32_t Width = 0, Height = 0;
    std::string Message;
    EXPECT_TRUE(Symbol.Measure(Width, Height, Message)) << Symbology << ": " << Message;
    return {Width, Height};
}

// A file's picture in a bitmap, for the ZXing reader.
inline bool LoadBitmap(const QString& FileName, TBitmap& Bitmap, int32_t QuietZone = 0) {
    const QImage Picture(FileName);
    if (Picture.isNull()) return false;
    QImage Framed(Picture.width() + 2 * QuietZone, Picture.height() + 2 * QuietZone, QImage::Format_RGB32);
    Framed.fill(Qt::white);
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x)
            Framed.setPixel(x + QuietZone, y + QuietZone, Picture.pixel(x, y));
    AssignQImage(Bitmap, Framed);
    return true;
}

} // namespace stavora::test
