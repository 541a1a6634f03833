#pragma once
// Labels in sequence: the texts a counter makes, and a batch of them written by the
// exporter's batch on a thread of its own, which the window watches and may cancel.

#include "cli/pBatch.h"

#include <atomic>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace stavora {

// How a counter makes its texts: Start, Start + Step, ... Count of them, each number with at
// least Digits digits (zeros in front, after a minus sign), between Prefix and Suffix.
struct TCounter {
    int64_t Start = 1;
    int64_t Step = 1;
    int32_t Count = 10;
    int32_t Digits = 0;
    std::string Prefix, Suffix;
};

constexpr int32_t MaxCounterDigits = 18;
std::vector<std::string> CounterLines(const TCounter& Counter);

class TSequenceRun {
public:
    // Symbols: one per job (at least one), set up alike; the run keeps them until it ends.
    TSequenceRun(std::vector<std::unique_ptr<TExportSymbol>> Symbols, std::vector<std::string> Lines,
                 const std::string& Pattern, TExportFormat Format, const TPrintParameters& Print);
    // Cancels and waits for the files begun.
    ~TSequenceRun();
    TSequenceRun(const TSequenceRun&) = delete;
    TSequenceRun& operator=(const TSequenceRun&) = delete;

    void Start();
    void Cancel() { FCancel = true; }
    bool Cancelled() const { return FCancel; }
    bool Finished() const { return FFinished; }
    // Waits for the run to end.
    void Wait();
    size_t Done() const { return FDone; }
    size_t Total() const { return FTotal; }
    // After the run: whether every line was written, and what the batch said of the lines it
    // refused ("line N: reason", then the summary).
    bool Succeeded() const { return FSucceeded; }
    std::string Report() const;

private:
    std::vector<std::unique_ptr<TExportSymbol>> FSymbols;
    std::vector<std::string> FLines;
    TOutputPattern FPattern;
    TExportFormat FFormat;
    TPrintParameters FPrint;
    std::ostringstream FReport;
    std::atomic<bool> FCancel{false};
    std::atomic<bool> FFinished{false};
    std::atomic<size_t> FDone{0};
    std::atomic<size_t> FTotal{0};
    bool FSucceeded = false;
    std::thread FThread;
};

} // namespace stavora
