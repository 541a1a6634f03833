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
    const auto Fail = [&](const std::string& Why) {
        throw ECliError("The pattern \"" + Pattern + "\" " + Why, ExitUsage);
    };
    bool HasNumber = false, HasText = false;
    const auto AddText = [this](char c) {
        if (FParts.empty() || FParts.back().Kind != TPart::pkText) FParts.push_back({TPart::pkText, {}});
        FParts.back().Text += c;
    };
    for (size_t i = 0; i < Pattern.size(); ++i) {
        if (Pattern.compare(i, 2, "{}") == 0) {
            FParts.push_back({TPart::pkSafeText, {}});
            HasText = true;
            ++i;
        } else if (Pattern[i] != '%') {
            AddText(Pattern[i]);
        } else if (i + 1 < Pattern.size() && Pattern[i + 1] == '%') {
            AddText('%');
            ++i;
        } else {
            size_t End = i + 1;
            while (End < Pattern.size() &&
                   std::string_view("-+ 0#").find(Pattern[End]) != std::string_view::npos)
                ++End;
            const size_t WidthStart = End;
            while (End < Pattern.size() && Pattern[End] >= '0' && Pattern[End] <= '9')
                ++End;
            if (End >= Pattern.size() || (Pattern[End] != 'd' && Pattern[End] != 'i'))
                Fail("may hold only one integer conversion such as %d or %05d (write %% for a percent sign)");
            if (End - WidthStart > 2) Fail("asks for too wide a number");
            if (HasNumber) Fail("holds more than one number");
            FParts.push_back({TPart::pkNumber, Pattern.substr(i + 1, End - i - 1)});
            HasNumber = true;
            i = End;
        }
    }
    if (!HasNumber && !HasText)
        Fail("needs a number such as %05d or {} for the text, so that every line gets its own file");
}

std::string TOutputPattern::FileName(int64_t Number, const String& Text) const {
    std::string Result;
    for (const TPart& Part : FParts) {
        switch (Part.Kind) {
        case TPart::pkText:
            Result += Part.Text;
            break;
        case TPart::pkSafeText:
            Result += SafeFileName(Text);
            break;
        case TPart::pkNumber: {
            // Only validated flags and a width of at most two digits reach the format.
            const std::string Format = "%" + Part.Text + "lld";
            char Buffer[MaxNumberWidth + 128];
            std::snprintf(Buffer, sizeof Buffer, Format.c_str(), static_cast<long long>(Number));
            Result += Buffer;
            break;
        }
        }
    }
    return Result;
}

std::string SafeFileName(const String& Text) {
    const std::string Bytes = StringToUtf8(Text);
    std::string Result;
    for (size_t i = 0; i < Bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(Bytes[i]);
        // A leading dot would hide the file, or make "." and "..".
        if (IsSafeByte(c) && !(i == 0 && c == '.')) {
            Result += char(c);
        } else {
            char Escape[4];
            std::snprintf(Escape, sizeof Escape, "%%%02X", unsigned(c));
            Result += Escape;
        }
    }
    return Result;
}

// ---- Input ----

std::vector<std::string> ReadLines(std::istream& Input) {
    std::vector<std::string> Lines;
    std::string Line;
    while (std::getline(Input, Line)) {
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        Lines.push_back(std::move(Line));
    }
    return Lines;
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
    const TUtf8Decoded Decoded = DecodeUtf8(Line);
    if (!Decoded.Valid) return {"the line is not UTF-8 text: " + Decoded.Fault, {}};
    const String& Text = Decoded.Text;
    TLineOutcome Outcome;
    std::string& Message = Outcome.Failure;
    try {
        Symbol.SetBarcode(Text);
        int32_t Width = 0, Height = 0;
        if (!Symbol.Measure(Width, Height, Message)) return Outcome;
        Outcome.Warnings = ExportWarnings(Symbol, Format, Print);
        if (Strict && !Outcome.Warnings.empty()) {
            Message = "not written (--strict)";
            return Outcome;
        }
        if (!ExportSymbol(Symbol, Pattern.FileName(int64_t(LineNumber), Text), Format, Print, Message) &&
            Message.empty())
            Message = "not written";
    } catch (const std::exception& e) {
        Message = e.what();
    }
    return Outcome;
}

