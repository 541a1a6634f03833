#pragma once
// stavora-cli from its arguments to its exit status.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace stavora {

struct TCliStreams {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
    bool ErrIsTerminal = false; // a batch shows its progress there
};

// Args excludes the program name. Returns the exit status.
int RunCli(const std::vector<std::string>& Args, TCliStreams& Streams);

} // namespace stavora
