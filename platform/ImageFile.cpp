#include "ImageFile.h"

#include "Bitmap.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace stavora {

namespace {

using TPixel = uint32_t; // 0xAARRGGBB, as the bitmap holds it
constexpr int RedOf(TPixel c) {
    return int(c >> 16 & 0xFF);
}
constexpr int GreenOf(TPixel c) {
    return int(c >> 8 & 0xFF);
}
constexpr int BlueOf(TPixel c) {
    return int(c & 0xFF);
}

// The resolution in the files' unit.
uint32_t DotsPerMeter(const TBitmap& Image) {
    return uint32_t(std::lround(Image.DPI() / 0.0254));
}

const TPixel* Row(const TBitmap& Image, int32_t y) {
    return Image.Bits() + size_t(y) * size_t(Image.Width());
}

constexpr size_t MaxPaletteColors = 256;
// Measured on batches of labels (whole-process CPU time, alternating runs): level 1 with a
// small hash table (memory level 2) costs a few microseconds a file less than the default
// level 6, for files about a tenth larger (277 against 251 bytes for a Code 128 label).
constexpr int DeflateLevel = 1;
constexpr int DeflateMemoryLevel = 2;

// The picture as palette indexes, one byte a pixel. A row equal to the one above it is
// kept only once: RowOf[y] is the stored row that row y repeats.
struct TIndexedImage {
    int32_t Width = 0, Height = 0;
    std::vector<TPixel> Palette;
    std::vector<uint8_t> Indexes;
    std::vector<int32_t> RowOf;
};

// False when the image has more colours than a palette holds.
bool IndexColors(const TBitmap& Image, TIndexedImage& Result) {
    Result.Width = Image.Width();
    Result.Height = Image.Height();
    Result.RowOf.resize(size_t(Result.Height));
    Result.Indexes.clear();
    const size_t rowBytes = size_t(Result.Width) * sizeof(TPixel);
    int32_t stored = -1;
    TPixel last = 0;
    uint8_t lastIndex = 0;
    for (int32_t y = 0; y < Result.Height; ++y) {
        const TPixel* pixels = Row(Image, y);
        if (y > 0 && std::memcmp(pixels, Row(Image, y - 1), rowBytes) == 0) {
            Result.RowOf[size_t(y)] = stored;
            continue;
        }
        Result.RowOf[size_t(y)] = ++stored;
        const size_t start = Result.Indexes.size();
        Result.Indexes.resize(start + size_t(Result.Width));
        uint8_t* out = Result.Indexes.data() + start;
        for (int32_t x = 0; x < Result.Width; ++x) {
            const TPixel color = pixels[x] | 0xFF000000u;
            // Last starts transparent, which no pixel here is.
            if (color != last) {
                auto found = std::find(Result.Palette.begin(), Result.Palette.end(), color);
                if (found == Result.Palette.end()) {
                    if (Result.Palette.size() == MaxPaletteColors) return false;
                    Result.Palette.push_back(color);
                    found = Result.Palette.end() - 1;
                }
                last = color;
                lastIndex = uint8_t(found - Result.Palette.begin());
            }
            out[x] = lastIndex;
        }
    }
    return true;
}

// Bits a palette index needs: 1, 2, 4 or 8 (or 1, 4, 8 when Two is not a choice).
int32_t IndexBits(size_t Colors, bool TwoBitsAllowed) {
    if (Colors <= 2) return 1;
    if (Colors <= 4 && TwoBitsAllowed) return 2;
    if (Colors <= 16) return 4;
    return 8;
}

size_t PackedBytes(int32_t Width, int32_t Bits) {
    return (size_t(Width) * size_t(Bits) + 7) / 8;
}

// Indexes packed Bits to a byte, the leftmost pixel in the highest bits.
void PackRow(const uint8_t* Indexes, int32_t Width, int32_t Bits, uint8_t* Out) {
    if (Bits == 8) {
        std::memcpy(Out, Indexes, size_t(Width));
        return;
    }
    // Shifts known at compile time: a batch packs every distinct row of every label here.
    const auto pack = [&]<int32_t B>() {
        constexpr int32_t PerByte = 8 / B;
        std::memset(Out, 0, PackedBytes(Width, B));
        for (int32_t x = 0; x < Width; ++x)
            Out[x / PerByte] |= uint8_t(Indexes[x] << (8 - B * (x % PerByte + 1)));
    };
    if (Bits == 1)
        pack.operator()<1>();
    else if (Bits == 2)
        pack.operator()<2>();
    else
        pack.operator()<4>();
}

void RgbRow(const TPixel* Row, int32_t Width, bool Bgr, uint8_t* Out) {
    for (int32_t x = 0; x < Width; ++x) {
        const TPixel c = Row[x];
        Out[3 * x + 0] = uint8_t(Bgr ? BlueOf(c) : RedOf(c));
        Out[3 * x + 1] = uint8_t(GreenOf(c));
        Out[3 * x + 2] = uint8_t(Bgr ? RedOf(c) : BlueOf(c));
    }
}

// ---- PNG ----

void PutBigEndian(std::string& Out, uint32_t Value) {
    const char bytes[4] = {char(Value >> 24), char(Value >> 16), char(Value >> 8), char(Value)};
    Out.append(bytes, 4);
}

// Appends a chunk whose data the writer puts after its header; returns where the data starts.
size_t BeginChunk(std::string& Out, const char* Type) {
    PutBigEndian(Out, 0);
    Out.append(Type, 4);
    return Out.size();
}

void EndChunk(std::string& Out, size_t DataStart) {
    const uint32_t length = uint32_t(Out.size() - DataStart);
    for (int i = 0; i < 4; ++i)
        Out[DataStart - 8 + size_t(i)] = char(length >> (24 - 8 * i));
    const auto* typed = reinterpret_cast<const Bytef*>(Out.data() + DataStart - 4);
    PutBigEndian(Out, uint32_t(crc32(0, typed, uInt(length + 4))));
}

// One compressor per thread, reset for every image: setting one up costs more than
// compressing a label.
class TDeflater {
public:
    TDeflater() {
        FReady = deflateInit2(&FStream, DeflateLevel, Z_DEFLATED, 15, DeflateMemoryLevel,
                              Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~TDeflater() {
        if (FReady) deflateEnd(&FStream);
    }
    TDeflater(const TDeflater&) = delete;
    TDeflater& operator=(const TDeflater&) = delete;

    // Appends the zlib stream of Data to Out; false when compression fails.
    bool Compress(const std::vector<uint8_t>& Data, std::string& Out) {
        if (!FReady || deflateReset(&FStream) != Z_OK) return false;
        const size_t start = Out.size();
        Out.resize(start + deflateBound(&FStream, uLong(Data.size())));
        FStream.next_in = const_cast<Bytef*>(Data.data());
        FStream.avail_in = uInt(Data.size());
        FStream.next_out = reinterpret_cast<Bytef*>(Out.data() + start);
        FStream.avail_out = uInt(Out.size() - start);
        const int result = deflate(&FStream, Z_FINISH);
        Out.resize(start + FStream.total_out);
        return result == Z_STREAM_END;
    }

private:
    z_stream FStream{};
    bool FReady = false;
};

// The filtered scanlines: a row repeating the one above as the "up" filter (all zeros,
// which compress to next to nothing), any other row unfiltered.
std::vector<uint8_t> PngScanlines(const TBitmap& Image, const TIndexedImage* Indexed, int32_t Bits) {
    const int32_t width = Image.Width(), height = Image.Height();
    const size_t rowBytes = Indexed ? PackedBytes(width, Bits) : size_t(width) * 3;
    std::vector<uint8_t> lines(size_t(height) * (rowBytes + 1), 0);
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* line = lines.data() + size_t(y) * (rowBytes + 1);
        const bool repeated = Indexed ? y > 0 && Indexed->RowOf[size_t(y)] == Indexed->RowOf[size_t(y) - 1]
                                      : y > 0 && std::memcmp(Row(Image, y), Row(Image, y - 1),
                                                             size_t(width) * sizeof(TPixel)) == 0;
        if (repeated) {
            line[0] = 2; // up: the bytes stay zero
        } else if (Indexed) {
            PackRow(Indexed->Indexes.data() + size_t(Indexed->RowOf[size_t(y)]) * size_t(width), width, Bits,
                    line + 1);
        } else {
            RgbRow(Row(Image, y), width, false, line + 1);
        }
    }
    return lines;
}

// ---- BMP ----

void PutLittleEndian(std::string& Out, uint32_t Value, int Bytes) {
    for (int i = 0; i < Bytes; ++i)
        Out += char(Value >> (8 * i));
}

} // namespace

std::string EncodePng(const TBitmap& Image) {
    if (Image.Empty()) return {};
    TIndexedImage indexed;
    const bool paletted = IndexColors(Image, indexed);
    const int32_t bits = paletted ? IndexBits(indexed.Palette.size(), true) : 8; // a byte per channel

    std::string out("\x89PNG\r\n\x1a\n", 8);
    size_t data = BeginChunk(out, "IHDR");
    PutBigEndian(out, uint32_t(Image.Width()));
    PutBigEndian(out, uint32_t(Image.Height()));
    out += char(bits);
    out += char(paletted ? 3 : 2); // palette, or RGB
    out.append(3, '\0');           // deflate, adaptive filtering, no interlace
    EndChunk(out, data);
    if (paletted) {
        data = BeginChunk(out, "PLTE");
        for (const TPixel c : indexed.Palette) {
            out += char(RedOf(c));
            out += char(GreenOf(c));
            out += char(BlueOf(c));
        }
        EndChunk(out, data);
    }
    data = BeginChunk(out, "pHYs");
    PutBigEndian(out, DotsPerMeter(Image));
    PutBigEndian(out, DotsPerMeter(Image));
    out += char(1); // per metre
    EndChunk(out, data);
    data = BeginChunk(out, "IDAT");
    thread_local TDeflater deflater;
    if (!deflater.Compress(PngScanlines(Image, paletted ? &indexed : nullptr, bits), out)) return {};
    EndChunk(out, data);
    EndChunk(out, BeginChunk(out, "IEND"));
    return out;
}

std::string EncodeBmp(const TBitmap& Image) {
    if (Image.Empty()) return {};
    TIndexedImage indexed;
    const bool paletted = IndexColors(Image, indexed);
    const int32_t bits = paletted ? IndexBits(indexed.Palette.size(), false) : 24;
    const int32_t width = Image.Width(), height = Image.Height();
    const uint32_t stride = uint32_t((size_t(width) * size_t(bits) + 31) / 32 * 4);
    const uint32_t paletteBytes = paletted ? uint32_t(4 << bits) : 0;
    const uint32_t offset = 14 + 40 + paletteBytes;
    const uint32_t pixelBytes = stride * uint32_t(height);

    std::string out;
    out.reserve(offset + pixelBytes);
    out += "BM";
    PutLittleEndian(out, offset + pixelBytes, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, offset, 4);
    PutLittleEndian(out, 40, 4); // the Windows information header
    PutLittleEndian(out, uint32_t(width), 4);
    PutLittleEndian(out, uint32_t(height), 4); // positive: the bottom row first
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, uint32_t(bits), 2);
    PutLittleEndian(out, 0, 4); // no compression
    PutLittleEndian(out, pixelBytes, 4);
    PutLittleEndian(out, DotsPerMeter(Image), 4);
    PutLittleEndian(out, DotsPerMeter(Image), 4);
    PutLittleEndian(out, paletted ? uint32_t(1 << bits) : 0, 4);
    PutLittleEndian(out, 0, 4);
    if (paletted)
        for (size_t i = 0; i < size_t(1) << bits; ++i) {
            const TPixel c = i < indexed.Palette.size() ? indexed.Palette[i] : 0;
            PutLittleEndian(out, uint32_t(BlueOf(c)) | uint32_t(GreenOf(c)) << 8 | uint32_t(RedOf(c)) << 16,
                            4);
        }
    const size_t rows = out.size();
    out.resize(rows + pixelBytes, '\0');
    for (int32_t y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<uint8_t*>(out.data() + rows + size_t(height - 1 - y) * stride);
        if (paletted)
            PackRow(indexed.Indexes.data() + size_t(indexed.RowOf[size_t(y)]) * size_t(width), width, bits,
                    line);
        else
            RgbRow(Row(Image, y), width, true, line);
    }
    return out;
}

} // namespace stavora
