// The exporter from its arguments to its exit status: option parsing, property rows set by
// --set, escapes in -d, print parameters, DPI, and batch input lines with their file-name
// pattern. Output always goes to a private scratch folder and batch lines come from the
// input itself, whatever the arguments name.
#include "cli/pBatch.h"
#include "cli/pCliRun.h"
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace stavora;

namespace {

const std::filesystem::path& Scratch() {
    static const std::filesystem::path Folder = [] {
        std::filesystem::path Path =
            std::filesystem::temp_directory_path() / ("stavora-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Path);
        std::atexit([] {
            std::error_code Ignored;
            std::filesystem::remove_all(Scratch(), Ignored);
        });
        return Path;
    }();
    return Folder;
}

// The output a -o value asks for, moved into the scratch folder: the same extension, and for
// a batch a number slot so that the lines do not overwrite each other.
std::string ScratchOutput(const std::string& Requested) {
    const size_t Dot = Requested.rfind('.');
    const std::string Extension = Dot == std::string::npos ? "" : Requested.substr(Dot).substr(0, 5);
    for (const char c : Extension)
        if (c == '/' || c == '%') return (Scratch() / "out-%d").string();
    return (Scratch() / ("out-%d" + Extension)).string();
}

// Redirects every file the arguments name: outputs into the scratch folder, batch input to
// standard input (which holds the rest of the fuzz input).
void Confine(std::vector<std::string>& Args) {
    for (size_t i = 0; i < Args.size(); ++i) {
        std::string& Arg = Args[i];
        const bool Output = Arg == "-o" || Arg == "--output";
        const bool Batch = Arg == "--batch";
        if ((Output || Batch) && i + 1 < Args.size()) {
            Args[i + 1] = Output ? ScratchOutput(Args[i + 1]) : "-";
            ++i;
        } else if (Arg.rfind("--output=", 0) == 0) {
            Arg = "--output=" + ScratchOutput(Arg.substr(9));
        } else if (Arg.rfind("--batch=", 0) == 0) {
            Arg = "--batch=-";
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    // Arguments one per line up to the first NUL; after it, the batch's standard input.
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    const size_t End = Input.find('\0');
    std::vector<std::string> Args;
    std::istringstream Lines(Input.substr(0, End));
    for (std::string Line; std::getline(Lines, Line);)
        Args.push_back(Line);
    if (Args.size() > 24) return 0;
    Confine(Args);

    std::istringstream In(End == std::string::npos ? "" : Input.substr(End + 1));
    std::ostringstream Out, Err;
    TCliStreams Streams{In, Out, Err, false};
    (void)RunCli(Args, Streams);

    // The pattern and its safe names on their own, with the last argument as text.
    if (!Args.empty()) {
        try {
            const TOutputPattern Pattern(Args.back());
            (void)Pattern.FileName(int64_t(Size) - 7, Utf8ToString(Args.front()));
        } catch (const ECliError&) {
        }
    }
    std::error_code Ignored;
    for (const auto& Entry : std::filesystem::directory_iterator(Scratch(), Ignored))
        std::filesystem::remove(Entry.path(), Ignored);
    return 0;
}
