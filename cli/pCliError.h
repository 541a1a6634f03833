#pragma once
// How stavora-cli ends: 0 when everything asked for was written, ExitFailure when something
// could not be, ExitUsage for a wrong invocation (unknown option, symbology or property).

#include <stdexcept>
#include <string>

namespace stavora {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// A problem the command line reports and exits on, with the exit code it ends with.
class ECliError : public std::runtime_error {
public:
    ECliError(const std::string& Message, int ExitCode) : std::runtime_error(Message), FExitCode(ExitCode) {}
    int ExitCode() const { return FExitCode; }

private:
    int FExitCode;
};

} // namespace stavora
