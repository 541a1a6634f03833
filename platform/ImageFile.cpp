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
    const size_t RowBytes = size_t(Result.Width) * sizeof(TPixel);
    int32_t Stored = -1;
    TPixel Last = 0;
    uint8_t LastIndex = 0;
    for (int32_t y = 0; y < Result.Height; ++y) {
        const TPixel* Pixels = Row(Image, y);
        if (y > 0 && std::memcmp(Pixels, Row(Image, y - 1), RowBytes) == 0) {
            Result.RowOf[size_t(y)] = Stored;
            continue;
        }
        Result.RowOf[size_t(y)] = ++Stored;
        const size_t Start = Result.Indexes.size();
        Result.Indexes.resize(Start + size_t(Result.Width));
        uint8_t* Out = Result.Indexes.data() + Start;
        for (int32_t x = 0; x < Result.Width; ++x) {
            const TPixel Color = Pixels[x] | 0xFF000000u;
            // Last starts transparent, which no pixel here is.
            if (Color != Last) {
                auto Found = std::find(Result.Palette.begin(), Result.Palette.end(), Color);
                if (Found == Result.Palette.end()) {
                    if (Result.Palette.size() == MaxPaletteColors) return false;
                    Result.Palette.push_back(Color);
                    Found = Result.Palette.end() - 1;
                }
                Last = Color;
                LastIndex = uint8_t(Found - Result.Palette.begin());
            }
            Out[x] = LastIndex;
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
    const auto Pack = [&]<int32_t B>() {
        constexpr int32_t PerByte = 8 / B;
        std::memset(Out, 0, PackedBytes(Width, B));
        for (int32_t x = 0; x < Width; ++x)
            Out[x / PerByte] |= uint8_t(Indexes[x] << (8 - B * (x % PerByte + 1)));
    };
    if (Bits == 1)
        Pack.operator()<1>();
    else if (Bits == 2)
        Pack.operator()<2>();
    else
        Pack.operator()<4>();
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
    const char Bytes[4] = {char(Value >> 24), char(Value >> 16), char(Value >> 8), char(Value)};
    Out.append(Bytes, 4);
}

// Appends a chunk whose data the writer puts after its header; returns where the data starts.
size_t BeginChunk(std::string& Out, const char* Type) {
    PutBigEndian(Out, 0);
    Out.append(Type, 4);
    return Out.size();
}

void EndChunk(std::string& Out, size_t DataStart) {
    const uint32_t Length = uint32_t(Out.size() - DataStart);
    for (int i = 0; i < 4; ++i)
        Out[DataStart - 8 + size_t(i)] = char(Length >> (24 - 8 * i));
    const auto* Typed = reinterpret_cast<const Bytef*>(Out.data() + DataStart - 4);
    PutBigEndian(Out, uint32_t(crc32(0, Typed, uInt(Length + 4))));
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
        const size_t Start = Out.size();
        Out.resize(Start + deflateBound(&FStream, uLong(Data.size())));
        FStream.next_in = const_cast<Bytef*>(Data.data());
        FStream.avail_in = uInt(Data.size());
        FStream.next_out = reinterpret_cast<Bytef*>(Out.data() + Start);
        FStream.avail_out = uInt(Out.size() - Start);
        const int Result = deflate(&FStream, Z_FINISH);
        Out.resize(Start + FStream.total_out);
        return Result == Z_STREAM_END;
    }

private:
    z_stream FStream{};
    bool FReady = false;
};

// The filtered scanlines: a row repeating the one above as the "up" filter (all zeros,
// which compress to next to nothing), any other row unfiltered.
std::vector<uint8_t> PngScanlines(const TBitmap& Image, const TIndexedImage* Indexed, int32_t Bits) {
    const int32_t Width = Image.Width(), Height = Image.Height();
    const size_t RowBytes = Indexed ? PackedBytes(Width, Bits) : size_t(Width) * 3;
    std::vector<uint8_t> Lines(size_t(Height) * (RowBytes + 1), 0);
    for (int32_t y = 0; y < Height; ++y) {
        uint8_t* Line = Lines.data() + size_t(y) * (RowBytes + 1);
        const bool Repeated = Indexed ? y > 0 && Indexed->RowOf[size_t(y)] == Indexed->RowOf[size_t(y) - 1]
                                      : y > 0 && std::memcmp(Row(Image, y), Row(Image, y - 1),
                                                             size_t(Width) * sizeof(TPixel)) == 0;
        if (Repeated) {
            Line[0] = 2; // up: the bytes stay zero
        } else if (Indexed) {
            PackRow(Indexed->Indexes.data() + size_t(Indexed->RowOf[size_t(y)]) * size_t(Width), Width, Bits,
                    Line + 1);
        } else {
            RgbRow(Row(Image, y), Width, false, Line + 1);
        }
    }
    return Lines;
}

