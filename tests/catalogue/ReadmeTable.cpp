// The README's table of symbologies against the catalogue: every symbology is listed once,
// with the peer names the catalogue takes as aliases.
#include "catalogue/pCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace stavora;

namespace {

// The cells of each row of the README table that starts with "| Stavora", by first cell.
std::map<std::string, std::vector<std::string>> SymbologyTable() {
    std::ifstream In(STAVORA_README);
    std::map<std::string, std::vector<std::string>> Rows;
    std::string Line;
    bool InTable = false;
    while (std::getline(In, Line)) {
        if (Line.rfind("| Stavora", 0) == 0) {
            InTable = true;
            continue;
        }
        if (!InTable || Line.rfind("|---", 0) == 0) continue;
        if (Line.empty() || Line[0] != '|') break;
        std::vector<std::string> Cells;
        std::stringstream Row(Line.substr(1));
        for (std::string Cell; std::getline(Row, Cell, '|');)
            Cells.push_back(Cell.substr(Cell.find_first_not_of(' '), Cell.find_last_not_of(' ') -
                                                                         Cell.find_first_not_of(' ') + 1));
        EXPECT_TRUE(Rows.emplace(Cells.at(0), Cells).second) << Cells.at(0) << " listed twice";
    }
    return Rows;
}

} // namespace

TEST(ReadmeTable, ListsEverySymbologyWithTheNamesTheCatalogueTakes) {
    const auto Table = SymbologyTable();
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
