#pragma once
// The stavora-cli command that makes the symbol the window shows: the symbology, the
// barcode text, every other row whose value differs from its default, the resolution and
// the quiet zones, each argument quoted for a POSIX shell.

#include "app/pWindowSettings.h"
#include "catalogue/pCatalogue.h"
#include "export/pQuietZones.h"

#include <string>

namespace stavora {

// Argument as one word of a POSIX shell command: as it stands when it holds only characters
// no shell treats specially, else in single quotes.
std::string ShellWord(const std::string& Argument);

// Whether row Define holds the same value as text A and as text B ("clBlack" and "$000000",
// "2" and "2.0", the default marker and the default itself).
bool SameRowValue(const TPropertyDefine& Define, const String& A, const String& B);

// "stavora-cli -s NAME -d TEXT --set ROW=VALUE ... --composite TEXT -o FILE".
std::string CommandLineText(const TCatalogueEntry& Row, const TRowValues& Values, int32_t DPI,
                            const TQuietZones& Zones, const std::string& FileName);

} // namespace stavora
