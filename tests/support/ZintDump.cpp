#include "tests/support/ZintDump.h"

#include <QProcess>
#include <QStringList>

#include <cctype>

namespace stavora::test {

ZintResult ZintDump(int Symbology, const std::string& Data, const std::vector<std::string>& Extra) {
    ZintResult result;
    QStringList args{"-b", QString::number(Symbology), "--dump", "-d", QString::fromStdString(Data)};
    for (const std::string& arg : Extra)
        args << QString::fromStdString(arg);
    QProcess zint;
    zint.start("zint", args);
    if (!zint.waitForStarted(10000)) {
        result.Error = "zint cannot be started (scripts/bootstrap installs it)";
        return result;
    }
    zint.waitForFinished(60000);
    const std::string out = zint.readAllStandardOutput().toStdString();
    if (zint.exitStatus() != QProcess::NormalExit || zint.exitCode() != 0) {
        result.Error = "zint failed: " + zint.readAllStandardError().toStdString();
        return result;
    }
    std::string row;
    for (const char c : out + "\n") {
        if (c == '\n') {
            if (!row.empty()) result.Rows.push_back(row);
            row.clear();
        } else if (std::isxdigit(static_cast<unsigned char>(c))) {
            const int value = std::stoi(std::string(1, c), nullptr, 16);
            for (int bit = 3; bit >= 0; --bit)
                row += (value >> bit) & 1 ? '1' : '0';
        }
    }
    result.Ran = true;
    return result;
}

std::vector<std::string> PadToNibbles(std::vector<std::string> Rows) {
    for (std::string& row : Rows)
        row.append((4 - row.size() % 4) % 4, '0');
    return Rows;
}

} // namespace stavora::test
