#include "app/pCommandLineText.h"

#include "platform/Font.h"

namespace stavora {

namespace {

constexpr int32_t DefaultDPI = 96;

bool PlainWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_./,:=+@%").find(c) != std::string_view::npos;
}

} // namespace

std::string ShellWord(const std::string& Argument) {
    bool plain = !Argument.empty();
    for (const char c : Argument)
        plain = plain && PlainWordCharacter(c);
    if (plain) return Argument;
    std::string quoted = "'";
    for (const char c : Argument)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool SameRowValue(const TPropertyDefine& Define, const String& A, const String& B) {
    // Only colour and font rows show a marker for their default.
    const bool marked = Define.AllowDefault && (Define.PropType == ptColor || Define.PropType == ptColors ||
                                                Define.PropType == ptFont);
    const auto resolved = [&](const String& Text) {
        return marked && IsMarker(Text, MarkerTexts(Define).Default) ? Define.DefaultValue : Text;
    };
    const String a = resolved(A), b = resolved(B);
    switch (Define.PropType) {
    case ptInteger:
    case ptDouble: {
        double x = 0, y = 0;
        return TryTextToFloat(Trim(a), x) && TryTextToFloat(Trim(b), y) ? x == y : SameText(a, b);
    }
    case ptColor:
        return TextToColor(a, clNone) == TextToColor(b, clNone);
    case ptColors: {
        for (int32_t i = 0; i < Define.Number; ++i) {
            const String fallback = ColorsItem(Define.DefaultValue, Define.Number, i, u"clBlack");
            if (TextToColor(resolved(ColorsItem(a, Define.Number, i, fallback)), clNone) !=
                TextToColor(resolved(ColorsItem(b, Define.Number, i, fallback)), clNone))
                return false;
        }
        return true;
    }
    case ptFont: {
        TFont x, y;
        TextToFont(a, x);
        TextToFont(b, y);
        return FontToText(x) == FontToText(y);
    }
    case ptString:
        return a == b;
    default:
        return SameText(Trim(a), Trim(b));
    }
}

std::string CommandLineText(const TCatalogueEntry& Row, const TRowValues& Values, int32_t DPI,
                            const TQuietZones& Zones, const std::string& FileName) {
    std::string command = "stavora-cli -s " + ShellWord(StringToUtf8(Row.Name));
    const std::vector<TPropertyDefine> defines = CatalogueProperties(Row);
    const auto value = [&](const String& Name) -> const String* {
        for (const auto& [n, v] : Values)
            if (SameText(n, Name)) return &v;
        return nullptr;
    };
    // The barcode text first, as a user writes it.
    for (const TPropertyDefine& d : defines)
        if (SameText(d.Name, String(u"Barcode")))
            if (const String* v = value(d.Name)) command += " -d " + ShellWord(StringToUtf8(*v));
    for (const TPropertyDefine& d : defines) {
        if (d.PropType == ptTitle || SameText(d.Name, String(u"Barcode"))) continue;
        const String* v = value(d.Name);
        if (!v || SameRowValue(d, *v, d.DefaultValue)) continue;
        // The 2D part as the option that makes a composite takes it: the text itself.
        if (IsCompositeRow(d.Name))
            command += " --composite " + ShellWord(StringToUtf8(UnescapeText(*v)));
        else
            command += " --set " + ShellWord(StringToUtf8(d.Name) + "=" + StringToUtf8(*v));
    }
    if (DPI != DefaultDPI) command += " --dpi " + std::to_string(DPI);
    if (Zones.Kind != qzNone) command += " --quiet-zones " + ShellWord(QuietZonesToText(Zones));
    return command + " -o " + ShellWord(FileName);
}

} // namespace stavora
