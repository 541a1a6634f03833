#include "tests/support/ZintDump.h"

#include <QProcess>
#include <QStringList>

#include <cctype>

namespace stavora::test {

ZintResult ZintDump(int Symbology, const std::string& Data, const std::vector<std::string>& Extra) {
    ZintResult Result;
    QStringList Args{"-b", QString::number(Symbology), "--dump", "-d", QString::fromStdString(Data)};
    for (const std::string& Arg : Extra)
        Args << QString::fromStdString(Arg);
    QProcess Zint;
    Zint.start("zint", Args);
    if (!Zint.waitForStarted(10000)) {
        Result.Error = "zint cannot be started (scripts/bootstrap installs it)";
        return Result;
    }
    Zint.waitForFinished(60000);
    const std::string Out = Zint.readAllStandardOutput().toStdString();
    if (Zint.exitStatus() != QProcess::NormalExit || Zint.exitCode() != 0) {
        Result.Error = "zint failed: " + Zint.readAllStandardError().toStdString();
        return Result;
    }
    std::string Row;
    for (const char c : Out + "\n") {
        if (c == '\n') {
            if (!Row.empty()) Result.Rows.push_back(Row);
            Row.clear();
        } else if (std::isxdigit(static_cast<unsigned char>(c))) {
            const int Value = std::stoi(std::string(1, c), nullptr, 16);
            for (int Bit = 3; Bit >= 0; --Bit)
                Row += (Value >> Bit) & 1 ? '1' : '0';
        }
    }
    Result.Ran = true;
    return Result;
}

std::vector<std::string> PadToNibbles(std::vector<std::string> Rows) {
    for (std::string& Row : Rows)
        Row.append((4 - Row.size() % 4) % 4, '0');
    return Rows;
}

} // namespace stavora::test
