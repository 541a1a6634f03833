#include "cli/pBatch.h"

#include "catalogue/pUtf8.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>

namespace stavora {

namespace {

constexpr size_t MaxNumberWidth = 32;

bool IsSafeByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

// Clears the progress line before anything else is written under it.
const char* const ClearLine = "\r\033[K";

} // namespace

// ---- The pattern ----

TOutputPattern::TOutputPattern(const std::string& Pattern) {
    const auto fail = [&](const std::string& Why) {
        throw ECliError("The pattern \"" + Pattern + "\" " + Why, ExitUsage);
    };
    bool hasNumber = false, hasText = false;
    const auto addText = [this](char c) {
        if (FParts.empty() || FParts.back().Kind != TPart::pkText) FParts.push_back({TPart::pkText, {}});
        FParts.back().Text += c;
    };
    for (size_t i = 0; i < Pattern.size(); ++i) {
        if (Pattern.compare(i, 2, "{}") == 0) {
            FParts.push_back({TPart::pkSafeText, {}});
            hasText = true;
            ++i;
        } else if (Pattern[i] != '%') {
            addText(Pattern[i]);
        } else if (i + 1 < Pattern.size() && Pattern[i + 1] == '%') {
            addText('%');
            ++i;
        } else {
            size_t end = i + 1;
            while (end < Pattern.size() &&
                   std::string_view("-+ 0#").find(Pattern[end]) != std::string_view::npos)
                ++end;
            const size_t widthStart = end;
            while (end < Pattern.size() && Pattern[end] >= '0' && Pattern[end] <= '9')
                ++end;
            if (end >= Pattern.size() || (Pattern[end] != 'd' && Pattern[end] != 'i'))
                fail("may hold only one integer conversion such as %d or %05d (write %% for a percent sign)");
            if (end - widthStart > 2) fail("asks for too wide a number");
            if (hasNumber) fail("holds more than one number");
            FParts.push_back({TPart::pkNumber, Pattern.substr(i + 1, end - i - 1)});
            hasNumber = true;
            i = end;
        }
    }
    if (!hasNumber && !hasText)
        fail("needs a number such as %05d or {} for the text, so that every line gets its own file");
}

std::string TOutputPattern::FileName(int64_t Number, const String& Text) const {
    std::string result;
    for (const TPart& part : FParts) {
        switch (part.Kind) {
        case TPart::pkText:
            result += part.Text;
            break;
        case TPart::pkSafeText:
            result += SafeFileName(Text);
            break;
        case TPart::pkNumber: {
            // Only validated flags and a width of at most two digits reach the format.
            const std::string format = "%" + part.Text + "lld";
            char buffer[MaxNumberWidth + 128];
            std::snprintf(buffer, sizeof buffer, format.c_str(), static_cast<long long>(Number));
            result += buffer;
            break;
        }
        }
    }
    return result;
}

std::string SafeFileName(const String& Text) {
    const std::string bytes = StringToUtf8(Text);
    std::string result;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // A leading dot would hide the file, or make "." and "..".
        if (IsSafeByte(c) && !(i == 0 && c == '.')) {
            result += char(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", unsigned(c));
            result += escape;
        }
    }
    return result;
}

// ---- Input ----

std::vector<std::string> ReadLines(std::istream& Input) {
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(Input, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// ---- The run ----

int32_t DefaultJobCount() {
    return int32_t(std::max(1u, std::thread::hardware_concurrency()));
}

namespace {

// What became of one line: why it was not written ("" when it was) and what its symbol's
// standard does not allow.
struct TLineOutcome {
    std::string Failure;
    std::vector<std::string> Warnings;
};

// Writes the file of one line, unless Strict and the symbol has warnings.
TLineOutcome WriteLine(TExportSymbol& Symbol, const std::string& Line, size_t LineNumber,
                       const TOutputPattern& Pattern, TExportFormat Format, const TPrintParameters& Print,
                       bool Strict) {
    const TUtf8Decoded decoded = DecodeUtf8(Line);
    if (!decoded.Valid) return {"the line is not UTF-8 text: " + decoded.Fault, {}};
    const String& text = decoded.Text;
    TLineOutcome outcome;
    std::string& message = outcome.Failure;
    try {
        Symbol.SetBarcode(text);
        int32_t width = 0, height = 0;
        if (!Symbol.Measure(width, height, message)) return outcome;
        outcome.Warnings = ExportWarnings(Symbol, Format, Print);
        if (Strict && !outcome.Warnings.empty()) {
            message = "not written (--strict)";
            return outcome;
        }
        if (!ExportSymbol(Symbol, Pattern.FileName(int64_t(LineNumber), text), Format, Print, message) &&
            message.empty())
            message = "not written";
    } catch (const std::exception& e) {
        message = e.what();
    }
    return outcome;
}

// What the batch says on its error stream, line by line in order.
class TBatchReport {
public:
    TBatchReport(const std::vector<std::string>& Lines, std::ostream& Errors, bool Progress,
                 const std::function<void(size_t, size_t)>& OnProgress)
        : FErrors(Errors), FProgress(Progress), FOnProgress(OnProgress) {
        for (const std::string& line : Lines)
            FTexts += line.empty() ? 0 : 1;
        FStep = std::max<size_t>(1, FTexts / 200);
    }

    void LineDone(size_t LineNumber, const TLineOutcome& Outcome) {
        ++FDone;
        if (!Outcome.Warnings.empty() || !Outcome.Failure.empty()) {
            if (FProgressShown) FErrors << ClearLine;
            FProgressShown = false;
        }
        for (const std::string& warning : Outcome.Warnings)
            FErrors << "line " << LineNumber << ": warning: " << ShownMessage(warning) << "\n";
        if (!Outcome.Failure.empty()) {
            FFailed.push_back(LineNumber);
            FErrors << "line " << LineNumber << ": " << ShownMessage(Outcome.Failure) << "\n";
        }
        if (FProgress && (FDone % FStep == 0 || FDone == FTexts)) {
            FErrors << "\rWriting " << FDone << " of " << FTexts << std::flush;
            FProgressShown = true;
        }
        if (FOnProgress) FOnProgress(FDone, FTexts);
    }

    // The number of lines with a text.
    size_t Texts() const { return FTexts; }

    // The summary; true when every line was written.
    bool Finish() {
        if (FProgressShown) FErrors << ClearLine;
        if (!FFailed.empty()) {
            FErrors << FFailed.size() << " of " << FTexts << " lines failed: ";
            for (size_t k = 0; k < FFailed.size(); ++k)
                FErrors << (k ? ", " : "") << FFailed[k];
            FErrors << "\n";
        }
        FErrors.flush();
        return FFailed.empty();
    }

private:
    std::ostream& FErrors;
    bool FProgress;
    const std::function<void(size_t, size_t)>& FOnProgress;
    size_t FTexts = 0, FStep = 1, FDone = 0;
    bool FProgressShown = false;
    std::vector<size_t> FFailed;
};

// Lines handed out to the jobs one at a time; their outcomes collected for the report.
class TLineQueue {
public:
    explicit TLineQueue(size_t Count) : FOutcomes(Count), FFinished(Count, false) {}

    // The index of the next line to write, or Count when none is left.
    size_t Take() { return FNext.fetch_add(1); }
    // How many lines were handed out.
    size_t Taken() const { return std::min(FNext.load(), FOutcomes.size()); }

    void Finish(size_t Index, TLineOutcome Outcome) {
        bool awaited = false;
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            FOutcomes[Index] = std::move(Outcome);
            FFinished[Index] = true;
            awaited = Index == FAwaited;
        }
        if (awaited) FChanged.notify_one();
    }

    // The outcome of the line at Index: false when it is not finished yet and Wait is not set.
    bool Outcome(size_t Index, bool Wait, TLineOutcome& Outcome) {
        std::unique_lock<std::mutex> lock(FMutex);
        if (!FFinished[Index]) {
            if (!Wait) return false;
            FAwaited = Index;
            FChanged.wait(lock, [&] { return bool(FFinished[Index]); });
        }
        Outcome = std::move(FOutcomes[Index]);
        return true;
    }

private:
    std::atomic<size_t> FNext{0};
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::vector<TLineOutcome> FOutcomes;
    std::vector<bool> FFinished;
    size_t FAwaited = SIZE_MAX;
};

} // namespace

bool RunBatch(TExportSymbol& Symbol, const std::vector<std::string>& Lines, const TOutputPattern& Pattern,
              TExportFormat Format, const TPrintParameters& Print, std::ostream& Errors, bool Progress,
              const TBatchJobs& Jobs, bool Strict, const TBatchControl& Control) {
    TBatchReport report(Lines, Errors, Progress, Control.OnProgress);
    const auto cancelled = [&Control] { return Control.Cancel && Control.Cancel->load(); };
    const size_t jobCount =
        Format == efPdf || Format == efEps || !Jobs.MakeSymbol
            ? 1
            : std::min<size_t>(size_t(std::max(Jobs.Count, 1)), std::max<size_t>(report.Texts(), 1));

    if (jobCount == 1) {
        for (size_t i = 0; i < Lines.size() && !cancelled(); ++i)
            if (!Lines[i].empty())
                report.LineDone(i + 1, WriteLine(Symbol, Lines[i], i + 1, Pattern, Format, Print, Strict));
        return report.Finish() && !cancelled();
    }

    // Every job has a symbol of its own, set up here before any of them starts.
    std::vector<TExportSymbol*> symbols{&Symbol};
    for (size_t k = 1; k < jobCount; ++k)
        symbols.push_back(&Jobs.MakeSymbol());
    TLineQueue queue(Lines.size());
    const auto writeNext = [&](TExportSymbol& Own) {
        if (cancelled()) return false;
        const size_t i = queue.Take();
        if (i >= Lines.size()) return false;
        queue.Finish(i, Lines[i].empty() ? TLineOutcome()
                                         : WriteLine(Own, Lines[i], i + 1, Pattern, Format, Print, Strict));
        return true;
    };
    std::vector<std::thread> workers;
    for (size_t k = 1; k < symbols.size(); ++k)
        workers.emplace_back([&, own = symbols[k]] {
            while (writeNext(*own)) {
            }
        });
    // This thread writes lines too, and reports those finished in order between them.
    size_t reported = 0;
    const auto reportFinished = [&](bool Wait) {
        TLineOutcome outcome;
        while (reported < queue.Taken() && queue.Outcome(reported, Wait, outcome)) {
            if (!Lines[reported].empty()) report.LineDone(reported + 1, outcome);
            ++reported;
        }
    };
    while (writeNext(Symbol))
        reportFinished(false);
    // Every line handed out is finished once the jobs end (a cancelled batch hands out no more).
    for (std::thread& worker : workers)
        worker.join();
    reportFinished(true);
    return report.Finish() && !cancelled();
}

} // namespace stavora
