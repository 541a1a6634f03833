#include "cli/pCliRun.h"

#include "cli/pBatch.h"
#include "cli/pCommandLine.h"
#include "export/pGS1Check.h"
#include "export/pSymbol.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace stavora {

namespace {

std::string Utf8(const String& Text) {
    return StringToUtf8(Text);
}

std::string RangeText(const TPropertyDefine& d) {
    switch (d.PropType) {
    case ptInteger:
        return std::to_string(d.MinValue) + " to " + std::to_string(d.MaxValue);
    case ptDouble: {
        std::ostringstream text;
        text << d.MinFloat << " to " << d.MaxFloat << ", " << d.Decimal
             << (d.Decimal == 1 ? " decimal" : " decimals");
        return text.str();
    }
    case ptEnumerate:
    case ptCharacter:
    case ptBoolean: {
        std::string list;
        for (const String& item : ValueListItems(d))
            list += (list.empty() ? "" : ", ") + Utf8(item);
        return list;
    }
    case ptColor:
        return "a colour name (clBlack, clRed, ...), $BBGGRR or (Default)";
    case ptColors:
        return std::to_string(d.Number) + " colours, comma-separated";
    case ptFont:
        return "face, size, colour, character set[, fsBold, fsItalic, fsUnderline, fsStrikeOut]";
    default:
        return {};
    }
}

void ListSymbologies(std::ostream& Out) {
    for (const std::string& name : TSymbol::Symbologies())
        Out << name << "\n";
}

void ListProperties(const TCatalogueEntry& Row, std::ostream& Out) {
    struct TLine {
        std::string Name, Type, Default, Range;
    };
    std::vector<TLine> lines = {{"Name", "Type", "Default", "Range or list"}};
    for (const TPropertyDefine& d : CatalogueProperties(Row))
        lines.push_back({Utf8(d.Name), PropertyTypeName(d.PropType), Utf8(d.DefaultValue), RangeText(d)});
    size_t nameWidth = 0, typeWidth = 0, defaultWidth = 0;
    for (const TLine& l : lines) {
        nameWidth = std::max(nameWidth, l.Name.size());
        typeWidth = std::max(typeWidth, l.Type.size());
        defaultWidth = std::max(defaultWidth, l.Default.size());
    }
    for (const TLine& l : lines) {
        std::string text = l.Name + std::string(nameWidth + 2 - l.Name.size(), ' ') + l.Type +
                           std::string(typeWidth + 2 - l.Type.size(), ' ') + l.Default;
        if (!l.Range.empty()) text += std::string(defaultWidth + 2 - l.Default.size(), ' ') + l.Range;
        Out << text << "\n";
    }
}

// The symbol with the defaults, -d and every --set applied.
std::unique_ptr<TSymbol> MakeSymbol(const TCliOptions& Options) {
    auto symbol = std::make_unique<TSymbol>(Options.Symbology, Options.DPI);
    symbol->SetQuietZones(Options.QuietZones);
    if (Options.Data) {
        if (!symbol->HasProperty("Barcode"))
            throw ECliError(symbol->Name() + " takes no barcode text (-d); see --properties", ExitUsage);
        symbol->SetBarcode(*Options.Data);
    }
    for (const auto& [Name, Value] : Options.Sets)
        symbol->Set(Name, Value);
    if (Options.Composite) symbol->SetComposite(*Options.Composite);
    symbol->Component(); // a row the component refuses is a usage error, reported before any output
    return symbol;
}

int PrintEncoded(TSymbol& Symbol, TCliStreams& Streams) {
    TEncodedSymbol encoded;
    try {
        encoded = Symbol.Encoded();
    } catch (const ESymbolError& e) {
        Streams.Err << ShownMessage(e.what()) << "\n";
        return ExitFailure;
    }
    // Escaped as the window's status bar shows it, so that the text stays on its line.
    Streams.Out << "FullEncoded: " << Utf8(EscapeText(Utf8ToString(encoded.Text))) << "\n"
                << "Pattern: " << encoded.Pattern << "\n";
    return 0;
}

int PrintDump(TSymbol& Symbol, TCliStreams& Streams) {
    std::vector<std::string> rows;
    try {
        rows = Symbol.Dump();
    } catch (const ESymbolError& e) {
        Streams.Err << e.what() << "\n";
        return ExitFailure;
    }
    for (const std::string& row : rows)
        Streams.Out << row << "\n";
    return 0;
}

int SaveSymbol(TSymbol& Symbol, const TCliOptions& Options, TCliStreams& Streams) {
    try {
        // Said before the file is written, which --strict then leaves unwritten.
        const bool printed = Options.Format == efPdf || Options.Format == efEps;
        const std::vector<std::string> warnings =
            printed ? Symbol.Warnings(Options.Print) : Symbol.Warnings();
        for (const std::string& warning : warnings)
            Streams.Err << "stavora-cli: warning: " << ShownMessage(warning) << "\n";
        if (Options.Strict && !warnings.empty()) {
            Streams.Err << "stavora-cli: " << Options.Output << " not written (--strict)\n";
            return ExitFailure;
        }
        Symbol.Save(Options.Output, Options.Print);
    } catch (const ESymbolError& e) {
        Streams.Err << ShownMessage(e.what()) << "\n";
        return ExitFailure;
    }
    return 0;
}

// The lines of --batch INPUT: the file, or standard input for "-".
std::vector<std::string> ReadBatchInput(const TCliOptions& Options, TCliStreams& Streams) {
    if (Options.BatchInput == "-") return ReadLines(Streams.In);
    std::ifstream input(Options.BatchInput, std::ios::binary);
    if (!input)
        throw ECliError("Cannot read " + Options.BatchInput + ": " + std::strerror(errno), ExitFailure);
    std::vector<std::string> lines = ReadLines(input);
    if (input.bad())
        throw ECliError("Cannot read " + Options.BatchInput + ": " + std::strerror(errno), ExitFailure);
    return lines;
}

int RunBatchAction(TExportSymbol& Symbol, const TCliOptions& Options, TCliStreams& Streams) {
    if (!Symbol.HasRow(u"Barcode"))
        throw ECliError(Utf8(Symbol.Row().Name) + " takes no barcode text, so it cannot be batched",
                        ExitUsage);
    const TOutputPattern pattern(Options.Output);
    const std::vector<std::string> lines = ReadBatchInput(Options, Streams);
    std::vector<std::unique_ptr<TSymbol>> jobSymbols;
    TBatchJobs jobs;
    jobs.Count = Options.Jobs > 0 ? Options.Jobs : DefaultJobCount();
    jobs.MakeSymbol = [&]() -> TExportSymbol& {
        jobSymbols.push_back(MakeSymbol(Options));
        return jobSymbols.back()->Exporter();
    };
    const bool allWritten = RunBatch(Symbol, lines, pattern, Options.Format, Options.Print, Streams.Err,
                                     Streams.ErrIsTerminal, jobs, Options.Strict);
    return allWritten ? 0 : ExitFailure;
}

int RunGS1Check(const TCliOptions& Options, TCliStreams& Streams) {
    const std::vector<std::string> texts =
        Options.Data ? std::vector{*Options.Data} : ReadBatchInput(Options, Streams);
    bool allValid = true;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!Options.Data && texts[i].empty()) continue;
        const TGS1Check check = CheckGS1ElementStrings(texts[i]);
        const std::string line = Options.Data ? "" : "line " + std::to_string(i + 1) + ": ";
        if (!check.Message.empty()) {
            Streams.Err << line << ShownMessage(check.Message) << "\n";
            allValid = false;
        } else if (Options.Data) {
            Streams.Out << "GS1: " << check.HumanReadable << "\n";
        }
    }
    return allValid ? 0 : ExitFailure;
}

} // namespace

