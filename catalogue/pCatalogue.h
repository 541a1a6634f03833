#pragma once
// The symbology catalogue: for every symbology its display name, component class,
// starting text and the property rows the generator shows; the rules that enable and
// disable rows by other rows' values; and the print-parameter rows. Constant data shared
// by the window and the command-line exporter.

#include "catalogue/pPropertyTexts.h"

#include <array>
#include <string>
#include <vector>

namespace stavora {

// One catalogue row.
struct TBarcodeComponent {
    String Name;             // display name
    std::string ClassType;   // component class, created through the class registry
    String BarcodeText;      // initial barcode text
    String PropertiesIndex;  // row letters: A-V common, a-n extra, 0-4 own entries
    std::array<TPropertyDefine, 5> PropertiesCustom;
};

// Every row, in chooser order.
const std::vector<TBarcodeComponent>& Catalogue();
// The rows whose class is registered, in catalogue order.
std::vector<const TBarcodeComponent*> AvailableComponents();
// A row by display name, ignoring case; nullptr when none.
const TBarcodeComponent* FindCatalogueRow(const String& DisplayName);

// The common (A-V) and extra (a-n) rows by letter; nullptr for another character.
const TPropertyDefine* CommonProperty(char16_t Letter);
// The grid definition for the character at the 1-based Position of Row.PropertiesIndex.
TPropertyDefine MakeCatalogueProperty(const TBarcodeComponent& Row, int32_t Position);
// All of a row's definitions in grid order.
std::vector<TPropertyDefine> CatalogueProperties(const TBarcodeComponent& Row);

// ---- Dependency rules ----
enum TOperatorFlag : uint8_t { ofNone, ofAnd, ofOr };

struct TProperty_Dep {
    String Barcode;    // comma list of class names, or "*"
    String Name;       // the controlling row
    String Values;     // comma list of enabling values, or "*"
    String Properties; // comma list of dependent rows
    TOperatorFlag OpFlag = ofNone;
};

const std::vector<TProperty_Dep>& DependencyRules();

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
