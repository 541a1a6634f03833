#pragma once
// The command line of stavora-cli: what the arguments ask for, checked for consistency
// before anything is created or written.

#include "cli/pCliError.h"
#include "export/pExport.h"
#include "export/pQuietZones.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace stavora {

enum TCliAction : uint8_t {
    caHelp,
    caVersion,
    caList,
    caProperties,
    caExport,
    caEncoded,
    caDump,
    caBatch,
    caGS1Check
};

struct TCliOptions {
    TCliAction Action = caHelp;
    std::string Symbology;
    std::optional<std::string> Data;                       // -d
    std::vector<std::pair<std::string, std::string>> Sets; // --set NAME=VALUE, in order
    std::optional<std::string> Composite;                  // --composite: the GS1 composite 2D data
    std::string Output;                                    // -o: the file, or the batch's pattern
    std::string BatchInput;                                // --batch: a file, or "-"
    TExportFormat Format = efPng;
    int32_t DPI = 96;
    TQuietZones QuietZones; // --quiet-zones
    TPrintParameters Print;
    int32_t Jobs = 0;    // --jobs: threads writing a batch; 0 for one per core
    bool Strict = false; // --strict: a symbol with scannability warnings is not written
};

// Args excludes the program name. Raises ECliError (exit code 2) for a wrong invocation.
TCliOptions ParseCommandLine(const std::vector<std::string>& Args);

std::string HelpText();
std::string VersionText();

} // namespace stavora
