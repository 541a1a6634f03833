#pragma once
// Batch generation: one symbol per line of input, each into the file its pattern names.

#include "cli/pCliError.h"
#include "export/pExport.h"

#include <atomic>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace stavora {

// A file-name pattern: text with one printf-style integer conversion (%d, %05d, %-4d, ...)
// for the line number and/or "{}" for the line's text made safe; "%%" is a percent sign.
class TOutputPattern {
public:
    // Raises ECliError (exit code 2) for a pattern with neither slot, two numbers or any
    // other conversion.
    explicit TOutputPattern(const std::string& Pattern);
    std::string FileName(int64_t Number, const String& Text) const;

private:
    struct TPart {
        enum TKind : uint8_t { pkText, pkNumber, pkSafeText } Kind = pkText;
        std::string Text; // pkText: the literal; pkNumber: the conversion's flags and width
    };
    std::vector<TPart> FParts;
};

// The text as a file name: letters, digits, '-', '_' and '.' stay, every other byte of its
// UTF-8 form (and a leading '.') becomes %XX. Distinct texts give distinct names.
std::string SafeFileName(const String& Text);

// The lines of Input without their line ends (LF or CR LF).
std::vector<std::string> ReadLines(std::istream& Input);

// How many threads write a batch, and how each thread beyond the first gets a symbol set
// up as the first (made on the calling thread, before any line is written; the maker owns
// it and keeps it until the batch ends).
struct TBatchJobs {
    int32_t Count = 1;
    std::function<TExportSymbol&()> MakeSymbol;
};

// What a program running a batch in the background sees of it and can do to it.
struct TBatchControl {
    // Called on the calling thread as lines are reported, in order: the lines with a text
    // reported so far and their number.
    std::function<void(size_t Done, size_t Total)> OnProgress;
    // Once set, no further line is begun; the files of lines already begun are completed.
    const std::atomic<bool>* Cancel = nullptr;
};

// The number of jobs --jobs asks for by default: one per core.
int32_t DefaultJobCount();

// Writes one file per non-empty line, reporting bad lines on Errors as "line N: reason", a
// symbol its standard does not allow as "line N: warning: why" (with Strict that line is
// not written and fails), and a progress line there when Progress is set. True when every
// line was written. Several
// jobs write the same files and report exactly what one job reports, in line order; PDF
// files are written by one job, since they share the one printer. A cancelled batch reports
// the lines it wrote and returns false.
bool RunBatch(TExportSymbol& Symbol, const std::vector<std::string>& Lines, const TOutputPattern& Pattern,
              TExportFormat Format, const TPrintParameters& Print, std::ostream& Errors, bool Progress,
              const TBatchJobs& Jobs = {}, bool Strict = false, const TBatchControl& Control = {});

} // namespace stavora
