#include "Bitmap.h"

#include "ImageFile.h"
#include "RasterCanvas.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <utility>

namespace stavora {

namespace {

constexpr uint32_t WhitePixel = 0xFFFFFFFFu;

std::string LowerExtension(const std::string& FileName) {
    const size_t dot = FileName.rfind('.');
    const size_t slash = FileName.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = FileName.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

} // namespace

TBitmap::TBitmap() : FCanvas(std::make_unique<TRasterCanvas>()) {
    FCanvas->SetTarget(this);
    FCanvas->SetResolution(FDPI, FDPI);
}

TBitmap::TBitmap(TBitmap&& Other) : TBitmap() {
    *this = std::move(Other);
}

TBitmap& TBitmap::operator=(TBitmap&& Other) {
    if (this == &Other) return *this;
    FCanvas->Flush();
    Other.FCanvas->Flush();
    FPixels = std::move(Other.FPixels);
    FWidth = std::exchange(Other.FWidth, 0);
    FHeight = std::exchange(Other.FHeight, 0);
    Other.FPixels.clear();
    SetDPI(Other.FDPI);
    return *this;
}

TBitmap::~TBitmap() {
    FCanvas->SetTarget(nullptr);
}

void TBitmap::SetSize(int32_t Width, int32_t Height) {
    if (Width == FWidth && Height == FHeight) return;
    FCanvas->Flush();
    if (Width <= 0 || Height <= 0) {
        FWidth = FHeight = 0;
        FPixels.clear();
        FPixels.shrink_to_fit();
        return;
    }
    std::vector<uint32_t> resized(size_t(Width) * size_t(Height), WhitePixel);
    const int32_t keptWidth = std::min(Width, FWidth), keptHeight = std::min(Height, FHeight);
    for (int32_t y = 0; y < keptHeight; ++y)
        std::memcpy(resized.data() + size_t(y) * size_t(Width), FPixels.data() + size_t(y) * size_t(FWidth),
                    size_t(keptWidth) * sizeof(uint32_t));
    FPixels = std::move(resized);
    FWidth = Width;
    FHeight = Height;
}

void TBitmap::SetDPI(int32_t DPI) {
    if (DPI <= 0) return;
    FDPI = DPI;
    FCanvas->SetResolution(DPI, DPI);
}

TCanvas& TBitmap::Canvas() {
    return *FCanvas;
}

TColor TBitmap::Pixel(int32_t X, int32_t Y) const {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return clNone;
    const uint32_t value = Bits()[size_t(Y) * size_t(FWidth) + size_t(X)];
    return RGB(int32_t(value >> 16 & 0xFF), int32_t(value >> 8 & 0xFF), int32_t(value & 0xFF));
}

const uint32_t* TBitmap::Bits() const {
    FCanvas->Flush();
    return FPixels.empty() ? nullptr : FPixels.data();
}

uint32_t* TBitmap::Bits() {
    FCanvas->Flush();
    return FPixels.empty() ? nullptr : FPixels.data();
}

void TBitmap::Assign(int32_t Width, int32_t Height, const uint32_t* Pixels, size_t Stride) {
    FCanvas->Flush();
    if (Width <= 0 || Height <= 0 || !Pixels) {
        SetSize(0, 0);
        return;
    }
    FPixels.resize(size_t(Width) * size_t(Height));
    for (int32_t y = 0; y < Height; ++y)
        for (int32_t x = 0; x < Width; ++x)
            FPixels[size_t(y) * size_t(Width) + size_t(x)] =
                Pixels[size_t(y) * Stride + size_t(x)] | 0xFF000000u;
    FWidth = Width;
    FHeight = Height;
}

bool TBitmap::SaveToFile(const std::string& FileName) const {
    const std::string extension = LowerExtension(FileName);
    if (Empty() || (extension != "png" && extension != "bmp")) return false;
    const std::string bytes = extension == "png" ? EncodePng(*this) : EncodeBmp(*this);
    if (bytes.empty()) return false;
    std::ofstream file(FileName, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    file.close();
    return bool(file);
}

} // namespace stavora
