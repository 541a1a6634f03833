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
// A print length beyond a kilometre overflows the printer's pixel arithmetic long before it prints.
constexpr double MaxPrintLength = 1e6;

[[noreturn]] void Usage(const std::string& Message) {
    throw ECliError(Message, ExitUsage);
}

template <class T> bool ParseNumber(const std::string& Text, T& Value) {
    const char* First = Text.data();
    const char* Last = First + Text.size();
    if (First != Last && *First == '+') ++First;
    const auto [End, Error] = std::from_chars(First, Last, Value);
    return Error == std::errc() && End == Last && First != Last;
}

std::vector<std::string> SplitAtCommas(const std::string& Text) {
    std::vector<std::string> Items;
    size_t Start = 0;
    while (true) {
        const size_t Comma = Text.find(',', Start);
        std::string Item = Text.substr(Start, Comma - Start);
        while (!Item.empty() && Item.front() == ' ')
            Item.erase(Item.begin());
        while (!Item.empty() && Item.back() == ' ')
            Item.pop_back();
        Items.push_back(Item);
        if (Comma == std::string::npos) return Items;
        Start = Comma + 1;
    }
}

TPrintParameters ParsePrintParameters(const std::string& Text) {
    const std::vector<std::string> Items = SplitAtCommas(Text);
    if (Items.size() != 6) Usage("--print-params takes six values: LEFT,TOP,MODULE,WIDTH,HEIGHT,ANGLE");
    static const char* const Names[5] = {"LEFT", "TOP", "MODULE", "WIDTH", "HEIGHT"};
    double Lengths[5];
    for (int i = 0; i < 5; ++i)
        if (!ParseNumber(Items[size_t(i)], Lengths[i]) || !std::isfinite(Lengths[i]) ||
            std::fabs(Lengths[i]) > MaxPrintLength)
            Usage(std::string("--print-params: ") + Names[i] +
                  " must be a number of millimetres (with a point), not \"" + Items[size_t(i)] + "\"");
    int32_t Angle = 0;
    if (!ParseNumber(Items[5], Angle))
        Usage("--print-params: ANGLE must be an integer of degrees, not \"" + Items[5] + "\"");
    return TPrintParameters{Lengths[0], Lengths[1], Lengths[2], Lengths[3], Lengths[4], Angle};
}

TExportFormat OutputFormat(const std::string& FileName, const char* What) {
    const auto Format = FormatOfFileName(FileName);
    if (!Format) Usage(std::string(What) + " \"" + FileName + "\" must end in .png, .bmp, .svg or .pdf");
    return *Format;
}

} // namespace

TCliOptions ParseCommandLine(const std::vector<std::string>& Args) {
    TCliOptions Options;
    bool Help = false, Version = false, List = false, Properties = false, Encoded = false, Batch = false;
    bool HasOutput = false, HasDPI = false, HasPrint = false, HasSymbology = false;

    for (size_t i = 0; i < Args.size(); ++i) {
        std::string Name = Args[i];
        std::optional<std::string> Attached;
        if (Name.rfind("--", 0) == 0) {
            if (const size_t Equals = Name.find('='); Equals != std::string::npos) {
                Attached = Name.substr(Equals + 1);
                Name.erase(Equals);
            }
        }
        const auto Value = [&]() -> std::string {
            if (Attached) return *Attached;
            if (i + 1 >= Args.size()) Usage("Option " + Name + " needs a value");
            return Args[++i];
        };
        const auto NoValue = [&] {
            if (Attached) Usage("Option " + Name + " takes no value");
        };

        if (Name == "-h" || Name == "--help")
            NoValue(), Help = true;
        else if (Name == "-V" || Name == "--version")
            NoValue(), Version = true;
        else if (Name == "--list")
            NoValue(), List = true;
        else if (Name == "--properties")
            NoValue(), Properties = true;
        else if (Name == "--encoded")
            NoValue(), Encoded = true;
        else if (Name == "-s" || Name == "--symbology")
            Options.Symbology = Value(), HasSymbology = true;
        else if (Name == "-d" || Name == "--data")
            Options.Data = Value();
        else if (Name == "-o" || Name == "--output")
            Options.Output = Value(), HasOutput = true;
        else if (Name == "--batch")
            Options.BatchInput = Value(), Batch = true;
        else if (Name == "--set") {
            const std::string Setting = Value();
            const size_t Equals = Setting.find('=');
            if (Equals == std::string::npos || Equals == 0)
                Usage("--set takes PROPERTY=VALUE, not \"" + Setting + "\"");
            Options.Sets.emplace_back(Setting.substr(0, Equals), Setting.substr(Equals + 1));
        } else if (Name == "--dpi") {
            const std::string Text = Value();
            if (!ParseNumber(Text, Options.DPI) || Options.DPI < 1 || Options.DPI > MaxDPI)
                Usage("--dpi takes an integer from 1 to " + std::to_string(MaxDPI) + ", not \"" + Text +
                      "\"");
            HasDPI = true;
        } else if (Name == "--jobs") {
            const std::string Text = Value();
            if (!ParseNumber(Text, Options.Jobs) || Options.Jobs < 1 || Options.Jobs > MaxJobs)
                Usage("--jobs takes an integer from 1 to " + std::to_string(MaxJobs) + ", not \"" + Text +
                      "\"");
        } else if (Name == "--print-params") {
            Options.Print = ParsePrintParameters(Value());
            HasPrint = true;
        } else if (!Name.empty() && Name[0] == '-' && Name != "-") {
            Usage("Unknown option " + Name);
        } else {
            Usage("Unexpected argument \"" + Name + "\"");
        }
    }

    if (Help) return Options.Action = caHelp, Options;
    if (Version) return Options.Action = caVersion, Options;
    if (List) {
        if (Properties || Encoded || Batch || HasOutput || HasSymbology)
            Usage("--list takes no other options");
        return Options.Action = caList, Options;
    }
    if (!HasSymbology) Usage("Choose a symbology with -s NAME (stavora-cli --list shows the names)");
    if (Properties) {
        if (Encoded || Batch || HasOutput || Options.Data || !Options.Sets.empty())
            Usage("--properties takes only -s NAME");
        return Options.Action = caProperties, Options;
    }
    if (Encoded) {
        if (HasOutput || Batch) Usage("--encoded writes no file: leave out -o and --batch");
        if (HasPrint || HasDPI) Usage("--print-params and --dpi apply to output files only");
        return Options.Action = caEncoded, Options;
    }
    if (Options.Jobs != 0 && !Batch) Usage("--jobs applies to --batch only");
    if (Batch) {
        if (Options.Data) Usage("--batch reads the barcode texts from its input: leave out -d");
        if (!HasOutput) Usage("--batch needs -o PATTERN, e.g. -o label-%05d.png");
        Options.Format = OutputFormat(Options.Output, "The pattern");
        Options.Action = caBatch;
    } else {
        if (!HasOutput) Usage("Say where to write with -o FILE, or use --encoded");
        Options.Format = OutputFormat(Options.Output, "The output file");
        Options.Action = caExport;
    }
    if (HasPrint && Options.Format != efPdf) Usage("--print-params applies to .pdf output only");
    return Options;
}

