#pragma once
// What the symbologies' standards allow of a symbol's geometry, kept as one table, and the
// warnings for a symbol whose property rows, each within its range, still give one they do
// not allow: a wide:narrow ratio outside the standard's range, elements that are no longer
// whole modules, bars lower than the standard asks, a module smaller than one printer dot.
// The symbol is drawn all the same; the window, the exporter and TSymbol say why it may not
// scan.

#include "catalogue/pPrintParameters.h"

#include <string>
#include <vector>

namespace stavora {

class TBarcode1D;

struct TScannabilityRule {
    const char* ClassName; // the component class the rule is for
    // The wide:narrow ratios the standard allows. Symbologies of two widths have a range;
    // those built of whole modules have one value (MinRatio = MaxRatio), the widths the
    // engine's element classes give at that ratio.
    double MinRatio;
    double MaxRatio;
    // The least bar height as a share of the symbol's length (its bars and spaces, quiet
    // zones left out); 0 where the standard sets none.
    double MinHeightShare;
    const char* Standard; // where the figures come from
};

// Every rule, one per symbology that has one, in catalogue order.
const std::vector<TScannabilityRule>& ScannabilityRules();
// The rule for a component class; nullptr when its standard sets none of these figures.
const TScannabilityRule* FindScannabilityRule(const std::string& ClassName);

// The warnings for Component's symbol drawn as a bitmap, one sentence each (UTF-8), empty
// when the standard allows it or when the barcode is not (yet) verified as valid: the
// invalid barcode is the message then. A bitmap's module is whole pixels, never below a dot.
std::vector<std::string> ScannabilityWarnings(TBarcode1D& Component);
// The same for the symbol printed with Print at PrinterDPI (a PDF or EPS file, a page): the
// module then comes from the millimetres of Print.
std::vector<std::string> PrintScannabilityWarnings(TBarcode1D& Component, const TPrintParameters& Print,
                                                   int32_t PrinterDPI);

} // namespace stavora
