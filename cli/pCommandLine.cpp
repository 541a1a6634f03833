#include "cli/pCommandLine.h"

#include "barcode/component/pBarcode1D.h"

#include <charconv>
#include <cmath>

#ifndef STAVORA_VERSION
#define STAVORA_VERSION "unknown"
#endif

namespace stavora {

namespace {

constexpr int32_t MaxDPI = 10000;
constexpr int32_t MaxJobs = 256;

[[noreturn]] void Usage(const std::string& Message) {
    throw ECliError(Message, ExitUsage);
}

template <class T> bool ParseNumber(const std::string& Text, T& Value) {
    const char* first = Text.data();
    const char* last = first + Text.size();
    if (first != last && *first == '+') ++first;
    const auto [End, Error] = std::from_chars(first, last, Value);
    return Error == std::errc() && End == last && first != last;
}

std::vector<std::string> SplitAtCommas(const std::string& Text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t comma = Text.find(',', start);
        std::string item = Text.substr(start, comma - start);
        while (!item.empty() && item.front() == ' ')
            item.erase(item.begin());
        while (!item.empty() && item.back() == ' ')
            item.pop_back();
        items.push_back(item);
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

TPrintParameters ParsePrintParameters(const std::string& Text) {
    const std::vector<std::string> items = SplitAtCommas(Text);
    if (items.size() != 6) Usage("--print-params takes six values: LEFT,TOP,MODULE,WIDTH,HEIGHT,ANGLE");
    static const char* const Names[5] = {"LEFT", "TOP", "MODULE", "WIDTH", "HEIGHT"};
    double lengths[5];
    for (int i = 0; i < 5; ++i)
        if (!ParseNumber(items[size_t(i)], lengths[i]) || !std::isfinite(lengths[i]))
            Usage(std::string("--print-params: ") + Names[i] +
                  " must be a number of millimetres (with a point), not \"" + items[size_t(i)] + "\"");
    int32_t angle = 0;
    if (!ParseNumber(items[5], angle))
        Usage("--print-params: ANGLE must be an integer of degrees, not \"" + items[5] + "\"");
    const TPrintParameters print{lengths[0], lengths[1], lengths[2], lengths[3], lengths[4], angle};
    if (const std::string refusal = PrintParametersRefusal(print); !refusal.empty())
        Usage("--print-params: " + refusal);
    return print;
}

TExportFormat OutputFormat(const std::string& FileName, const char* What) {
    const auto format = FormatOfFileName(FileName);
    if (!format)
        Usage(std::string(What) + " \"" + FileName + "\" must end in .png, .bmp, .svg, .pdf or .eps");
    return *format;
}

// --set PROPERTY=VALUE
std::pair<std::string, std::string> ParseSetting(const std::string& Setting) {
    const size_t equals = Setting.find('=');
    if (equals == std::string::npos || equals == 0)
        Usage("--set takes PROPERTY=VALUE, not \"" + Setting + "\"");
    return {Setting.substr(0, equals), Setting.substr(equals + 1)};
}

int32_t ParseDPI(const std::string& Text) {
    int32_t dpi = 0;
    if (!ParseNumber(Text, dpi) || dpi < 1 || dpi > MaxDPI)
        Usage("--dpi takes an integer from 1 to " + std::to_string(MaxDPI) + ", not \"" + Text + "\"");
    return dpi;
}

int32_t ParseJobs(const std::string& Text) {
    int32_t jobs = 0;
    if (!ParseNumber(Text, jobs) || jobs < 1 || jobs > MaxJobs)
        Usage("--jobs takes an integer from 1 to " + std::to_string(MaxJobs) + ", not \"" + Text + "\"");
    return jobs;
}

TQuietZones ParseQuietZones(const std::string& Text) {
    const std::optional<TQuietZones> zones = QuietZonesFromText(Text);
    if (!zones)
        Usage("--quiet-zones takes none, standard or a number of modules from 0 to " +
              std::to_string(MaxQuietZoneModules) + ", not \"" + Text + "\"");
    return *zones;
}

// The options that decide the action, beside the values TCliOptions keeps.
struct TGivenOptions {
    bool Help = false, Version = false, List = false, Properties = false, Encoded = false, Dump = false;
    bool Batch = false;
    bool GS1Check = false;
    bool HasOutput = false, HasDPI = false, HasPrint = false, HasSymbology = false;
    bool HasOutputSetting = false; // --quiet-zones: for files only
};

// Reads every argument into Options, noting in the result which options were given.
TGivenOptions ReadArguments(const std::vector<std::string>& Args, TCliOptions& Options) {
    TGivenOptions given;
    for (size_t i = 0; i < Args.size(); ++i) {
        std::string name = Args[i];
        std::optional<std::string> attached;
        if (name.rfind("--", 0) == 0) {
            if (const size_t equals = name.find('='); equals != std::string::npos) {
                attached = name.substr(equals + 1);
                name.erase(equals);
            }
        }
        const auto value = [&]() -> std::string {
            if (attached) return *attached;
            if (i + 1 >= Args.size()) Usage("Option " + name + " needs a value");
            return Args[++i];
        };
        const auto noValue = [&] {
            if (attached) Usage("Option " + name + " takes no value");
        };

        if (name == "-h" || name == "--help")
            noValue(), given.Help = true;
        else if (name == "-V" || name == "--version")
            noValue(), given.Version = true;
        else if (name == "--list")
            noValue(), given.List = true;
        else if (name == "--properties")
            noValue(), given.Properties = true;
        else if (name == "--encoded")
            noValue(), given.Encoded = true;
        else if (name == "--dump")
            noValue(), given.Dump = true;
        else if (name == "--gs1-check")
            noValue(), given.GS1Check = true;
        else if (name == "-s" || name == "--symbology")
            Options.Symbology = value(), given.HasSymbology = true;
        else if (name == "-d" || name == "--data")
            Options.Data = value();
        else if (name == "-o" || name == "--output")
            Options.Output = value(), given.HasOutput = true;
        else if (name == "--batch")
            Options.BatchInput = value(), given.Batch = true;
        else if (name == "--set")
            Options.Sets.push_back(ParseSetting(value()));
        else if (name == "--composite")
            Options.Composite = value();
        else if (name == "--dpi")
            Options.DPI = ParseDPI(value()), given.HasDPI = true;
        else if (name == "--quiet-zones")
            Options.QuietZones = ParseQuietZones(value()), given.HasOutputSetting = true;
        else if (name == "--jobs")
            Options.Jobs = ParseJobs(value());
        else if (name == "--strict")
            noValue(), Options.Strict = true;
        else if (name == "--print-params") {
            Options.Print = ParsePrintParameters(value());
            given.HasPrint = true;
        } else if (!name.empty() && name[0] == '-' && name != "-") {
            Usage("Unknown option " + name);
        } else {
            Usage("Unexpected argument \"" + name + "\"");
        }
    }
    return given;
}

// Settles Options.Action (and the output format) from the options given, refusing the
// combinations that do not go together.
void ChooseAction(const TGivenOptions& Given, TCliOptions& Options) {
    if (Given.Help) {
        Options.Action = caHelp;
        return;
    }
    if (Given.Version) {
        Options.Action = caVersion;
        return;
    }
    if (Given.List) {
        if (Given.Properties || Given.Encoded || Given.Dump || Given.Batch || Given.HasOutput ||
            Given.HasSymbology || Options.Composite)
            Usage("--list takes no other options");
        Options.Action = caList;
        return;
    }
    if (Given.GS1Check) {
        if (Given.Properties || Given.Encoded || Given.Dump || Given.HasOutput || Given.HasSymbology ||
            !Options.Sets.empty() || Given.HasPrint || Given.HasDPI || Given.HasOutputSetting ||
            Options.Strict || Options.Composite)
            Usage("--gs1-check takes only -d TEXT or --batch INPUT");
        if (Given.Batch == Options.Data.has_value())
            Usage("--gs1-check needs -d TEXT or --batch INPUT (one of them)");
        Options.Action = caGS1Check;
        return;
    }
    if (!Given.HasSymbology) Usage("Choose a symbology with -s NAME (stavora-cli --list shows the names)");
    if (Given.Properties) {
        if (Given.Encoded || Given.Dump || Given.Batch || Given.HasOutput || Options.Data ||
            !Options.Sets.empty() || Options.Composite)
            Usage("--properties takes only -s NAME");
        Options.Action = caProperties;
        return;
    }
    if (Given.Encoded || Given.Dump) {
        const std::string option = Given.Encoded ? "--encoded" : "--dump";
        if (Given.Encoded && Given.Dump) Usage("--encoded and --dump go one at a time");
        if (Given.HasOutput || Given.Batch) Usage(option + " writes no file: leave out -o and --batch");
        if (Given.HasPrint || Given.HasDPI || Given.HasOutputSetting || Options.Strict)
            Usage("--print-params, --dpi, --quiet-zones and --strict apply to output files only");
        Options.Action = Given.Encoded ? caEncoded : caDump;
        return;
    }
    if (Options.Jobs != 0 && !Given.Batch) Usage("--jobs applies to --batch only");
    if (Given.Batch) {
        if (Options.Data) Usage("--batch reads the barcode texts from its input: leave out -d");
        if (!Given.HasOutput) Usage("--batch needs -o PATTERN, e.g. -o label-%05d.png");
        Options.Format = OutputFormat(Options.Output, "The pattern");
        Options.Action = caBatch;
    } else {
        if (!Given.HasOutput) Usage("Say where to write with -o FILE, or use --encoded");
        Options.Format = OutputFormat(Options.Output, "The output file");
        Options.Action = caExport;
    }
    if (Given.HasPrint && Options.Format != efPdf && Options.Format != efEps)
        Usage("--print-params applies to .pdf and .eps output only");
}

} // namespace

TCliOptions ParseCommandLine(const std::vector<std::string>& Args) {
    TCliOptions options;
    ChooseAction(ReadArguments(Args, options), options);
    return options;
}

std::string HelpText() {
    return R"(Usage:
  stavora-cli --list
  stavora-cli --properties -s NAME
  stavora-cli -s NAME [-d TEXT] [--set PROP=VALUE]... -o FILE
  stavora-cli -s NAME [-d TEXT] [--set PROP=VALUE]... --encoded
  stavora-cli -s NAME [-d TEXT] [--set PROP=VALUE]... --dump
  stavora-cli -s NAME [--set PROP=VALUE]... --batch INPUT -o PATTERN
  stavora-cli --gs1-check (-d TEXT | --batch INPUT)

Draws one-dimensional barcodes without a window, with the same symbologies, property
rows and defaults as the Stavora generator.

Options:
  --list                 the display names of every available symbology, one per line
  --properties           the property rows of the symbology: name, type, default, range or list
  -s, --symbology NAME   the symbology by display name ("Code39", "EAN-13", "Channel Code")
                         or a name other tools use ("code128", "gs1-128", "BARCODE_EANX");
                         case and punctuation do not matter
  -d, --data TEXT        the barcode text (the Barcode row); %XX escapes a character by its
                         hexadecimal code and %% is a percent sign
  --set PROP=VALUE       sets any property row by name with the generator's value texts:
                         colour names or $BBGGRR, value names such as boTopBottom, True or
                         False, font texts such as "Tahoma, 10, clBlack, 1, fsBold"
                         (a face name with blanks in double quotes: '"DejaVu Sans", 10')
  --composite TEXT       makes a GS1 composite symbol: TEXT, GS1 element strings with the
                         identifiers in brackets ("(99)1234-abcd"), goes in a 2D part above
                         the symbol of -s (EAN-13, EAN-8, UPC-A, UPC-E, EAN-128 or a GS1
                         DataBar form): the smaller of CC-A and CC-B that holds it, or the
                         kind EAN-128's Link2D row asks for (--set Link2D=ldCCC for CC-C);
                         the same as --set Composite=TEXT, but TEXT as it is (no %XX)
  -o, --output FILE      writes the symbol, margins not included, as .png, .bmp, .svg, .pdf
                         or .eps; the file appears complete or not at all
  --dpi N                resolution of .png and .bmp files (written into them) and of the
                         text in .svg files; default 96
  --quiet-zones Q        blank space before and after the symbol in every file: none (the
                         default), standard (the symbology's minimum, e.g. 10 modules for
                         Code 128, 11 and 7 for EAN-13) or a number of modules
  --print-params L,T,M,W,H,A
                         for .pdf and .eps: left, top, module, width and height in
                         millimetres (decimal point) and the angle in degrees; default
                         20,20,0.2,40,30,0. The symbol is placed on an A4 page from its
                         top-left corner; an .eps file's bounding box is the symbol's
  --jobs N               writes a batch with N threads (default: one per core); the files,
                         the reports and the exit status are those of one job
  --strict               writes no file of a symbol the symbology's standard does not allow
                         (exit status 1); without it such a symbol is written and the
                         warning printed: "warning: " and why (a ratio or a bar height outside
                         the standard, a printed module smaller than a printer dot)
  --encoded              prints "FullEncoded: TEXT" (control characters as %XX) and
                         "Pattern: ELEMENTS" instead of drawing
  --dump                 prints the module matrix instead of drawing: one line a row of
                         the symbol, 1 for a bar module and 0 for a space, quiet zones and
                         text left out. A symbol of one row prints one line whatever its
                         height; a 4-state code prints three (bars reaching the ascender,
                         every bar, bars reaching the descender) and a two-height code two
                         (tall bars, every bar), each bar and each gap one column
  --batch INPUT          one barcode text per line from the file INPUT, or from standard input
                         for "-"; empty lines are skipped. PATTERN names each file with one
                         printf-style number (label-%05d.png), which is the line number, and/or
                         {} for the line's text made safe as a file name (characters other than
                         letters, digits, '-', '_' and '.' written as %XX). A bad line is
                         reported with its number and skipped; the others are written.
  --gs1-check            checks GS1 element strings written with the identifiers in
                         brackets, "(01)09501101530003(17)140704(10)AB-123", as EAN-128
                         reads them, without drawing: prints "GS1: " and the text as printed
                         under the bars, or the fault (for --batch: "line N: " and the fault
                         of each bad line); exit status 1 when a text is not valid
  -h, --help             this text
  -V, --version          the program and component versions

Exit status: 0 on success; 1 when a barcode is invalid, a batch line failed, a file
cannot be written (nothing is left behind) or --strict refused a symbol; 2 for a wrong
command line, an unknown symbology or property, or a value a property cannot take.
)";
}

std::string VersionText() {
    return "stavora-cli " STAVORA_VERSION "\ncomponents " + StringToUtf8(TBarcode1D::Version()) + "\n";
}

} // namespace stavora
