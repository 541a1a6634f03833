#include "export/pQuietZones.h"

#include "barcode/core/pSymbolLimits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace stavora {

namespace {

struct TStandardZones {
    std::string_view ClassName;
    TQuietZoneModules Zones;
};

// Minimum quiet zones in modules (X) by each symbology's standard: the retail symbols by the
// GS1 General Specifications (EAN-13 11X and 7X, EAN-8 7X, UPC-A 9X, UPC-E 9X and 7X, add-ons
// 7X to 12X before and 5X after), Code 128 and GS1-128 10X, Code 39, Code 93, Codabar,
// Code 11, the 2-of-5 family and ITF 10X; PDF417 2X and MicroPDF417 1X. Symbologies whose standards give
// their quiet zones in millimetres or none at all (postal, pharmaceutical and the special codes) take 10X.
constexpr std::array<TStandardZones, 11> kStandard = {{
    {"TBarcode1D_EAN13", {11, 7}},
    {"TBarcode1D_EAN8", {7, 7}},
    {"TBarcode1D_UPCA", {9, 9}},
    {"TBarcode1D_UPCE", {9, 7}},
    {"TBarcode1D_UPCE0", {9, 7}},
    {"TBarcode1D_UPCE1", {9, 7}},
    {"TBarcode1D_EAN2", {7, 5}},
    {"TBarcode1D_EAN5", {7, 5}},
    {"TBarcode1D_PDF417", {2, 2}},
    {"TBarcode1D_PDF417Compact", {2, 2}},
    {"TBarcode1D_MicroPDF417", {1, 1}},
}};

constexpr TQuietZoneModules kDefaultZones = {10, 10};

} // namespace

TQuietZoneModules StandardQuietZones(const std::string& ClassName) {
    for (const TStandardZones& entry : kStandard)
        if (entry.ClassName == ClassName) return entry.Zones;
    return kDefaultZones;
}

TQuietZoneModules QuietZoneModules(const TQuietZones& Zones, const std::string& ClassName) {
    switch (Zones.Kind) {
    case qzNone:
        return {};
    case qzStandard:
        return StandardQuietZones(ClassName);
    case qzModules:
        return {Zones.Modules, Zones.Modules};
    }
    return {};
}

std::optional<TQuietZones> QuietZonesFromText(const std::string& Text) {
    if (Text == "none") return TQuietZones{qzNone, 0};
    if (Text == "standard") return TQuietZones{qzStandard, 0};
    int32_t modules = -1;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), modules);
    if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size() || modules < 0 ||
        modules > MaxQuietZoneModules)
        return std::nullopt;
    return TQuietZones{qzModules, modules};
}

std::string QuietZonesToText(const TQuietZones& Zones) {
    switch (Zones.Kind) {
    case qzNone:
        return "none";
    case qzStandard:
        return "standard";
    case qzModules:
        return std::to_string(Zones.Modules);
    }
    return {};
}

TQuietZoneMargins QuietZoneMargins(const TQuietZoneModules& Modules, int32_t Module, int32_t Orientation) {
    const int32_t before = SaturatedProduct(Modules.Before, std::max(Module, 0));
    const int32_t after = SaturatedProduct(Modules.After, std::max(Module, 0));
    switch (Orientation) {
    case 1:
        return {after, 0, before, 0};
    case 2:
        return {0, before, 0, after};
    case 3:
        return {0, after, 0, before};
    default:
        return {before, 0, after, 0};
    }
}

} // namespace stavora
