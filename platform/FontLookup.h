#pragma once
// Where the font file of a family lies. The default family is known without asking
// anyone; other names are resolved by fontconfig, which is loaded only when first needed
// (a program drawing with the default face never starts it).

#include <cstdint>
#include <string>

namespace stavora {

struct TFontFile {
    std::string Path;
    int32_t Index = 0;
    // The file has no such weight or slant: the face is made bold or slanted from its outlines.
    bool Embolden = false;
    bool Slant = false;
};

// True for the names the default face answers to ("Tahoma", "DejaVu Sans", none).
bool IsDefaultFamily(const std::string& Family);
// The default face's file for the style.
TFontFile DefaultFontFile(bool Bold, bool Italic);
// The file fontconfig chooses for Family (UTF-8) and the style; the default file when
// fontconfig is missing or matches nothing. Thread-safe; each answer is kept.
TFontFile FindFontFile(const std::string& Family, bool Bold, bool Italic);

} // namespace stavora
