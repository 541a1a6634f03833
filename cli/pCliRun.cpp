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
        std::ostringstream Text;
        Text << d.MinFloat << " to " << d.MaxFloat << ", " << d.Decimal
             << (d.Decimal == 1 ? " decimal" : " decimals");
        return Text.str();
    }
    case ptEnumerate:
    case ptCharacter:
    case ptBoolean: {
        std::string List;
        for (const String& Item : ValueListItems(d))
            List += (List.empty() ? "" : ", ") + Utf8(Item);
        return List;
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
    for (const std::string& Name : TSymbol::Symbologies())
        Out << Name << "\n";
}

void ListProperties(const TCatalogueEntry& Row, std::ostream& Out) {
    struct TLine {
        std::string Name, Type, Default, Range;
    };
    std::vector<TLine> Lines = {{"Name", "Type", "Default", "Range or list"}};
    for (const TPropertyDefine& d : CatalogueProperties(Row))
        Lines.push_back({Utf8(d.Name), PropertyTypeName(d.PropType), Utf8(d.DefaultValue), RangeText(d)});
    size_t NameWidth = 0, TypeWidth = 0, DefaultWidth = 0;
    for (const TLine& l : Lines) {
        NameWidth = std::max(NameWidth, l.Name.size());
        TypeWidth = std::max(TypeWidth, l.Type.size());
        DefaultWidth = std::max(DefaultWidth, l.Default.size());
    }
    for (const TLine& l : Lines) {
        std::string Text = l.Name + std::string(NameWidth + 2 - l.Name.size(), ' ') + l.Type +
                           std::string(TypeWidth + 2 - l.Type.size(), ' ') + l.Default;
        if (!l.Range.empty()) Text += std::string(DefaultWidth + 2 - l.Default.size(), ' ') + l.Range;
        Out << Text << "\n";
    }
}

// The symbol with the defaults, -d and every --set applied.
std::unique_ptr<TSymbol> MakeSymbol(const TCliOptions& Options) {
    auto Symbol = std::make_unique<TSymbol>(Options.Symbology, Options.DPI);
    Symbol->SetQuietZones(Options.QuietZones);
    if (Options.Data) {
        if (!Symbol->HasProperty("Barcode"))
            throw ECliError(Symbol->Name() + " takes no barcode text (-d); see --properties", ExitUsage);
        Symbol->SetBarcode(*Options.Data);
    }
    for (const auto& [Name, Value] : Options.Sets)
        Symbol->Set(Name, Value);
    if (Options.Composite) Symbol->SetComposite(*Options.Composite);
    Symbol->Component(); // a row the component refuses is a usage error, reported before any output
    return Symbol;
}

int PrintEncoded(TSymbol& Symbol, TCliStreams& Streams) {
    TEncodedSymbol Encoded;
    try {
        Encoded = Symbol.Encoded();
    } catch (const ESymbolError& e) {
        Streams.Err << ShownMessage(e.what()) << "\n";
        return ExitFailure;
    }
    // Escaped as the window's status bar shows it, so that the text stays on its line.
    Streams.Out << "FullEncoded: " << Utf8(EscapeText(Utf8ToString(Encoded.Text))) << "\n"
                << "Pattern: " << Encoded.Pattern << "\n";
    return 0;
}

int PrintDump(TSymbol& Symbol, TCliStreams& Streams) {
    std::vector<std::string> Rows;
    try {
        Rows = Symbol.Dump();
    } catch (const ESymbolError& e) {
        Streams.Err << e.what() << "\n";
        return ExitFailure;
    }
    for (const std::string& Row : Rows)
        Streams.Out << Row << "\n";
    return 0;
}

