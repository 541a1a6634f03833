#include "barcode/core/pSymbolLimits.h"

#include <limits>

namespace stavora {

namespace {

thread_local std::string LastRefusal;

std::string SizeText(int64_t Width, int64_t Height) {
    return std::to_string(Width) + " \u00d7 " + std::to_string(Height) + " px";
}

} // namespace

std::string LengthRefusal(std::string_view What, int64_t Pixels) {
    if (Pixels >= -MaxSymbolSide && Pixels <= MaxSymbolSide) return {};
    return "Symbol too large: " + std::string(What) + " " + std::to_string(Pixels) + " px (limit " +
           std::to_string(MaxSymbolSide) + " px)";
}

std::string FrameRefusal(int64_t Width, int64_t Height) {
    if (Width <= MaxSymbolSide && Height <= MaxSymbolSide) return {};
    return "Symbol too large: " + SizeText(Width, Height) + " (limit " + std::to_string(MaxSymbolSide) +
           " px a side)";
}

std::string PositionRefusal(int64_t Left, int64_t Top) {
    if (Left >= -MaxSymbolPosition && Left <= MaxSymbolPosition && Top >= -MaxSymbolPosition &&
        Top <= MaxSymbolPosition)
        return {};
    return "Symbol position out of range: " + std::to_string(Left) + ", " + std::to_string(Top) +
           " px (limit " + std::to_string(MaxSymbolPosition) + ")";
}

std::string ElementsRefusal(size_t Elements) {
    if (int64_t(Elements) <= MaxSymbolElements) return {};
    return "Symbol too large: " + std::to_string(Elements) + " elements (limit " +
           std::to_string(MaxSymbolElements) + ")";
}

std::string CharactersRefusal(size_t Characters) {
    if (Characters <= size_t(MaxSymbolCharacters)) return {};
    return "Symbol too large: " + std::to_string(Characters) + " characters (limit " +
           std::to_string(MaxSymbolCharacters) + ")";
}

std::string FontRefusal(int64_t Pixels) {
    if (Pixels >= -MaxFontPixels && Pixels <= MaxFontPixels) return {};
    return "Symbol too large: font size " + std::to_string(Pixels < 0 ? -Pixels : Pixels) + " px (limit " +
           std::to_string(MaxFontPixels) + " px)";
}

std::string BitmapRefusal(int64_t Width, int64_t Height) {
    const std::string frame = FrameRefusal(Width, Height);
    if (!frame.empty()) return frame;
    if (Width * Height <= MaxBitmapPixels) return {};
    return "Symbol too large: " + SizeText(Width, Height) + " (limit " +
           std::to_string(MaxBitmapPixels / 1000000) + " megapixels)";
}

void NoteSymbolRefusal(const std::string& Message) {
    LastRefusal = Message;
}

std::string TakeSymbolRefusal() {
    std::string message;
    message.swap(LastRefusal);
    return message;
}

int32_t SaturateToInt32(int64_t Value) {
    if (Value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (Value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return int32_t(Value);
}

int32_t SaturatedProduct(int32_t A, int32_t B) {
    return SaturateToInt32(int64_t(A) * B);
}

} // namespace stavora
