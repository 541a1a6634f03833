/*
 * Checks a one-dimensional barcode component's geometry against a table of limits kept per
 * component class and returns each breach as one UTF-8 sentence. Both public entry points first
 * get the element pattern through VerifiedPattern, so nothing is reported for a barcode that is
 * not verified or does not parse. They then fill a TGeometry, in pixels for a bitmap or
 * millimetres for print, and hand it to RuleWarnings, which checks the ratio and the bar height.
 * The print path also checks the module against one printer dot, and it does so even when the
 * class has no rule.
 */
#include "catalogue/pScannability.h"

#include "barcode/component/pBarcode1D.h"

#include <algorithm>
#include <cstdio>

namespace stavora {

namespace {

// Standards of the table, named as the README's table of symbologies names them.
constexpr const char* Codabar = "ANSI/AIM BC3";
constexpr const char* Code11 = "AIM USD-8";
constexpr const char* Code39 = "ISO/IEC 16388";
constexpr const char* Code93 = "ANSI/AIM BC5";
constexpr const char* Code128 = "ISO/IEC 15417";
constexpr const char* Interleaved = "ISO/IEC 16390";
constexpr const char* UpcEan = "ISO/IEC 15420";
constexpr const char* Channel = "ANSI/AIM BC12";
constexpr const char* TwoOfFive = "2 of 5 industry practice";
constexpr const char* Originator = "its originator's published symbology";

// The general-purpose linear standards ask for bars at least 15% of the symbol's length.
constexpr double FifteenPercent = 0.15;

// Each entry is matched to a class by exact name. Equal MinRatio and MaxRatio (Telepen's 3.0 and
// 3.0, for example) mark a symbology built of whole modules, and RuleWarnings words its ratio
// message for that case. A MinHeightShare of 0 turns off the height check for that class.
const std::vector<TScannabilityRule> Rules = {
    {"TBarcode1D_Codabar", 2.0, 3.0, FifteenPercent, Codabar},
    {"TBarcode1D_Code11", 2.0, 3.0, 0, Code11},
    {"TBarcode1D_Code25Industrial", 2.0, 3.0, 0, TwoOfFive},
    {"TBarcode1D_Code25Invert", 2.0, 3.0, 0, TwoOfFive},
    {"TBarcode1D_IATA", 2.0, 3.0, 0, TwoOfFive},
    {"TBarcode1D_Code25Interleaved", 2.0, 3.0, FifteenPercent, Interleaved},
    {"TBarcode1D_Code25Matrix", 2.0, 3.0, 0, TwoOfFive},
    {"TBarcode1D_Code25Datalogic", 2.0, 3.0, 0, TwoOfFive},
    {"TBarcode1D_Coop25", 2.0, 3.0, 0, TwoOfFive},
    {"TBarcode1D_Leitcode", 2.0, 3.0, FifteenPercent, Interleaved},
    {"TBarcode1D_Identcode", 2.0, 3.0, FifteenPercent, Interleaved},
    {"TBarcode1D_ITF6", 2.0, 3.0, FifteenPercent, Interleaved},
    {"TBarcode1D_ITF14", 2.0, 3.0, FifteenPercent, Interleaved},
    {"TBarcode1D_ITF16", 2.0, 3.0, FifteenPercent, Interleaved},
    {"TBarcode1D_Code39", 2.0, 3.0, FifteenPercent, Code39},
    {"TBarcode1D_UPU", 2.0, 3.0, FifteenPercent, Code39},
    {"TBarcode1D_Code39Ext", 2.0, 3.0, FifteenPercent, Code39},
    {"TBarcode1D_Code32", 2.0, 3.0, FifteenPercent, Code39},
    {"TBarcode1D_PZN", 2.0, 3.0, FifteenPercent, Code39},
    {"TBarcode1D_LOGMARS", 2.0, 3.0, FifteenPercent, Code39},
    {"TBarcode1D_VIN", 2.0, 3.0, FifteenPercent, Code39},
    {"TBarcode1D_HIBC39", 2.0, 3.0, FifteenPercent, Code39},
    {"TBarcode1D_Code93", 2.0, 2.0, FifteenPercent, Code93},
    {"TBarcode1D_Code93Ext", 2.0, 2.0, FifteenPercent, Code93},
    {"TBarcode1D_Plessey", 2.0, 3.0, 0, Originator},
    {"TBarcode1D_MSI", 2.0, 3.0, 0, Originator},
    {"TBarcode1D_Telepen", 3.0, 3.0, 0, Originator},
    {"TBarcode1D_UPCA", 2.0, 2.0, 0, UpcEan},
    {"TBarcode1D_UPCE", 2.0, 2.0, 0, UpcEan},
    {"TBarcode1D_UPCE0", 2.0, 2.0, 0, UpcEan},
    {"TBarcode1D_UPCE1", 2.0, 2.0, 0, UpcEan},
    {"TBarcode1D_EAN2", 2.0, 2.0, 0, UpcEan},
    {"TBarcode1D_EAN5", 2.0, 2.0, 0, UpcEan},
    {"TBarcode1D_EAN8", 2.0, 2.0, 0, UpcEan},
    {"TBarcode1D_EAN13", 2.0, 2.0, 0, UpcEan},
    {"TBarcode1D_ISBN", 2.0, 2.0, 0, UpcEan},
    {"TBarcode1D_ISSN", 2.0, 2.0, 0, UpcEan},
    {"TBarcode1D_ISMN", 2.0, 2.0, 0, UpcEan},
    {"TBarcode1D_Code128", 2.0, 2.0, FifteenPercent, Code128},
    {"TBarcode1D_EAN128", 2.0, 2.0, FifteenPercent, Code128},
    {"TBarcode1D_HIBC128", 2.0, 2.0, FifteenPercent, Code128},
    {"TBarcode1D_DPD", 2.0, 2.0, FifteenPercent, Code128},
    {"TBarcode1D_EAN14", 2.0, 2.0, FifteenPercent, Code128},
    {"TBarcode1D_SSCC18", 2.0, 2.0, FifteenPercent, Code128},
    {"TBarcode1D_Channel", 2.0, 2.0, 0, Channel},
};

// A number with no more decimals than it needs, at most three; a ratio keeps one, as its
// row shows it ("2.0").
std::string Number(double Value, bool KeepDecimal = false) {
    // "%.3f" rounds to three decimals before the zeros are stripped: 2.5 becomes "2.500", then
    // "2.5"; 0.08467 becomes "0.085".
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", Value);
    std::string result = text;
    // For a finite value the '.' that "%.3f" always writes stops the erase, so 3 gives "3." here
    // and never an empty string.
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') {
        if (KeepDecimal)
            result += '0';
        else
            result.pop_back();
    }
    return result;
}

// With the decimal kept, whole ratios read "2.0" and not "2".
std::string RatioNumber(double Value) {
    return Number(Value, true);
}

// The symbol as a reader sees it: Length and BarHeight in one unit, pixels or millimetres.
struct TGeometry {
    // A ratio of 2 lies inside every range in the table.
    double Ratio = 2;
    double Length = 0;
    double BarHeight = 0;
    std::string HeightName; // the row the bar height comes from, for the message
    std::string Unit;       // of Length and BarHeight in the message: "" for pixels
};

void RuleWarnings(const TScannabilityRule& Rule, const TGeometry& G, std::vector<std::string>& Warnings) {
    // Whole-module classes get a message that names the single allowed ratio, not a range.
    const bool wholeModules = Rule.MinRatio == Rule.MaxRatio;
    // Only absorbs binary fractions: 3.0 typed is 3.0 allowed.
    constexpr double Tolerance = 1e-9;
    // With the tolerance, a ratio that reaches 3.0000000000001 through binary arithmetic still
    // passes a 2.0 to 3.0 range.
    if (G.Ratio < Rule.MinRatio - Tolerance || G.Ratio > Rule.MaxRatio + Tolerance) {
        if (wholeModules)
            Warnings.push_back("Ratio " + RatioNumber(G.Ratio) +
                               " makes elements that are not whole modules: " + Rule.Standard +
                               " builds them of whole modules (Ratio " + RatioNumber(Rule.MinRatio) + ")");
        else
            Warnings.push_back("Ratio " + RatioNumber(G.Ratio) + " is outside the wide:narrow range " +
                               Rule.Standard + " allows (" + RatioNumber(Rule.MinRatio) + " to " +
                               RatioNumber(Rule.MaxRatio) + ")");
    }
    // The check is skipped when the class sets no share or the length is unknown (0). For example,
    // a length of 200 pixels with a share of 0.15 needs 30, so a Height of 25 gives "Height 25 is
    // lower than the 15% of the symbol's length (30) that … asks for".
    if (Rule.MinHeightShare > 0 && G.Length > 0 && G.BarHeight < Rule.MinHeightShare * G.Length - Tolerance)
        Warnings.push_back(G.HeightName + " " + Number(G.BarHeight) + G.Unit + " is lower than the " +
                           Number(Rule.MinHeightShare * 100) + "% of the symbol's length (" +
                           Number(Rule.MinHeightShare * G.Length) + G.Unit + ") that " + Rule.Standard +
                           " asks for");
}

// The element pattern of a verified barcode; false when there is none.
bool VerifiedPattern(TBarcode1D& Component, String& Pattern) {
    // Pattern is written only once parsing succeeds. On every false return it keeps what the
    // caller passed in.
    if (!Component.Verified()) return false;
    String fullEncoded;
    int32_t errorIndex = 0;
    const String parsed = Component.ParseBarcode(Component.BarcodeText(), fullEncoded, errorIndex);
    // A nonzero errorIndex means the text failed to parse, so there is no pattern to measure.
    if (errorIndex != 0) return false;
    // Encoding follows the component's own check-digit setting, so the measured pattern matches
    // the symbol that is drawn.
    Pattern = Component.Encode(parsed, Component.AutoCheckDigit(), fullEncoded);
    return !Pattern.empty();
}

} // namespace

