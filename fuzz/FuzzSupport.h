#pragma once
// What the fuzz targets share: a headless Qt for fonts and bitmaps, and a reader that takes
// the settings of one run from the front of the input and leaves the rest as its text.

#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace stavora::fuzz {

// Creates the offscreen QGuiApplication once and silences Qt's chatter.
void StartQt();

class TFuzzInput {
public:
    TFuzzInput(const uint8_t* Data, size_t Size) : FData(Data), FSize(Size) {}
    // The next byte, 0 when the input is used up.
    uint8_t Byte();
    // A value from Low to High (inclusive) taken from the next two bytes.
    int32_t Range(int32_t Low, int32_t High);
    // Four bytes as they come: any 32-bit value, the extremes included.
    int32_t AnyInt();
    bool Flag() { return Byte() & 1; }
    // The rest of the input as bytes, as one byte per character, or as UTF-16 pairs.
    std::string RestBytes();
    String RestAsChars();
    String RestAsUtf16();

private:
    const uint8_t* FData;
    size_t FSize;
};

} // namespace stavora::fuzz