// What the batch says on its error stream, line by line in order.
class TBatchReport {
public:
    TBatchReport(const std::vector<std::string>& Lines, std::ostream& Errors, bool Progress,
                 const std::function<void(size_t, size_t)>& OnProgress)
        : FErrors(Errors), FProgress(Progress), FOnProgress(OnProgress) {
        for (const std::string& Line : Lines)
            FTexts += Line.empty() ? 0 : 1;
        FStep = std::max<size_t>(1, FTexts / 200);
    }

    void LineDone(size_t LineNumber, const TLineOutcome& Outcome) {
        ++FDone;
        if (!Outcome.Warnings.empty() || !Outcome.Failure.empty()) {
            if (FProgressShown) FErrors << ClearLine;
            FProgressShown = false;
        }
        for (const std::string& Warning : Outcome.Warnings)
            FErrors << "line " << LineNumber << ": warning: " << ShownMessage(Warning) << "\n";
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
        bool Awaited = false;
        {
            const std::lock_guard<std::mutex> Lock(FMutex);
            FOutcomes[Index] = std::move(Outcome);
            FFinished[Index] = true;
            Awaited = Index == FAwaited;
        }
        if (Awaited) FChanged.notify_one();
    }

    // The outcome of the line at Index: false when it is not finished yet and Wait is not set.
    bool Outcome(size_t Index, bool Wait, TLineOutcome& Outcome) {
        std::unique_lock<std::mutex> Lock(FMutex);
        if (!FFinished[Index]) {
            if (!Wait) return false;
            FAwaited = Index;
            FChanged.wait(Lock, [&] { return bool(FFinished[Index]); });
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
    TBatchReport Report(Lines, Errors, Progress, Control.OnProgress);
    const auto Cancelled = [&Control] { return Control.Cancel && Control.Cancel->load(); };
    const size_t JobCount =
        Format == efPdf || Format == efEps || !Jobs.MakeSymbol
            ? 1
            : std::min<size_t>(size_t(std::max(Jobs.Count, 1)), std::max<size_t>(Report.Texts(), 1));

    if (JobCount == 1) {
        for (size_t i = 0; i < Lines.size() && !Cancelled(); ++i)
            if (!Lines[i].empty())
                Report.LineDone(i + 1, WriteLine(Symbol, Lines[i], i + 1, Pattern, Format, Print, Strict));
        return Report.Finish() && !Cancelled();
    }

    // Every job has a symbol of its own, set up here before any of them starts.
    std::vector<TExportSymbol*> Symbols{&Symbol};
    for (size_t k = 1; k < JobCount; ++k)
        Symbols.push_back(&Jobs.MakeSymbol());
    TLineQueue Queue(Lines.size());
    const auto WriteNext = [&](TExportSymbol& Own) {
        if (Cancelled()) return false;
        const size_t i = Queue.Take();
        if (i >= Lines.size()) return false;
        Queue.Finish(i, Lines[i].empty() ? TLineOutcome()
                                         : WriteLine(Own, Lines[i], i + 1, Pattern, Format, Print, Strict));
        return true;
    };
    std::vector<std::thread> Workers;
    for (size_t k = 1; k < Symbols.size(); ++k)
        Workers.emplace_back([&, Own = Symbols[k]] {
            while (WriteNext(*Own)) {
            }
        });
    // This thread writes lines too, and reports those finished in order between them.
    size_t Reported = 0;
    const auto ReportFinished = [&](bool Wait) {
        TLineOutcome Outcome;
        while (Reported < Queue.Taken() && Queue.Outcome(Reported, Wait, Outcome)) {
            if (!Lines[Reported].empty()) Report.LineDone(Reported + 1, Outcome);
            ++Reported;
        }
    };
    while (WriteNext(Symbol))
        ReportFinished(false);
    // Every line handed out is finished once the jobs end (a cancelled batch hands out no more).
    for (std::thread& Worker : Workers)
        Worker.join();
    ReportFinished(true);
    return Report.Finish() && !Cancelled();
}

} // namespace stavora
