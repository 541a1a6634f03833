// The README's tables against the data they describe: every symbology listed once, with the
// peer names the catalogue takes as aliases; every scannability rule with its figures.
#include "catalogue/pCatalogue.h"
#include "catalogue/pScannability.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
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

} // namespace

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
