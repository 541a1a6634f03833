#pragma once
// How stavora-cli ends: 0 when everything asked for was written, ExitFailure when something
// could not be, ExitUsage for a wrong invocation (unknown option, symbology or property).

#include <stdexcept>
#include <string>

namespace stavora {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// Message as the error stream may show it: control characters (C0, DEL and the C1 range in
// UTF-8) as %XX, so that text of the user's repeated in it cannot drive the terminal.
inline std::string ShownMessage(const std::string& Message) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string shown;
    for (size_t i = 0; i < Message.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(Message[i]);
        unsigned code = c;
        if (c == 0xC2 && i + 1 < Message.size() && static_cast<unsigned char>(Message[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(Message[i + 1]) <= 0x9F)
            code = static_cast<unsigned char>(Message[++i]);
        else if (c >= 0x20 && c != 0x7F) {
            shown += char(c);
            continue;
        }
        shown += '%';
        shown += Hex[code >> 4];
        shown += Hex[code & 15];
    }
    return shown;
}

// A problem the command line reports and exits on, with the exit code it ends with.
class ECliError : public std::runtime_error {
public:
    ECliError(const std::string& Message, int ExitCode) : std::runtime_error(Message), FExitCode(ExitCode) {}
    int ExitCode() const { return FExitCode; }

private:
    int FExitCode;
};

} // namespace stavora
