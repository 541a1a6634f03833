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
    bool Plain = !Argument.empty();
    for (const char c : Argument)
        Plain = Plain && PlainWordCharacter(c);
    if (Plain) return Argument;
    std::string Quoted = "'";
    for (const char c : Argument)
        Quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return Quoted + "'";
}

bool SameRowValue(const TPropertyDefine& Define, const String& A, const String& B) {
    // Only colour and font rows show a marker for their default.
    const bool Marked = Define.AllowDefault && (Define.PropType == ptColor || Define.PropType == ptColors ||
                                                Define.PropType == ptFont);
    const auto Resolved = [&](const String& Text) {
        return Marked && IsMarker(Text, MarkerTexts(Define).Default) ? Define.DefaultValue : Text;
    };
    const String a = Resolved(A), b = Resolved(B);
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
            const String Fallback = ColorsItem(Define.DefaultValue, Define.Number, i, u"clBlack");
            if (TextToColor(Resolved(ColorsItem(a, Define.Number, i, Fallback)), clNone) !=
                TextToColor(Resolved(ColorsItem(b, Define.Number, i, Fallback)), clNone))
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
    std::string Command = "stavora-cli -s " + ShellWord(StringToUtf8(Row.Name));
    const std::vector<TPropertyDefine> Defines = CatalogueProperties(Row);
    const auto Value = [&](const String& Name) -> const String* {
        for (const auto& [n, v] : Values)
            if (SameText(n, Name)) return &v;
        return nullptr;
    };
    // The barcode text first, as a user writes it.
    for (const TPropertyDefine& d : Defines)
        if (SameText(d.Name, String(u"Barcode")))
            if (const String* v = Value(d.Name)) Command += " -d " + ShellWord(StringToUtf8(*v));
    for (const TPropertyDefine& d : Defines) {
        if (d.PropType == ptTitle || SameText(d.Name, String(u"Barcode"))) continue;
        const String* v = Value(d.Name);
        if (!v || SameRowValue(d, *v, d.DefaultValue)) continue;
        // The 2D part as the option that makes a composite takes it: the text itself.
        if (IsCompositeRow(d.Name))
            Command += " --composite " + ShellWord(StringToUtf8(UnescapeText(*v)));
        else
            Command += " --set " + ShellWord(StringToUtf8(d.Name) + "=" + StringToUtf8(*v));
    }
    if (DPI != DefaultDPI) Command += " --dpi " + std::to_string(DPI);
    if (Zones.Kind != qzNone) Command += " --quiet-zones " + ShellWord(QuietZonesToText(Zones));
    return Command + " -o " + ShellWord(FileName);
}

} // namespace stavora