// Returns the same static table that FindScannabilityRule searches. References and pointers into
// it stay valid for the whole program.
const std::vector<TScannabilityRule>& ScannabilityRules() {
    return Rules;
}

// A linear, case-sensitive search that returns the first entry whose ClassName matches.
const TScannabilityRule* FindScannabilityRule(const std::string& ClassName) {
    const auto found = std::find_if(Rules.begin(), Rules.end(), [&](const TScannabilityRule& Rule) {
        return ClassName == Rule.ClassName;
    });
    return found == Rules.end() ? nullptr : &*found;
}

std::vector<std::string> ScannabilityWarnings(TBarcode1D& Component) {
    std::vector<std::string> warnings;
    const TScannabilityRule* rule = FindScannabilityRule(Component.ClassName());
    String pattern;
    // Without a rule there is nothing to compare, so the pattern is not built at all.
    if (!rule || !VerifiedPattern(Component, pattern)) return warnings;
    // A bitmap's module is a whole number of pixels, at least one dot: only the ratio and
    // the height can leave the standard.
    TGeometry G;
    G.Ratio = Component.Ratio();
    // Because the length is measured with the component's module and ratio, it is in the same
    // pixel unit as Height. G.Unit stays empty, so no unit is written after the numbers.
    G.Length = PatternWidth(pattern, Component.Module(), Component.Ratio());
    G.BarHeight = Component.Height();
    G.HeightName = "Height";
    RuleWarnings(*rule, G, warnings);
    return warnings;
}