std::string HelpText() {
    return R"(Usage:
  stavora-cli --list
  stavora-cli --properties -s NAME
  stavora-cli -s NAME [-d TEXT] [--set PROP=VALUE]... -o FILE
  stavora-cli -s NAME [-d TEXT] [--set PROP=VALUE]... --encoded
  stavora-cli -s NAME [--set PROP=VALUE]... --batch INPUT -o PATTERN

Draws one-dimensional barcodes without a window, with the same symbologies, property
rows and defaults as the Stavora generator.

Options:
  --list                 the display names of every available symbology, one per line
  --properties           the property rows of the symbology: name, type, default, range or list
  -s, --symbology NAME   the symbology by display name ("Code39", "EAN-13", "Channel Code");
                         case does not matter
  -d, --data TEXT        the barcode text (the Barcode row); %XX escapes a character by its
                         hexadecimal code and %% is a percent sign
  --set PROP=VALUE       sets any property row by name with the generator's value texts:
                         colour names or $BBGGRR, value names such as boTopBottom, True or
                         False, font texts such as "Tahoma, 10, clBlack, 1, fsBold"
                         (a face name with blanks in double quotes: '"DejaVu Sans", 10')
  -o, --output FILE      writes the symbol, margins not included, as .png, .bmp, .svg or .pdf;
                         the file appears complete or not at all
  --dpi N                resolution of .png and .bmp files (written into them) and of the
                         text in .svg files; default 96
  --print-params L,T,M,W,H,A
                         for .pdf: left, top, module, width and height in millimetres
                         (decimal point) and the angle in degrees; default 20,20,0.2,40,30,0
  --jobs N               writes a batch with N threads (default: one per core); the files,
                         the reports and the exit status are those of one job
  --encoded              prints "FullEncoded: TEXT" (control characters as %XX) and
                         "Pattern: ELEMENTS" instead of drawing
  --batch INPUT          one barcode text per line from the file INPUT, or from standard input
                         for "-"; empty lines are skipped. PATTERN names each file with one
                         printf-style number (label-%05d.png), which is the line number, and/or
                         {} for the line's text made safe as a file name (characters other than
                         letters, digits, '-', '_' and '.' written as %XX). A bad line is
                         reported with its number and skipped; the others are written.
  -h, --help             this text
  -V, --version          the program and component versions

Exit status: 0 on success; 1 when a barcode is invalid, a batch line failed or a file
cannot be written (nothing is left behind); 2 for a wrong command line, an unknown
symbology or property, or a value a property cannot take.
)";
}

std::string VersionText() {
    return "stavora-cli " STAVORA_VERSION "\ncomponents " + StringToUtf8(TBarcode1D::Version()) + "\n";
}

} // namespace stavora
