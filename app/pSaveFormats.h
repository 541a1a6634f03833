#pragma once
// The formats the window's Save offers, and the file name a save-dialog answer stands for:
// a typed extension the exporter knows wins; otherwise the chosen filter's extension is added.

#include "export/pExport.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace stavora {

struct TSaveFormat {
    const char* Filter;    // as the dialog lists it
    const char* Extension; // without the dot
    TExportFormat Format;
};

// PNG first: the default.
const std::vector<TSaveFormat>& SaveFormats();
QStringList SaveFilters();

// The file to write for a dialog answer: Typed as the user left it, Filter the chosen entry.
QString SaveFileName(const QString& Typed, const QString& Filter);

} // namespace stavora
