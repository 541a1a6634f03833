#include "app/pSequenceRun.h"

#include <algorithm>

namespace stavora {

std::vector<std::string> CounterLines(const TCounter& Counter) {
    std::vector<std::string> lines;
    const int32_t digits = std::clamp(Counter.Digits, 0, MaxCounterDigits);
    int64_t value = Counter.Start;
    for (int32_t i = 0; i < Counter.Count; ++i) {
        // The magnitude as unsigned, so that the most negative number has one too.
        const uint64_t magnitude = value < 0 ? uint64_t(-(value + 1)) + 1 : uint64_t(value);
        std::string number = std::to_string(magnitude);
        if (number.size() < size_t(digits)) number.insert(0, size_t(digits) - number.size(), '0');
        lines.push_back(Counter.Prefix + (value < 0 ? "-" : "") + number + Counter.Suffix);
        if (__builtin_add_overflow(value, Counter.Step, &value)) break;
    }
    return lines;
}

TSequenceRun::TSequenceRun(std::vector<std::unique_ptr<TExportSymbol>> Symbols,
                           std::vector<std::string> Lines, const std::string& Pattern, TExportFormat Format,
                           const TPrintParameters& Print)
    : FSymbols(std::move(Symbols)), FLines(std::move(Lines)), FPattern(Pattern), FFormat(Format),
      FPrint(Print) {
    for (const std::string& line : FLines)
        FTotal += line.empty() ? 0 : 1;
}

TSequenceRun::~TSequenceRun() {
    Cancel();
    Wait();
}

void TSequenceRun::Start() {
    if (FThread.joinable() || FSymbols.empty()) return;
    FThread = std::thread([this] {
        size_t next = 1;
        TBatchJobs jobs;
        jobs.Count = int32_t(FSymbols.size());
        jobs.MakeSymbol = [this, &next]() -> TExportSymbol& { return *FSymbols[next++]; };
        TBatchControl control;
        control.Cancel = &FCancel;
        control.OnProgress = [this](size_t Done, size_t) { FDone = Done; };
        FSucceeded = RunBatch(*FSymbols.front(), FLines, FPattern, FFormat, FPrint, FReport, false, jobs,
                              false, control);
        FFinished = true;
    });
}

void TSequenceRun::Wait() {
    if (FThread.joinable()) FThread.join();
}

std::string TSequenceRun::Report() const {
    return FFinished ? FReport.str() : std::string();
}

} // namespace stavora