std::vector<std::string> PrintScannabilityWarnings(TBarcode1D& Component, const TPrintParameters& Print,
                                                   int32_t PrinterDPI) {
    std::vector<std::string> warnings;
    String pattern;
    // The dot check below needs no rule, so only the pattern decides whether to go on.
    if (!VerifiedPattern(Component, pattern)) return warnings;
    // The symbol's length in modules; a width given in millimetres sets the module.
    const double modules = PatternWidth(pattern, 1, Component.Ratio());
    // A width of 40 mm over 100 modules gives a 0.4 mm module. Without a positive width, or with
    // an empty pattern, Print.Module is used as it stands.
    const double moduleMm = Print.Width > 0 && modules > 0 ? Print.Width / modules : Print.Module;
    // At 300 dpi a dot is 25.4 / 300 ≈ 0.085 mm. std::max keeps a zero or negative DPI from
    // dividing by zero, but the message still shows the DPI that was passed.
    const double dotMm = 25.4 / std::max(PrinterDPI, 1);
    if (moduleMm < dotMm)
        warnings.push_back("Module " + Number(moduleMm) + " mm is smaller than one printer dot (" +
                           Number(dotMm) + " mm at " + std::to_string(PrinterDPI) + " dpi)");
    if (const TScannabilityRule* rule = FindScannabilityRule(Component.ClassName())) {
        TGeometry G;
        G.Ratio = Component.Ratio();
        // The length is rebuilt from the module actually used, so a given Print.Width comes back
        // as the length in millimetres.
        G.Length = modules * moduleMm;
        G.BarHeight = Print.Height;
        G.HeightName = "The printed height";
        G.Unit = " mm";
        RuleWarnings(*rule, G, warnings);
    }
    return warnings;
}

} // namespace stavora