int RunCli(const std::vector<std::string>& Args, TCliStreams& Streams) {
    try {
        const TCliOptions options = ParseCommandLine(Args);
        switch (options.Action) {
        case caHelp:
            Streams.Out << HelpText();
            return 0;
        case caVersion:
            Streams.Out << VersionText();
            return 0;
        case caList:
            ListSymbologies(Streams.Out);
            return 0;
        case caProperties:
            ListProperties(FindSymbology(options.Symbology), Streams.Out);
            return 0;
        case caGS1Check:
            return RunGS1Check(options, Streams);
        default:
            break;
        }
        const std::unique_ptr<TSymbol> symbol = MakeSymbol(options);
        if (options.Action == caEncoded) return PrintEncoded(*symbol, Streams);
        if (options.Action == caDump) return PrintDump(*symbol, Streams);
        if (options.Action == caBatch) return RunBatchAction(symbol->Exporter(), options, Streams);
        return SaveSymbol(*symbol, options, Streams);
    } catch (const ESymbolError& e) {
        const bool usage = e.Kind() == sekSymbology || e.Kind() == sekProperty;
        Streams.Err << "stavora-cli: " << ShownMessage(e.what()) << "\n";
        if (usage) Streams.Err << "Try 'stavora-cli --help'.\n";
        return usage ? ExitUsage : ExitFailure;
    } catch (const EExportError& e) {
        const bool usage = e.Kind() != eekComponent;
        Streams.Err << "stavora-cli: " << ShownMessage(e.what()) << "\n";
        if (usage) Streams.Err << "Try 'stavora-cli --help'.\n";
        return usage ? ExitUsage : ExitFailure;
    } catch (const ECliError& e) {
        Streams.Err << "stavora-cli: " << ShownMessage(e.what()) << "\n";
        if (e.ExitCode() == ExitUsage) Streams.Err << "Try 'stavora-cli --help'.\n";
        return e.ExitCode();
    } catch (const std::exception& e) {
        Streams.Err << "stavora-cli: " << ShownMessage(e.what()) << "\n";
        return ExitFailure;
    }
}

} // namespace stavora
