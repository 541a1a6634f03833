#include "app/pWindowSettings.h"

#include "export/pExportSymbol.h"
#include "platform/qt/QtConvert.h"

namespace stavora {

void WriteRowValues(QSettings& Settings, const QString& Key, const TRowValues& Rows) {
    Settings.beginWriteArray(Key, int(Rows.size()));
    for (size_t i = 0; i < Rows.size(); ++i) {
        Settings.setArrayIndex(int(i));
        Settings.setValue(QStringLiteral("name"), ToQString(Rows[i].first));
        Settings.setValue(QStringLiteral("value"), ToQString(Rows[i].second));
    }
    Settings.endArray();
}

TRowValues ReadRowValues(QSettings& Settings, const QString& Key) {
    TRowValues rows;
    const int count = Settings.beginReadArray(Key);
    for (int i = 0; i < count; ++i) {
        Settings.setArrayIndex(i);
        rows.emplace_back(FromQString(Settings.value(QStringLiteral("name")).toString()),
                          FromQString(Settings.value(QStringLiteral("value")).toString()));
    }
    Settings.endArray();
    return rows;
}

const String* UsableValue(const TRowValues& Rows, const TPropertyDefine& Define) {
    for (const auto& [Name, Value] : Rows)
        if (SameText(Name, Define.Name)) return CheckValueText(Define, Value).empty() ? &Value : nullptr;
    return nullptr;
}

} // namespace stavora
