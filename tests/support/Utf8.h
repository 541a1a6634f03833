#pragma once
// A component's text as UTF-8, for failure messages and for comparing with what the
// decoder reads. Surrogate pairs become one four-byte character.

#include "platform/Types.h"

#include <QString>

#include <string>

namespace stavora::test {

inline std::string Utf8(const String& Text) {
    return QString::fromStdU16String(Text).toStdString();
}

} // namespace stavora::test
