#pragma once
// Runs the real stavora-cli program and collects what it says.

#include "export/pExportSymbol.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtImage.h"
#include "tests/support/Render.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <sstream>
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
    QProcess process;
    if (!WorkingDirectory.isEmpty()) process.setWorkingDirectory(WorkingDirectory);
    process.start(QStringLiteral(STAVORA_CLI), Args);
    CliResult result;
    if (!process.waitForStarted(30000)) return result;
    process.write(Input);
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(120000);
    result.Out = process.readAllStandardOutput().toStdString();
    result.Err = process.readAllStandardError().toStdString();
    if (finished && process.exitStatus() == QProcess::NormalExit) result.ExitCode = process.exitCode();
    return result;
}

// The lines of a program's output.
inline std::vector<std::string> LinesOf(const std::string& Text) {
    std::vector<std::string> lines;
    std::istringstream stream(Text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Every entry of a folder, hidden ones included (a left-over temporary file shows here).
inline QStringList FolderEntries(const QString& Folder) {
    return QDir(Folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The size Size reports for a symbology set up as the program sets it up.
inline std::pair<int32_t, int32_t>
ComponentSize(const std::string& Symbology, const std::vector<std::pair<std::string, std::string>>& Sets = {},
              int32_t DPI = 96) {
    TExportSymbol symbol(FindSymbology(Symbology), DPI);
    for (const auto& [Name, Value] : Sets)
        symbol.SetRowValue(Utf8ToString(Name), Utf8ToString(Value));
    symbol.Apply();
    int32_t width = 0, height = 0;
    std::string message;
    EXPECT_TRUE(symbol.Measure(width, height, message)) << Symbology << ": " << message;
    return {width, height};
}

// A file's picture in a bitmap, for the ZXing reader.
inline bool LoadBitmap(const QString& FileName, TBitmap& Bitmap, int32_t QuietZone = 0) {
    const QImage picture(FileName);
    if (picture.isNull()) return false;
    Bitmap = FramedForReading(picture, QuietZone, QuietZone);
    return true;
}

} // namespace stavora::test
