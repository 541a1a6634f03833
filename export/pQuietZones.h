#pragma once
// Quiet zones around an exported symbol: none (the file holds the symbol rectangle alone),
// the symbology's standard minimum, or a number of modules on each side. They lie before and
// after the symbol in its reading direction, in its space colour.

#include <cstdint>
#include <optional>
#include <string>

namespace stavora {

enum TQuietZoneKind : uint8_t { qzNone, qzStandard, qzModules };

struct TQuietZones {
    TQuietZoneKind Kind = qzNone;
    int32_t Modules = 0; // qzModules: the width of each, 0 to MaxQuietZoneModules
    friend bool operator==(const TQuietZones&, const TQuietZones&) = default;
};

constexpr int32_t MaxQuietZoneModules = 1000;

// The quiet zones a symbology's standard asks for before and after its symbol, in modules.
struct TQuietZoneModules {
    int32_t Before = 0;
    int32_t After = 0;
};

// The standard minimum of the symbology of ClassName ("TBarcode1D_EAN13": 11 and 7).
TQuietZoneModules StandardQuietZones(const std::string& ClassName);
// What Zones asks of the symbology of ClassName, in modules.
TQuietZoneModules QuietZoneModules(const TQuietZones& Zones, const std::string& ClassName);

// "none", "standard" or a number of modules; nothing for any other text.
std::optional<TQuietZones> QuietZonesFromText(const std::string& Text);
std::string QuietZonesToText(const TQuietZones& Zones);

// Pixels added on each side of a symbol drawn with Module-pixel modules.
struct TQuietZoneMargins {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};
// Before lies where the symbol's reading starts: on the left of a symbol read left to right,
// on the right of one read right to left, at the top of one read top to bottom (Orientation
// as TBarcodeOrientation: 0 left-right, 1 right-left, 2 top-bottom, 3 bottom-top).
TQuietZoneMargins QuietZoneMargins(const TQuietZoneModules& Modules, int32_t Module, int32_t Orientation);

} // namespace stavora
