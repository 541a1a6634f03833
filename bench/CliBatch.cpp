// The whole stavora-cli process writing a batch of 10,000 Code 128 PNG files into a fresh
// folder: start-up, reading the lines, drawing, encoding and writing every file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Lines = 10000;

void BatchOfCode128Pngs(benchmark::State& State) {
    QTemporaryDir Folder;
    const QString Input = Folder.filePath("labels.txt");
    {
        QFile File(Input);
        if (!File.open(QIODevice::WriteOnly)) return State.SkipWithError("cannot write the input");
        for (int Line = 1; Line <= Lines; ++Line)
            File.write(QStringLiteral("STV-%1\n").arg(Line, 6, 10, QChar('0')).toLatin1());
    }
    int Run = 0;
    for (auto _ : State) {
        // Every run writes into a folder of its own.
        const QString Output = Folder.filePath(QString::number(++Run));
        QDir().mkpath(Output);
        QProcess Process;
        Process.start(QStringLiteral(STAVORA_CLI),
                      {"-s", "Code-128", "--batch", Input, "-o", Output + "/label-%05d.png"});
        if (!Process.waitForFinished(-1) || Process.exitCode() != 0)
            return State.SkipWithError("stavora-cli failed");
    }
    State.SetItemsProcessed(State.iterations() * Lines);
}

BENCHMARK(BatchOfCode128Pngs)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    int QtArgc = 1;
    QCoreApplication Application(QtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
