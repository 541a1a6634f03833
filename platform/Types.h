#pragma once
// The plain value types shared by the canvas layer and the barcode library.

#include <cstdint>
#include <string>

namespace stavora {

using String = std::u16string;  // text, UTF-16
using AnsiString = std::string; // bytes, each char one byte 0..255

// $00BBGGRR; a top byte of $FF marks a system colour.
using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

struct TPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(int32_t x, int32_t y) {
    return TPoint{x, y};
}
inline TRect Rect(int32_t l, int32_t t, int32_t r, int32_t b) {
    return TRect{l, t, r, b};
}

// Red, green and blue of an RGB colour; system colours resolve to their usual values.
TColor ColorToRGB(TColor Color);
constexpr int32_t GetRValue(TColor c) {
    return c & 0xFF;
}
constexpr int32_t GetGValue(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr int32_t GetBValue(TColor c) {
    return (c >> 16) & 0xFF;
}
constexpr TColor RGB(int32_t r, int32_t g, int32_t b) {
    return r | (g << 8) | (b << 16);
}

} // namespace stavora
