// The README's tables against the data they describe: every symbology listed once, with the
// peer names the catalogue takes as aliases; the peer symbols it says a property makes are the
// reference program's; every scannability rule with its figures.
#include "catalogue/pCatalogue.h"
#include "catalogue/pScannability.h"
#include "export/pSymbol.h"
#include "tests/support/ZintDump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace stavora;

namespace {

// The cells of each row of the README table whose heading line starts with Heading, by
// first cell.
std::map<std::string, std::vector<std::string>> ReadmeTable(const std::string& Heading) {
    std::ifstream In(STAVORA_README);
    std::map<std::string, std::vector<std::string>> Rows;
    std::string Line;
    bool InTable = false;
    while (std::getline(In, Line)) {
        if (Line.rfind(Heading, 0) == 0) {
            InTable = true;
            continue;
        }
        if (!InTable || Line.rfind("|---", 0) == 0) continue;
        if (Line.empty() || Line[0] != '|') break;
        std::vector<std::string> Cells;
        std::stringstream Row(Line.substr(1));
        for (std::string Cell; std::getline(Row, Cell, '|');)
            Cells.push_back(Cell.substr(Cell.find_first_not_of(' '),
                                        Cell.find_last_not_of(' ') - Cell.find_first_not_of(' ') + 1));
        EXPECT_TRUE(Rows.emplace(Cells.at(0), Cells).second) << Cells.at(0) << " listed twice";
    }
    return Rows;
}

// The rows of the README table of peer symbols made through a property: the Zint cell and the
// Stavora cell of each.
std::vector<std::pair<std::string, std::string>> PropertyTable() {
    std::ifstream In(STAVORA_README);
    std::vector<std::pair<std::string, std::string>> Rows;
    std::string Line;
    bool InTable = false;
    while (std::getline(In, Line)) {
        if (Line.rfind("| Zint | bwip-js | in Stavora", 0) == 0) {
            InTable = true;
            continue;
        }
        if (!InTable || Line.rfind("|---", 0) == 0) continue;
        if (Line.empty() || Line[0] != '|') break;
        std::vector<std::string> Cells;
        std::stringstream Row(Line.substr(1));
        for (std::string Cell; std::getline(Row, Cell, '|');)
            Cells.push_back(Cell);
        if (Cells.size() >= 3) Rows.emplace_back(Cells[0], Cells[2]);
    }
    return Rows;
}

std::vector<std::string> PaddedDump(stavora::TSymbol& Symbol) {
    return stavora::test::PadToNibbles(Symbol.Dump());
}

} // namespace

TEST(ReadmeTable, PropertiesItNamesMakeThePeersSymbols) {
    // A text for each peer symbol the README makes through rows.
    const std::map<std::string, std::pair<int, std::string>> Samples = {
        {"BARCODE_TELEPEN_NUM", {87, "123456789"}},
        {"BARCODE_CODE128B", {60, "AB12cd 1234"}},
    };
    const std::regex Setting("--set ([A-Za-z]+)=([A-Za-z0-9]+)");
    int Checked = 0;
    for (const auto& [Zint, Stavora] : PropertyTable()) {
        std::smatch Name;
        if (!std::regex_search(Zint, Name, std::regex("BARCODE_[A-Z0-9_]+"))) continue;
        const auto Sample = Samples.find(Name.str());
        if (Sample == Samples.end()) continue;
        SCOPED_TRACE(Name.str());
        const std::string Symbology = Stavora.substr(1, Stavora.find(',') - 1);
        stavora::TSymbol Symbol(Symbology);
        for (std::sregex_iterator It(Stavora.begin(), Stavora.end(), Setting), End; It != End; ++It)
            Symbol.Set((*It)[1].str(), (*It)[2].str());
        Symbol.SetBarcode(Sample->second.second);
        const stavora::test::ZintResult Reference =
            stavora::test::ZintDump(Sample->second.first, Sample->second.second);
        ASSERT_TRUE(Reference.Ran) << Reference.Error;
        EXPECT_EQ(PaddedDump(Symbol), Reference.Rows);
        ++Checked;
    }
    EXPECT_EQ(Checked, int(Samples.size())) << "a row of the table is gone";

    // The Australia Post kinds: their format control code before Zint's eight digits.
    const std::tuple<int, const char*> Kinds[] = {{66, "45"}, {67, "87"}, {68, "92"}};
    for (const auto& [Zint, Code] : Kinds) {
        stavora::TSymbol Symbol("AP4SC");
        Symbol.SetBarcode(std::string(Code) + "12345678");
        const stavora::test::ZintResult Reference = stavora::test::ZintDump(Zint, "12345678");
        ASSERT_TRUE(Reference.Ran) << Reference.Error;
        EXPECT_EQ(PaddedDump(Symbol), Reference.Rows) << Code;
    }
}

TEST(ReadmeTable, ListsEverySymbologyWithTheNamesTheCatalogueTakes) {
    const auto Table = ReadmeTable("| Stavora (`-s`)");
    ASSERT_EQ(Table.size(), Catalogue().size());
    for (const TCatalogueEntry& Entry : Catalogue()) {
        const std::string Name = StringToUtf8(Entry.Name);
        const auto Row = Table.find(Name);
        ASSERT_NE(Row, Table.end()) << Name << " is missing from the README";
        ASSERT_EQ(Row->second.size(), 4u) << Name;
        // Each peer name shown is one the catalogue finds this symbology by.
        for (size_t Column : {2u, 3u}) {
            std::string Peer = Row->second[Column];
            if (Peer == "—") continue;
            Peer = Peer.substr(1, Peer.size() - 2); // without the backquotes
            const TCatalogueEntry* Found = FindCatalogueEntryByAnyName(Peer);
            ASSERT_NE(Found, nullptr) << Peer;
            EXPECT_EQ(Found->Name, Entry.Name) << Peer;
        }
    }
}

TEST(ReadmeTable, ListsEveryScannabilityRuleWithItsFigures) {
    const auto Table = ReadmeTable("| Stavora | wide:narrow");
    ASSERT_EQ(Table.size(), ScannabilityRules().size());
    for (const TScannabilityRule& Rule : ScannabilityRules()) {
        const TCatalogueEntry* Entry = nullptr;
        for (const TCatalogueEntry& e : Catalogue())
            if (e.ClassType == Rule.ClassName) Entry = &e;
        ASSERT_NE(Entry, nullptr) << Rule.ClassName;
        const std::string Name = StringToUtf8(Entry->Name);
        const auto Row = Table.find(Name);
        ASSERT_NE(Row, Table.end()) << Name << " is missing from the README";
        ASSERT_EQ(Row->second.size(), 4u) << Name;
        char Min[16], Max[16];
        std::snprintf(Min, sizeof Min, "%.1f", Rule.MinRatio);
        std::snprintf(Max, sizeof Max, "%.1f", Rule.MaxRatio);
        const std::string Ratio = Rule.MinRatio == Rule.MaxRatio ? std::string(Min) + " (whole modules)"
                                                                 : std::string(Min) + " to " + Max;
        EXPECT_EQ(Row->second[1], Ratio) << Name;
        const std::string Height =
            Rule.MinHeightShare > 0 ? std::to_string(int(Rule.MinHeightShare * 100 + 0.5)) + "% of its length"
                                    : "—";
        EXPECT_EQ(Row->second[2], Height) << Name;
        EXPECT_EQ(Row->second[3], Rule.Standard) << Name;
    }
}
