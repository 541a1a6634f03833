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
    char Text[16];
    std::snprintf(Text, sizeof Text, "%.1f", Ratio);
    return Text;
}

// The symbology's default symbol, with other rows where Sets says, read back by ZXing; a
// quiet zone wide enough for every symbology keeps the reader from stopping at the edge.
test::DecodedSymbol Read(const std::string& Name,
                         const std::vector<std::pair<std::string, std::string>>& Sets) {
    TSymbol Symbol(Name);
    Symbol.SetQuietZones({qzModules, 20});
    for (const auto& [Row, Value] : Sets)
        Symbol.Set(Row, Value);
    return test::ReadBarcode(Symbol.Image());
}

TEST(ScannabilityRules, NameCatalogueSymbologiesThatHaveARatio) {
    std::set<std::string> Seen;
    for (const TScannabilityRule& Rule : ScannabilityRules()) {
        SCOPED_TRACE(Rule.ClassName);
        EXPECT_TRUE(Seen.insert(Rule.ClassName).second) << "two rules for one class";
        const auto Rows = AvailableComponents();
        const auto Row = std::find_if(Rows.begin(), Rows.end(), [&](const TCatalogueEntry* r) {
            return r->ClassType == Rule.ClassName;
        });
        ASSERT_NE(Row, Rows.end()) << "no catalogue symbology has this class";
        EXPECT_TRUE(TSymbol(StringToUtf8((*Row)->Name)).HasProperty("Ratio"));
        EXPECT_GE(Rule.MinRatio, 1.0);
        EXPECT_LE(Rule.MinRatio, Rule.MaxRatio);
        EXPECT_GE(Rule.MinHeightShare, 0.0);
        EXPECT_STRNE(Rule.Standard, "");
        EXPECT_EQ(FindScannabilityRule(Rule.ClassName), &Rule);
    }
    EXPECT_EQ(FindScannabilityRule("TBarcode1D_KIX4S"), nullptr);
}

// Every symbology at its defaults is a symbol its standard allows, drawn or printed.
TEST(ScannabilityWarnings, NoneAtTheCatalogueDefaults) {
    for (const std::string& Name : TSymbol::Symbologies()) {
        SCOPED_TRACE(Name);
        TSymbol Symbol(Name);
        ASSERT_FALSE(Symbol.Check().has_value());
        EXPECT_THAT(Symbol.Warnings(), IsEmpty());
        EXPECT_THAT(Symbol.Warnings(TPrintParameters{}), IsEmpty());
    }
}

// Over every symbology with a Ratio row that ZXing reads at its defaults: at Ratio 1.0, at
// the smallest and largest ratio its rule allows and at values around them, with modules
// of one and three pixels, a symbol ZXing cannot read has a warning, and one the standard
// allows has none.
TEST(ScannabilityWarnings, EveryRatioAReaderRefusesIsWarnedOf) {
    int32_t ReadSymbologies = 0;
    for (const std::string& Name : TSymbol::Symbologies()) {
        if (!TSymbol(Name).HasProperty("Ratio")) continue;
        SCOPED_TRACE(Name);
        const test::DecodedSymbol Default = Read(Name, {});
        if (!Default.Valid) continue; // not a symbology ZXing reads
        ++ReadSymbologies;
        const TScannabilityRule* Rule = FindScannabilityRule(TSymbol(Name).Component().ClassName());
        ASSERT_NE(Rule, nullptr) << "a symbology ZXing reads has no rule";
        std::set<double> Ratios = {1.0, 1.5, Rule->MinRatio, Rule->MaxRatio, 2.5, 3.5, 5.0, 10.0};
        for (const char* Module : {"1", "3"}) {
            for (const double Ratio : Ratios) {
                SCOPED_TRACE("Module " + std::string(Module) + ", Ratio " + RatioText(Ratio));
                TSymbol Symbol(Name);
                Symbol.Set("Module", Module).Set("Ratio", RatioText(Ratio));
                const std::vector<std::string> Warnings = Symbol.Warnings();
                const bool Allowed = Ratio >= Rule->MinRatio && Ratio <= Rule->MaxRatio;
                // Wider modules may also make the default bars too low for the symbol's length.
                const auto OfRatio = testing::StartsWith("Ratio " + RatioText(Ratio) + " ");
                if (Allowed) {
                    EXPECT_THAT(Warnings, testing::Not(testing::Contains(OfRatio)));
                } else {
                    EXPECT_THAT(Warnings,
                                testing::Contains(testing::AllOf(OfRatio, HasSubstr(Rule->Standard))));
                }
                const test::DecodedSymbol Decoded =
                    Read(Name, {{"Module", Module}, {"Ratio", RatioText(Ratio)}});
                const bool Readable =
                    Decoded.Valid && Decoded.Format == Default.Format && Decoded.Text == Default.Text;
                if (!Readable) {
                    EXPECT_FALSE(Warnings.empty()) << "ZXing cannot read it, and nothing says so";
                }
                if (Allowed) {
                    EXPECT_TRUE(Readable) << "an allowed ratio ZXing cannot read";
                }
            }
        }
    }
    EXPECT_GE(ReadSymbologies, 20);
}

// A bar height under the standard's share of the symbol's length, drawn or printed, and a
// printed module below one dot of the file's 300 dpi.
TEST(ScannabilityWarnings, LowBarsAndModulesBelowADot) {
    TSymbol Code39("Code39");
    Code39.SetBarcode("CODE39").Set("Height", "90");
    EXPECT_THAT(Code39.Warnings(), IsEmpty());
    Code39.Set("Height", "10");
    EXPECT_THAT(Code39.Warnings(), testing::ElementsAre(HasSubstr("Height 10 is lower than the 15%")));
    EXPECT_THAT(Code39.Warnings().front(), HasSubstr("ISO/IEC 16388"));

    TPrintParameters Page;
    Page.Width = 0; // the module decides the width
    Page.Module = 0.5;
    Page.Height = 30;
    EXPECT_THAT(Code39.Warnings(Page), IsEmpty());
    Page.Height = 5; // the symbol is about 60 mm long
    EXPECT_THAT(Code39.Warnings(Page), testing::ElementsAre(HasSubstr("The printed height 5 mm is lower")));
    Page.Height = 30;
    Page.Module = 0.05;
    EXPECT_THAT(Code39.Warnings(Page), testing::Contains(HasSubstr("smaller than one printer dot")));
    // A width in millimetres sets the module: 1 mm over the whole symbol is far below a dot.
    Page.Module = 0.2;
    Page.Width = 1;
    EXPECT_THAT(Code39.Warnings(Page), testing::Contains(HasSubstr("smaller than one printer dot")));

    // A symbology without such a standard has no height or ratio rule, but a dot is a dot.
    TSymbol Kix("KIX4S");
    Kix.Set("Height", "1");
    EXPECT_THAT(Kix.Warnings(), IsEmpty());
    Page.Width = 0;
    Page.Module = 0.01;
    EXPECT_THAT(Kix.Warnings(Page), testing::ElementsAre(HasSubstr("smaller than one printer dot")));
}

// An invalid barcode has its message, not warnings.
TEST(ScannabilityWarnings, NoneForAnInvalidBarcode) {
    TSymbol Symbol("Code39");
    Symbol.SetBarcode("abc").Set("Ratio", "1.0");
    ASSERT_TRUE(Symbol.Check().has_value());
    EXPECT_THAT(Symbol.Warnings(), IsEmpty());
}

} // namespace
} // namespace stavora
