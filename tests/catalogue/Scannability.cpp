// Scannability warnings: none at the catalogue's defaults; a warning wherever a ratio, a
// bar height or a printed module gives a symbol a reader (ZXing) cannot take or the
// symbology's standard does not allow.
#include "catalogue/pScannability.h"

#include "barcode/component/pBarcode1D.h"

#include "catalogue/pCatalogue.h"
#include "catalogue/pPropertyTexts.h"
#include "export/pQuietZones.h"
#include "export/pSymbol.h"
#include "tests/support/ZXingReader.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <set>

namespace stavora {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

std::string RatioText(double Ratio) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", Ratio);
    return text;
}

// The symbology's default symbol, with other rows where Sets says, read back by ZXing; a
// quiet zone wide enough for every symbology keeps the reader from stopping at the edge.
test::DecodedSymbol Read(const std::string& Name,
                         const std::vector<std::pair<std::string, std::string>>& Sets) {
    TSymbol symbol(Name);
    symbol.SetQuietZones({qzModules, 20});
    for (const auto& [Row, Value] : Sets)
        symbol.Set(Row, Value);
    return test::ReadBarcode(symbol.Image());
}

TEST(ScannabilityRules, NameCatalogueSymbologiesThatHaveARatio) {
    std::set<std::string> seen;
    for (const TScannabilityRule& rule : ScannabilityRules()) {
        SCOPED_TRACE(rule.ClassName);
        EXPECT_TRUE(seen.insert(rule.ClassName).second) << "two rules for one class";
        const auto rows = AvailableComponents();
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const TCatalogueEntry* r) {
            return r->ClassType == rule.ClassName;
        });
        ASSERT_NE(row, rows.end()) << "no catalogue symbology has this class";
        EXPECT_TRUE(TSymbol(StringToUtf8((*row)->Name)).HasProperty("Ratio"));
        EXPECT_GE(rule.MinRatio, 1.0);
        EXPECT_LE(rule.MinRatio, rule.MaxRatio);
        EXPECT_GE(rule.MinHeightShare, 0.0);
        EXPECT_STRNE(rule.Standard, "");
        EXPECT_EQ(FindScannabilityRule(rule.ClassName), &rule);
    }
    EXPECT_EQ(FindScannabilityRule("TBarcode1D_KIX4S"), nullptr);
}

// Every symbology at its defaults is a symbol its standard allows, drawn or printed.
TEST(ScannabilityWarnings, NoneAtTheCatalogueDefaults) {
    for (const std::string& name : TSymbol::Symbologies()) {
        SCOPED_TRACE(name);
        TSymbol symbol(name);
        ASSERT_FALSE(symbol.Check().has_value());
        EXPECT_THAT(symbol.Warnings(), IsEmpty());
        EXPECT_THAT(symbol.Warnings(TPrintParameters{}), IsEmpty());
    }
}

// Over every symbology with a Ratio row that ZXing reads at its defaults: at Ratio 1.0, at
// the smallest and largest ratio its rule allows and at values around them, with modules
// of one and three pixels, a symbol ZXing cannot read has a warning, and one the standard
// allows has none.
TEST(ScannabilityWarnings, EveryRatioAReaderRefusesIsWarnedOf) {
    int32_t readSymbologies = 0;
    for (const std::string& name : TSymbol::Symbologies()) {
        if (!TSymbol(name).HasProperty("Ratio")) continue;
        SCOPED_TRACE(name);
        const test::DecodedSymbol byDefault = Read(name, {});
        if (!byDefault.Valid) continue; // not a symbology ZXing reads
        ++readSymbologies;
        const TScannabilityRule* rule = FindScannabilityRule(TSymbol(name).Component().ClassName());
        ASSERT_NE(rule, nullptr) << "a symbology ZXing reads has no rule";
        std::set<double> ratios = {1.0, 1.5, rule->MinRatio, rule->MaxRatio, 2.5, 3.5, 5.0, 10.0};
        for (const char* module : {"1", "3"}) {
            for (const double ratio : ratios) {
                SCOPED_TRACE("Module " + std::string(module) + ", Ratio " + RatioText(ratio));
                TSymbol symbol(name);
                symbol.Set("Module", module).Set("Ratio", RatioText(ratio));
                const std::vector<std::string> warnings = symbol.Warnings();
                const bool allowed = ratio >= rule->MinRatio && ratio <= rule->MaxRatio;
                // Wider modules may also make the default bars too low for the symbol's length.
                const auto ofRatio = testing::StartsWith("Ratio " + RatioText(ratio) + " ");
                if (allowed) {
                    EXPECT_THAT(warnings, testing::Not(testing::Contains(ofRatio)));
                } else {
                    EXPECT_THAT(warnings,
                                testing::Contains(testing::AllOf(ofRatio, HasSubstr(rule->Standard))));
                }
                const test::DecodedSymbol decoded =
                    Read(name, {{"Module", module}, {"Ratio", RatioText(ratio)}});
                const bool readable =
                    decoded.Valid && decoded.Format == byDefault.Format && decoded.Text == byDefault.Text;
                if (!readable) {
                    EXPECT_FALSE(warnings.empty()) << "ZXing cannot read it, and nothing says so";
                }
                if (allowed) {
                    EXPECT_TRUE(readable) << "an allowed ratio ZXing cannot read";
                }
            }
        }
    }
    EXPECT_GE(readSymbologies, 20);
}

// A bar height under the standard's share of the symbol's length, drawn or printed, and a
// printed module below one dot of the file's 300 dpi.
TEST(ScannabilityWarnings, LowBarsAndModulesBelowADot) {
    TSymbol code39("Code39");
    code39.SetBarcode("CODE39").Set("Height", "90");
    EXPECT_THAT(code39.Warnings(), IsEmpty());
    code39.Set("Height", "10");
    EXPECT_THAT(code39.Warnings(), testing::ElementsAre(HasSubstr("Height 10 is lower than the 15%")));
    EXPECT_THAT(code39.Warnings().front(), HasSubstr("ISO/IEC 16388"));

    TPrintParameters page;
    page.Width = 0; // the module decides the width
    page.Module = 0.5;
    page.Height = 30;
    EXPECT_THAT(code39.Warnings(page), IsEmpty());
    page.Height = 5; // the symbol is about 60 mm long
    EXPECT_THAT(code39.Warnings(page), testing::ElementsAre(HasSubstr("The printed height 5 mm is lower")));
    page.Height = 30;
    page.Module = 0.05;
    EXPECT_THAT(code39.Warnings(page), testing::Contains(HasSubstr("smaller than one printer dot")));
    // A width in millimetres sets the module: 1 mm over the whole symbol is far below a dot.
    page.Module = 0.2;
    page.Width = 1;
    EXPECT_THAT(code39.Warnings(page), testing::Contains(HasSubstr("smaller than one printer dot")));

    // A symbology without such a standard has no height or ratio rule, but a dot is a dot.
    TSymbol kix("KIX4S");
    kix.Set("Height", "1");
    EXPECT_THAT(kix.Warnings(), IsEmpty());
    page.Width = 0;
    page.Module = 0.01;
    EXPECT_THAT(kix.Warnings(page), testing::ElementsAre(HasSubstr("smaller than one printer dot")));
}

// An invalid barcode has its message, not warnings.
TEST(ScannabilityWarnings, NoneForAnInvalidBarcode) {
    TSymbol symbol("Code39");
    symbol.SetBarcode("abc").Set("Ratio", "1.0");
    ASSERT_TRUE(symbol.Check().has_value());
    EXPECT_THAT(symbol.Warnings(), IsEmpty());
}

} // namespace
} // namespace stavora