// ---- BMP ----

void PutLittleEndian(std::string& Out, uint32_t Value, int Bytes) {
    for (int i = 0; i < Bytes; ++i)
        Out += char(Value >> (8 * i));
}

} // namespace

std::string EncodePng(const TBitmap& Image) {
    if (Image.Empty()) return {};
    TIndexedImage Indexed;
    const bool Paletted = IndexColors(Image, Indexed);
    const int32_t Bits = Paletted ? IndexBits(Indexed.Palette.size(), true) : 8; // a byte per channel

    std::string Out("\x89PNG\r\n\x1a\n", 8);
    size_t Data = BeginChunk(Out, "IHDR");
    PutBigEndian(Out, uint32_t(Image.Width()));
    PutBigEndian(Out, uint32_t(Image.Height()));
    Out += char(Bits);
    Out += char(Paletted ? 3 : 2); // palette, or RGB
    Out.append(3, '\0');           // deflate, adaptive filtering, no interlace
    EndChunk(Out, Data);
    if (Paletted) {
        Data = BeginChunk(Out, "PLTE");
        for (const TPixel c : Indexed.Palette) {
            Out += char(RedOf(c));
            Out += char(GreenOf(c));
            Out += char(BlueOf(c));
        }
        EndChunk(Out, Data);
    }
    Data = BeginChunk(Out, "pHYs");
    PutBigEndian(Out, DotsPerMeter(Image));
    PutBigEndian(Out, DotsPerMeter(Image));
    Out += char(1); // per metre
    EndChunk(Out, Data);
    Data = BeginChunk(Out, "IDAT");
    thread_local TDeflater Deflater;
    if (!Deflater.Compress(PngScanlines(Image, Paletted ? &Indexed : nullptr, Bits), Out)) return {};
    EndChunk(Out, Data);
    EndChunk(Out, BeginChunk(Out, "IEND"));
    return Out;
}

std::string EncodeBmp(const TBitmap& Image) {
    if (Image.Empty()) return {};
    TIndexedImage Indexed;
    const bool Paletted = IndexColors(Image, Indexed);
    const int32_t Bits = Paletted ? IndexBits(Indexed.Palette.size(), false) : 24;
    const int32_t Width = Image.Width(), Height = Image.Height();
    const uint32_t Stride = uint32_t((size_t(Width) * size_t(Bits) + 31) / 32 * 4);
    const uint32_t PaletteBytes = Paletted ? uint32_t(4 << Bits) : 0;
    const uint32_t Offset = 14 + 40 + PaletteBytes;
    const uint32_t PixelBytes = Stride * uint32_t(Height);

    std::string Out;
    Out.reserve(Offset + PixelBytes);
    Out += "BM";
    PutLittleEndian(Out, Offset + PixelBytes, 4);
    PutLittleEndian(Out, 0, 4);
    PutLittleEndian(Out, Offset, 4);
    PutLittleEndian(Out, 40, 4); // the Windows information header
    PutLittleEndian(Out, uint32_t(Width), 4);
    PutLittleEndian(Out, uint32_t(Height), 4); // positive: the bottom row first
    PutLittleEndian(Out, 1, 2);
    PutLittleEndian(Out, uint32_t(Bits), 2);
    PutLittleEndian(Out, 0, 4); // no compression
    PutLittleEndian(Out, PixelBytes, 4);
    PutLittleEndian(Out, DotsPerMeter(Image), 4);
    PutLittleEndian(Out, DotsPerMeter(Image), 4);
    PutLittleEndian(Out, Paletted ? uint32_t(1 << Bits) : 0, 4);
    PutLittleEndian(Out, 0, 4);
    if (Paletted)
        for (size_t i = 0; i < size_t(1) << Bits; ++i) {
            const TPixel c = i < Indexed.Palette.size() ? Indexed.Palette[i] : 0;
            PutLittleEndian(Out, uint32_t(BlueOf(c)) | uint32_t(GreenOf(c)) << 8 | uint32_t(RedOf(c)) << 16,
                            4);
        }
    const size_t Rows = Out.size();
    Out.resize(Rows + PixelBytes, '\0');
    for (int32_t y = 0; y < Height; ++y) {
        auto* Line = reinterpret_cast<uint8_t*>(Out.data() + Rows + size_t(Height - 1 - y) * Stride);
        if (Paletted)
            PackRow(Indexed.Indexes.data() + size_t(Indexed.RowOf[size_t(y)]) * size_t(Width), Width, Bits,
                    Line);
        else
            RgbRow(Row(Image, y), Width, true, Line);
    }
    return Out;
}

} // namespace stavora
