#include "app/pSequenceRun.h"

#include <algorithm>

namespace stavora {

std::vector<std::string> CounterLines(const TCounter& Counter) {
    std::vector<std::string> Lines;
    const int32_t Digits = std::clamp(Counter.Digits, 0, MaxCounterDigits);
    int64_t Value = Counter.Start;
    for (int32_t i = 0; i < Counter.Count; ++i) {
        // The magnitude as unsigned, so that the most negative number has one too.
        const uint64_t Magnitude = Value < 0 ? uint64_t(-(Value + 1)) + 1 : uint64_t(Value);
        std::string Number = std::to_string(Magnitude);
        if (Number.size() < size_t(Digits)) Number.insert(0, size_t(Digits) - Number.size(), '0');
        Lines.push_back(Counter.Prefix + (Value < 0 ? "-" : "") + Number + Counter.Suffix);
        if (__builtin_add_overflow(Value, Counter.Step, &Value)) break;
    }
    return Lines;
}

TSequenceRun::TSequenceRun(std::vector<std::unique_ptr<TExportSymbol>> Symbols,
                           std::vector<std::string> Lines, const std::string& Pattern, TExportFormat Format,
                           const TPrintParameters& Print)
    : FSymbols(std::move(Symbols)), FLines(std::move(Lines)), FPattern(Pattern), FFormat(Format),
      FPrint(Print) {
    for (const std::string& Line : FLines)
        FTotal += Line.empty() ? 0 : 1;
}

TSequenceRun::~TSequenceRun() {
    Cancel();
    Wait();
}

void TSequenceRun::Start() {
    if (FThread.joinable() || FSymbols.empty()) return;
    FThread = std::thread([this] {
        size_t Next = 1;
        TBatchJobs Jobs;
        Jobs.Count = int32_t(FSymbols.size());
        Jobs.MakeSymbol = [this, &Next]() -> TExportSymbol& { return *FSymbols[Next++]; };
        TBatchControl Control;
        Control.Cancel = &FCancel;
        Control.OnProgress = [this](size_t Done, size_t) { FDone = Done; };
        FSucceeded = RunBatch(*FSymbols.front(), FLines, FPattern, FFormat, FPrint, FReport, false, Jobs,
                              false, Control);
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
