#pragma once
// How large a symbol may become: the one place that decides it, in device pixels and in
// elements. The layout refuses a frame beyond these before anything is drawn; every output
// that allocates a bitmap asks BitmapRefusal first. A refusal is the usual failure result
// (-2) together with a message naming the size, kept for the caller (TakeSymbolRefusal).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace stavora {

// Longest side of a symbol frame, and the widest element, spacing or text, in device pixels:
// about 1.8 km at 600 DPI. Vector outputs are bound by it too, so that every sum of
// positions stays far inside 32 bits and no drawing runs away.
constexpr int64_t MaxSymbolSide = int64_t(1) << 22;
// Largest distance of a symbol's top-left corner from the canvas origin, in device pixels.
constexpr int64_t MaxSymbolPosition = int64_t(1) << 28;
// Elements of one pattern: each is a polygon to draw.
constexpr int64_t MaxSymbolElements = 100000;
// Characters of a text worth encoding: no symbology packs more than two characters into one
// element, so a longer text cannot make a pattern the element limit allows.
constexpr int64_t MaxSymbolCharacters = 2 * MaxSymbolElements;
// Largest font of a symbol's text, in device pixels: font engines draw larger glyphs as
// empty boxes, or not at all.
constexpr int64_t MaxFontPixels = 16384;
// A bitmap holds four bytes a pixel: 32 megapixels is 128 MB.
constexpr int64_t MaxBitmapPixels = 32000000;

// "" when one length of a symbol (What: "bar height", "pattern width", ...) of Pixels device
// pixels, either sign, may be laid out, else why not.
std::string LengthRefusal(std::string_view What, int64_t Pixels);
// "" when a frame of Width x Height device pixels may be laid out, else why not.
std::string FrameRefusal(int64_t Width, int64_t Height);
// "" when a symbol may start at (Left, Top) of its canvas, else why not.
std::string PositionRefusal(int64_t Left, int64_t Top);
// "" when a pattern of Elements elements may be drawn, else why not.
std::string ElementsRefusal(size_t Elements);
// "" when a text of Characters characters may be encoded, else why not: asked before
// encoding, so that a text far beyond the limits costs no time or memory.
std::string CharactersRefusal(size_t Characters);
// "" when a text font of Pixels device pixels (either sign) can be drawn, else why not.
std::string FontRefusal(int64_t Pixels);
// "" when a bitmap of Width x Height pixels may be made, else why not.
std::string BitmapRefusal(int64_t Width, int64_t Height);

// The last refusal on this thread: noted where the size is found too large, taken (and
// cleared) by the output operation that reports it. Layout runs on the caller's thread.
void NoteSymbolRefusal(const std::string& Message);
std::string TakeSymbolRefusal();

// Value limited to the 32-bit range: for products of user-controlled values that a limit
// above then refuses.
int32_t SaturateToInt32(int64_t Value);
// A * B without overflow, limited to the 32-bit range.
int32_t SaturatedProduct(int32_t A, int32_t B);

} // namespace stavora
