#include "FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <tuple>

#ifndef STAVORA_DEFAULT_FONT_DIR
#define STAVORA_DEFAULT_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace stavora {

namespace {

std::string Lower(std::string Text) {
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return Text;
}

// The fontconfig calls the lookup makes, taken from the library at run time.
struct TFontconfig {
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
    bool Ready = false;
};

template <class F> bool Take(void* Library, const char* Name, F& Function) {
    Function = reinterpret_cast<F>(dlsym(Library, Name));
    return Function != nullptr;
}

const TFontconfig& Fontconfig() {
    static const TFontconfig Calls = [] {
        TFontconfig Result;
        void* Library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!Library) return Result;
        Result.Ready = Take(Library, "FcPatternCreate", Result.PatternCreate) &&
                       Take(Library, "FcPatternDestroy", Result.PatternDestroy) &&
                       Take(Library, "FcPatternAddString", Result.PatternAddString) &&
                       Take(Library, "FcPatternAddInteger", Result.PatternAddInteger) &&
                       Take(Library, "FcPatternGetString", Result.PatternGetString) &&
                       Take(Library, "FcPatternGetInteger", Result.PatternGetInteger) &&
                       Take(Library, "FcPatternGetBool", Result.PatternGetBool) &&
                       Take(Library, "FcConfigSubstitute", Result.ConfigSubstitute) &&
                       Take(Library, "FcDefaultSubstitute", Result.DefaultSubstitute) &&
                       Take(Library, "FcFontMatch", Result.FontMatch);
        return Result; // the library stays loaded for the process
    }();
    return Calls;
}

bool AskFontconfig(const std::string& Family, bool Bold, bool Italic, TFontFile& Result) {
    const TFontconfig& Fc = Fontconfig();
    if (!Fc.Ready) return false;
    FcPattern* Pattern = Fc.PatternCreate();
    if (!Pattern) return false;
    Fc.PatternAddString(Pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Family.c_str()));
    Fc.PatternAddInteger(Pattern, FC_WEIGHT, Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    Fc.PatternAddInteger(Pattern, FC_SLANT, Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    Fc.ConfigSubstitute(nullptr, Pattern, FcMatchPattern);
    Fc.DefaultSubstitute(Pattern);
    FcResult Outcome = FcResultNoMatch;
    FcPattern* Match = Fc.FontMatch(nullptr, Pattern, &Outcome);
    Fc.PatternDestroy(Pattern);
    if (!Match) return false;
    FcChar8* File = nullptr;
    int Index = 0, Weight = FC_WEIGHT_REGULAR, Slant = FC_SLANT_ROMAN;
    FcBool Embolden = FcFalse;
    const bool Found = Fc.PatternGetString(Match, FC_FILE, 0, &File) == FcResultMatch && File;
    if (Found) {
        Result.Path = reinterpret_cast<const char*>(File);
        Fc.PatternGetInteger(Match, FC_INDEX, 0, &Index);
        Fc.PatternGetInteger(Match, FC_WEIGHT, 0, &Weight);
        Fc.PatternGetInteger(Match, FC_SLANT, 0, &Slant);
        Fc.PatternGetBool(Match, FC_EMBOLDEN, 0, &Embolden);
        Result.Index = Index;
        Result.Embolden = Bold && (Embolden || Weight < FC_WEIGHT_DEMIBOLD);
        Result.Slant = Italic && Slant == FC_SLANT_ROMAN;
    }
    Fc.PatternDestroy(Match);
    return Found;
}

} // namespace

bool IsDefaultFamily(const std::string& Family) {
    const std::string Name = Lower(Family);
    return Name.empty() || Name == "tahoma" || Name == "dejavu sans";
}

TFontFile DefaultFontFile(bool Bold, bool Italic) {
    static const char* const Files[2][2] = {{"DejaVuSans.ttf", "DejaVuSans-Oblique.ttf"},
                                            {"DejaVuSans-Bold.ttf", "DejaVuSans-BoldOblique.ttf"}};
    TFontFile Result;
    Result.Path = std::string(STAVORA_DEFAULT_FONT_DIR "/") + Files[Bold][Italic];
    return Result;
}

TFontFile FindFontFile(const std::string& Family, bool Bold, bool Italic) {
    if (IsDefaultFamily(Family)) return DefaultFontFile(Bold, Italic);
    static std::mutex Guard;
    static std::map<std::tuple<std::string, bool, bool>, TFontFile> Known;
    const auto Key = std::make_tuple(Lower(Family), Bold, Italic);
    const std::lock_guard Lock(Guard);
    const auto Found = Known.find(Key);
    if (Found != Known.end()) return Found->second;
    TFontFile Result;
    if (!AskFontconfig(Family, Bold, Italic, Result)) Result = DefaultFontFile(Bold, Italic);
    Known.emplace(Key, Result);
    return Result;
}

} // namespace stavora
