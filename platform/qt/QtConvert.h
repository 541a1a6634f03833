#pragma once
// Conversions between the library's text and colour types and Qt's, for code on the Qt side.

#include "platform/Types.h"

#include <QColor>
#include <QString>

namespace stavora {

inline QString ToQString(const String& Text) {
    return QString::fromStdU16String(Text);
}

inline String FromQString(const QString& Text) {
    return Text.toStdU16String();
}

// System colours resolve to their RGB values.
inline QColor ToQColor(TColor Color) {
    const TColor rgb = ColorToRGB(Color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

inline TColor FromQColor(const QColor& Color) {
    return RGB(Color.red(), Color.green(), Color.blue());
}

} // namespace stavora