int SaveSymbol(TSymbol& Symbol, const TCliOptions& Options, TCliStreams& Streams) {
    try {
        // Said before the file is written, which --strict then leaves unwritten.
        const bool Printed = Options.Format == efPdf || Options.Format == efEps;
        const std::vector<std::string> Warnings =
            Printed ? Symbol.Warnings(Options.Print) : Symbol.Warnings();
        for (const std::string& Warning : Warnings)
            Streams.Err << "stavora-cli: warning: " << ShownMessage(Warning) << "\n";
        if (Options.Strict && !Warnings.empty()) {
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
    std::ifstream Input(Options.BatchInput, std::ios::binary);
    if (!Input)
        throw ECliError("Cannot read " + Options.BatchInput + ": " + std::strerror(errno), ExitFailure);
    std::vector<std::string> Lines = ReadLines(Input);
    if (Input.bad())
        throw ECliError("Cannot read " + Options.BatchInput + ": " + std::strerror(errno), ExitFailure);
    return Lines;
}

int RunBatchAction(TExportSymbol& Symbol, const TCliOptions& Options, TCliStreams& Streams) {
    if (!Symbol.HasRow(u"Barcode"))
        throw ECliError(Utf8(Symbol.Row().Name) + " takes no barcode text, so it cannot be batched",
                        ExitUsage);
    const TOutputPattern Pattern(Options.Output);
    const std::vector<std::string> Lines = ReadBatchInput(Options, Streams);
    std::vector<std::unique_ptr<TSymbol>> JobSymbols;
    TBatchJobs Jobs;
    Jobs.Count = Options.Jobs > 0 ? Options.Jobs : DefaultJobCount();
    Jobs.MakeSymbol = [&]() -> TExportSymbol& {
        JobSymbols.push_back(MakeSymbol(Options));
        return JobSymbols.back()->Exporter();
    };
    const bool AllWritten = RunBatch(Symbol, Lines, Pattern, Options.Format, Options.Print, Streams.Err,
                                     Streams.ErrIsTerminal, Jobs, Options.Strict);
    return AllWritten ? 0 : ExitFailure;
}

int RunGS1Check(const TCliOptions& Options, TCliStreams& Streams) {
    const std::vector<std::string> Texts =
        Options.Data ? std::vector{*Options.Data} : ReadBatchInput(Options, Streams);
    bool AllValid = true;
    for (size_t i = 0; i < Texts.size(); ++i) {
        if (!Options.Data && Texts[i].empty()) continue;
        const TGS1Check Check = CheckGS1ElementStrings(Texts[i]);
        const std::string Line = Options.Data ? "" : "line " + std::to_string(i + 1) + ": ";
        if (!Check.Message.empty()) {
            Streams.Err << Line << ShownMessage(Check.Message) << "\n";
            AllValid = false;
        } else if (Options.Data) {
            Streams.Out << "GS1: " << Check.HumanReadable << "\n";
        }
    }
    return AllValid ? 0 : ExitFailure;
}

} // namespace

int RunCli(const std::vector<std::string>& Args, TCliStreams& Streams) {
    try {
        const TCliOptions Options = ParseCommandLine(Args);
        switch (Options.Action) {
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
            ListProperties(FindSymbology(Options.Symbology), Streams.Out);
            return 0;
        case caGS1Check:
            return RunGS1Check(Options, Streams);
        default:
            break;
        }
        const std::unique_ptr<TSymbol> Symbol = MakeSymbol(Options);
        if (Options.Action == caEncoded) return PrintEncoded(*Symbol, Streams);
        if (Options.Action == caDump) return PrintDump(*Symbol, Streams);
        if (Options.Action == caBatch) return RunBatchAction(Symbol->Exporter(), Options, Streams);
        return SaveSymbol(*Symbol, Options, Streams);
    } catch (const ESymbolError& e) {
        const bool Usage = e.Kind() == sekSymbology || e.Kind() == sekProperty;
        Streams.Err << "stavora-cli: " << ShownMessage(e.what()) << "\n";
        if (Usage) Streams.Err << "Try 'stavora-cli --help'.\n";
        return Usage ? ExitUsage : ExitFailure;
    } catch (const EExportError& e) {
        const bool Usage = e.Kind() != eekComponent;
        Streams.Err << "stavora-cli: " << ShownMessage(e.what()) << "\n";
        if (Usage) Streams.Err << "Try 'stavora-cli --help'.\n";
        return Usage ? ExitUsage : ExitFailure;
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
