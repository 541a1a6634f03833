#pragma once
// Grid rows kept in the window's settings store: an ordered list of name and value text,
// read back only where the row can still take the value.

#include "catalogue/pPropertyTexts.h"

#include <QSettings>

#include <utility>
#include <vector>

namespace stavora {

using TRowValues = std::vector<std::pair<String, String>>;

void WriteRowValues(QSettings& Settings, const QString& Key, const TRowValues& Rows);
TRowValues ReadRowValues(QSettings& Settings, const QString& Key);

// The stored value of Define's row, or nullptr when there is none or the row refuses it
// (the exporter's check: ranges, lists, colour and font texts).
const String* UsableValue(const TRowValues& Rows, const TPropertyDefine& Define);

} // namespace stavora
