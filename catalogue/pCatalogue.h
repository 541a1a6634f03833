#pragma once
// The symbology catalogue: for every symbology its display name, component class,
// starting text and the property rows the generator shows; the rules that enable and
// disable rows by other rows' values; and the print-parameter rows. Constant data shared
// by the window and the command-line exporter.

#include "catalogue/pPropertyTexts.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace stavora {

// A row shown with another default than its common definition: {"Module", "2"}.
struct TRowDefault {
    String Name;
    String Default;
};

// One symbology of the catalogue: what the chooser lists and the rows the grid shows.
struct TCatalogueEntry {
    String Name;           // display name
    std::string ClassType; // component class, created through the class registry
    String BarcodeText;    // initial barcode text
    // The rows in grid order, by property name; each item may hold several names separated
    // by spaces. A name is a common row (CommonRow) or one of OwnRows. Views of constant
    // text: the table is built at start-up, and long row lists shared by many entries are
    // kept once.
    std::vector<std::u16string_view> Rows;
    std::vector<TPropertyDefine> OwnRows; // rows only this symbology shows
    std::vector<TRowDefault> Defaults;    // common rows with a default of its own
    // Other names people know it by: the peers' names (Zint's "BARCODE_CODE128", bwip-js's
    // "code128") and common ones ("GS1-128"), matched as FoldedName matches.
    std::vector<std::string> Aliases;
};

// Every entry, in chooser order.
const std::vector<TCatalogueEntry>& Catalogue();
// The entries whose class is registered, in catalogue order.
std::vector<const TCatalogueEntry*> AvailableComponents();
// An entry by display name, ignoring case; nullptr when none.
const TCatalogueEntry* FindCatalogueRow(const String& DisplayName);
// A name with case and punctuation dropped, letters and digits kept: "EAN-13" and
// "ean13" fold to the same text.
std::string FoldedName(const std::string& Name);
// An entry by its display name or an alias, compared folded; a display name wins over an
// alias. nullptr when none.
const TCatalogueEntry* FindCatalogueEntryByAnyName(const std::string& Name);

// A row every symbology may show ("Module", "TextFont", "BarColors", ...) by its property
// name; nullptr for any other name.
const TPropertyDefine* CommonRow(const String& Name);
// The names of Entry's rows, in grid order.
std::vector<String> RowNames(const TCatalogueEntry& Entry);
// All of an entry's grid definitions, in grid order, with its own defaults.
std::vector<TPropertyDefine> CatalogueProperties(const TCatalogueEntry& Entry);

// The row of the symbologies that take a GS1 composite 2D part ("Composite": element strings
// in brackets, none when empty). It is the composite host's property, not the linear class's:
// whoever applies the rows skips it and, when it holds text, puts the component in the host
// (TExportSymbol::Apply, the window).
bool IsCompositeRow(const String& Name);

// ---- Dependency rules ----
enum TOperatorFlag : uint8_t { ofNone, ofAnd, ofOr };

struct TDependencyRule {
    String Barcode;    // comma list of class names, or "*"
    String Name;       // the controlling row
    String Values;     // comma list of enabling values, or "*"
    String Properties; // comma list of dependent rows
    TOperatorFlag OpFlag = ofNone;
};

const std::vector<TDependencyRule>& DependencyRules();

// What the rules need of the grid that shows the rows.
class TDependencyHost {
public:
    virtual ~TDependencyHost() = default;
    // False when no row has that name.
    virtual bool GetRow(const String& Name, String& Value, bool& Enabled) = 0;
    // Ignored for a name without a row.
    virtual void SetPropertyEnabled(const String& Name, bool Enabled) = 0;
};

// Runs every rule, in order, for a component of the class ClassName.
void ApplyDependencies(const std::string& ClassName, TDependencyHost& Host);

// ---- Print parameters ----
struct TPrintParametersItem {
    String Name;
    TPropertyType PropType = ptDouble;
    double DefaultFloat = 0, MinFloat = 0, MaxFloat = 0;
    int32_t Decimal = 0;
    int32_t DefaultValue = 0, MinValue = 0, MaxValue = 0;
};

constexpr int32_t PrintParameterCount = 6;
const std::array<TPrintParametersItem, PrintParameterCount>& PrintParameters();
TPropertyDefine MakePrintParameter(int32_t Index);

} // namespace stavora
