#include "fuzz/FuzzSupport.h"

#include <QGuiApplication>

#include <cstdlib>

namespace stavora::fuzz {

namespace {

void IgnoreMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

void StartQt() {
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(IgnoreMessages);
    static int Argc = 1;
    static char Name[] = "fuzz";
    static char* Argv[] = {Name, nullptr};
    static QGuiApplication Application(Argc, Argv);
}

uint8_t TFuzzInput::Byte() {
    if (FSize == 0) return 0;
    --FSize;
    return *FData++;
}

int32_t TFuzzInput::Range(int32_t Low, int32_t High) {
    const uint32_t Span = uint32_t(int64_t(High) - Low + 1);
    const uint32_t Raw = uint32_t(Byte()) << 8 | Byte();
    return int32_t(int64_t(Low) + Raw % Span);
}

int32_t TFuzzInput::AnyInt() {
    uint32_t Value = 0;
    for (int i = 0; i < 4; ++i)
        Value = Value << 8 | Byte();
    return int32_t(Value);
}

std::string TFuzzInput::RestBytes() {
    std::string Bytes(reinterpret_cast<const char*>(FData), FSize);
    FData += FSize;
    FSize = 0;
    return Bytes;
}

String TFuzzInput::RestAsChars() {
    String Text;
    for (const char c : RestBytes())
        Text.push_back(char16_t(uint8_t(c)));
    return Text;
}

String TFuzzInput::RestAsUtf16() {
    String Text;
    while (FSize >= 2) {
        const uint8_t High = Byte();
        Text.push_back(char16_t(High << 8 | Byte()));
    }
    Byte();
    return Text;
}

} // namespace stavora::fuzz
