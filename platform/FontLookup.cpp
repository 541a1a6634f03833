/*
 * Finds the font file for a family and style. The default family maps straight to fixed DejaVu
 * file names in a build-time directory. Any other name is resolved through fontconfig, which is
 * loaded with dlopen on first use rather than linked. Answers are cached per lowercased family and
 * style under one mutex, and every failure falls back to the default file.
 */
#include "FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <tuple>

#ifndef STAVORA_DEFAULT_FONT_DIR
// Defining this macro when building points the default face at another directory.
#define STAVORA_DEFAULT_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace stavora {

namespace {

// Lowers byte by byte through unsigned char, because std::tolower of a negative char is undefined.
// In the default C locale, UTF-8 bytes above 127 pass through unchanged.
std::string Lower(std::string Text) {
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return Text;
}

// The fontconfig calls the lookup makes, taken from the library at run time.
struct TFontconfig {
    // Each pointer takes its type from fontconfig's own declaration, so the header supplies the
    // signatures while nothing is bound at link time.
    decltype(&FcPatternCreate) PatternCreate = nullptr;
    decltype(&FcPatternDestroy) PatternDestroy = nullptr;
    decltype(&FcPatternAddString) PatternAddString = nullptr;
    decltype(&FcPatternAddInteger) PatternAddInteger = nullptr;
    decltype(&FcPatternGetString) PatternGetString = nullptr;
    decltype(&FcPatternGetInteger) PatternGetInteger = nullptr;
    decltype(&FcPatternGetBool) PatternGetBool = nullptr;
    decltype(&FcConfigSubstitute) ConfigSubstitute = nullptr;
    decltype(&FcDefaultSubstitute) DefaultSubstitute = nullptr;
    decltype(&FcFontMatch) FontMatch = nullptr;
    // True only when the library opened and every symbol above was found.
    bool Ready = false;
};

// Stores the symbol cast to the pointer's type and reports whether dlsym found it.
template <class F> bool Take(void* Library, const char* Name, F& Function) {
    Function = reinterpret_cast<F>(dlsym(Library, Name));
    return Function != nullptr;
}

const TFontconfig& Fontconfig() {
    // A function-local static is initialised once, thread-safely, on the first call. When dlopen
    // fails, Ready stays false and every lookup falls back to the default file.
    static const TFontconfig Calls = [] {
        TFontconfig result;
        void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library) return result;
        // The && chain stops at the first missing symbol, leaving Ready false.
        result.Ready = Take(library, "FcPatternCreate", result.PatternCreate) &&
                       Take(library, "FcPatternDestroy", result.PatternDestroy) &&
                       Take(library, "FcPatternAddString", result.PatternAddString) &&
                       Take(library, "FcPatternAddInteger", result.PatternAddInteger) &&
                       Take(library, "FcPatternGetString", result.PatternGetString) &&
                       Take(library, "FcPatternGetInteger", result.PatternGetInteger) &&
                       Take(library, "FcPatternGetBool", result.PatternGetBool) &&
                       Take(library, "FcConfigSubstitute", result.ConfigSubstitute) &&
                       Take(library, "FcDefaultSubstitute", result.DefaultSubstitute) &&
                       Take(library, "FcFontMatch", result.FontMatch);
        return result; // the library stays loaded for the process
    }();
    return Calls;
}

bool AskFontconfig(const std::string& Family, bool Bold, bool Italic, TFontFile& Result) {
    const TFontconfig& fc = Fontconfig();
    if (!fc.Ready) return false;
    FcPattern* pattern = fc.PatternCreate();
    if (!pattern) return false;
    fc.PatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Family.c_str()));
    fc.PatternAddInteger(pattern, FC_WEIGHT, Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    fc.PatternAddInteger(pattern, FC_SLANT, Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // fontconfig expects both substitutions, configuration first and then defaults, before a
    // pattern is matched.
    fc.ConfigSubstitute(nullptr, pattern, FcMatchPattern);
    fc.DefaultSubstitute(pattern);
    FcResult outcome = FcResultNoMatch;
    FcPattern* match = fc.FontMatch(nullptr, pattern, &outcome);
    // FontMatch returns a new pattern, so the query pattern can be freed here.
    fc.PatternDestroy(pattern);
    if (!match) return false;
    FcChar8* file = nullptr;
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcBool embolden = FcFalse;
    // Without a file name the match is useless: Result is left untouched and false sends the
    // caller to the default file.
    const bool found = fc.PatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file;
    if (found) {
        Result.Path = reinterpret_cast<const char*>(file);
        fc.PatternGetInteger(match, FC_INDEX, 0, &index);
        fc.PatternGetInteger(match, FC_WEIGHT, 0, &weight);
        fc.PatternGetInteger(match, FC_SLANT, 0, &slant);
        fc.PatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
        Result.Index = index;
        // For example, a family with only a regular weight (80, below demibold's 180) asked for
        // bold gets Embolden, so the face is thickened from its outlines.
        Result.Embolden = Bold && (embolden || weight < FC_WEIGHT_DEMIBOLD);
        // An italic request answered by a roman file is slanted from its outlines instead.
        Result.Slant = Italic && slant == FC_SLANT_ROMAN;
    }
    fc.PatternDestroy(match);
    return found;
}

} // namespace

bool IsDefaultFamily(const std::string& Family) {
    const std::string name = Lower(Family);
    // Compared case-insensitively, so "DejaVu SANS" also counts as default.
    return name.empty() || name == "tahoma" || name == "dejavu sans";
}

TFontFile DefaultFontFile(bool Bold, bool Italic) {
    // Indexed as Files[Bold][Italic]; bold without italic gives "DejaVuSans-Bold.ttf". These files
    // carry their style, so Embolden and Slant stay false.
    static const char* const Files[2][2] = {{"DejaVuSans.ttf", "DejaVuSans-Oblique.ttf"},
                                            {"DejaVuSans-Bold.ttf", "DejaVuSans-BoldOblique.ttf"}};
    TFontFile result;
    // The macro and "/" join by literal concatenation before the file name is appended.
    result.Path = std::string(STAVORA_DEFAULT_FONT_DIR "/") + Files[Bold][Italic];
    return result;
}

TFontFile FindFontFile(const std::string& Family, bool Bold, bool Italic) {
    // The default family bypasses both the cache and fontconfig.
    if (IsDefaultFamily(Family)) return DefaultFontFile(Bold, Italic);
    static std::mutex guard;
    static std::map<std::tuple<std::string, bool, bool>, TFontFile> known;
    // The key is lowercased, so "Arial" and "ARIAL" share one entry, though fontconfig is asked
    // with the name as given.
    const auto key = std::make_tuple(Lower(Family), Bold, Italic);
    // The lock is held across the fontconfig query, so concurrent first requests for one key ask
    // only once.
    const std::lock_guard lock(guard);
    const auto found = known.find(key);
    if (found != known.end()) return found->second;
    TFontFile result;
    // Failures are cached as the default file too, so fontconfig is not asked again for that key.
    if (!AskFontconfig(Family, Bold, Italic, result)) result = DefaultFontFile(Bold, Italic);
    known.emplace(key, result);
    return result;
}

} // namespace stavora
