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
    // The README path comes from STAVORA_README. Lines before the heading are ignored, separator
    // lines are skipped, and the first empty line or line without a leading '|' ends the table.
    std::ifstream in(STAVORA_README);
    std::map<std::string, std::vector<std::string>> rows;
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        if (line.rfind(Heading, 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable || line.rfind("|---", 0) == 0) continue;
        if (line.empty() || line[0] != '|') break;
        std::vector<std::string> cells;
        // Dropping the leading '|' makes the first cell the first column; getline yields no empty
        // cell after the closing '|'.
        std::stringstream row(line.substr(1));
        // Each cell is trimmed of blanks on both sides.
        for (std::string cell; std::getline(row, cell, '|');)
            cells.push_back(cell.substr(cell.find_first_not_of(' '),
                                        cell.find_last_not_of(' ') - cell.find_first_not_of(' ') + 1));
        // emplace fails for a first cell already seen, so a symbology listed twice is reported.
        EXPECT_TRUE(rows.emplace(cells.at(0), cells).second) << cells.at(0) << " listed twice";
    }
    return rows;
}

// The rows of the README table of peer symbols made through a property: the Zint cell and the
// Stavora cell of each.
std::vector<std::pair<std::string, std::string>> PropertyTable() {
    // Same scan as ReadmeTable, but the cells are left untrimmed and only the first and third
    // cells are kept; a row with fewer than three cells is skipped.
    std::ifstream in(STAVORA_README);
    std::vector<std::pair<std::string, std::string>> rows;
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        if (line.rfind("| Zint | bwip-js | in Stavora", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable || line.rfind("|---", 0) == 0) continue;
        if (line.empty() || line[0] != '|') break;
        std::vector<std::string> cells;
        std::stringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');)
            cells.push_back(cell);
        if (cells.size() >= 3) rows.emplace_back(cells[0], cells[2]);
    }
    return rows;
}

std::vector<std::string> PaddedDump(stavora::TSymbol& Symbol) {
    return stavora::test::PadToNibbles(Symbol.Dump());
}

} // namespace

TEST(ReadmeTable, PropertiesItNamesMakeThePeersSymbols) {
    // A text for each peer symbol the README makes through rows.
    const std::map<std::string, std::pair<int, std::string>> samples = {
        {"BARCODE_TELEPEN_NUM", {87, "123456789"}},
        {"BARCODE_CODE128B", {60, "AB12cd 1234"}},
    };
    // Picks each name=value setting out of the Stavora cell, to be applied to the symbol in order.
    const std::regex setting("--set ([A-Za-z]+)=([A-Za-z0-9]+)");
    int checked = 0;
    for (const auto& [Zint, Stavora] : PropertyTable()) {
        std::smatch name;
        if (!std::regex_search(Zint, name, std::regex("BARCODE_[A-Z0-9_]+"))) continue;
        const auto sample = samples.find(name.str());
        if (sample == samples.end()) continue;
        SCOPED_TRACE(name.str());
        // The symbology name skips the cell's first character and stops before the first comma.
        const std::string symbology = Stavora.substr(1, Stavora.find(',') - 1);
        stavora::TSymbol symbol(symbology);
        for (std::sregex_iterator it(Stavora.begin(), Stavora.end(), setting), end; it != end; ++it)
            symbol.Set((*it)[1].str(), (*it)[2].str());
        symbol.SetBarcode(sample->second.second);
        const stavora::test::ZintResult reference =
            stavora::test::ZintDump(sample->second.first, sample->second.second);
        ASSERT_TRUE(reference.Ran) << reference.Error;
        EXPECT_EQ(PaddedDump(symbol), reference.Rows);
        ++checked;
    }
    // Each sample must have matched a row, so a row dropped from the table leaves the count short.
    EXPECT_EQ(checked, int(samples.size())) << "a row of the table is gone";

    // The Australia Post kinds: their format control code before Zint's eight digits.
    const std::tuple<int, const char*> kinds[] = {{66, "45"}, {67, "87"}, {68, "92"}};
    for (const auto& [Zint, Code] : kinds) {
        stavora::TSymbol symbol("AP4SC");
        // The two-digit code is put before the same eight digits that Zint is given alone.
        symbol.SetBarcode(std::string(Code) + "12345678");
        const stavora::test::ZintResult reference = stavora::test::ZintDump(Zint, "12345678");
        ASSERT_TRUE(reference.Ran) << reference.Error;
        EXPECT_EQ(PaddedDump(symbol), reference.Rows) << Code;
    }
}

TEST(ReadmeTable, ListsEverySymbologyWithTheNamesTheCatalogueTakes) {
    // The table must have exactly as many rows as the catalogue, so an extra row fails as well as
    // a missing one.
    const auto table = ReadmeTable("| Stavora (`-s`)");
    ASSERT_EQ(table.size(), Catalogue().size());
    for (const TCatalogueEntry& entry : Catalogue()) {
        const std::string name = StringToUtf8(entry.Name);
        const auto row = table.find(name);
        ASSERT_NE(row, table.end()) << name << " is missing from the README";
        ASSERT_EQ(row->second.size(), 4u) << name;
        // Each peer name shown is one the catalogue finds this symbology by.
        for (size_t column : {2u, 3u}) {
            std::string peer = row->second[column];
            // A dash marks no peer name; any other cell is the name in backquotes, and the first
            // and last characters are stripped.
            if (peer == "—") continue;
            peer = peer.substr(1, peer.size() - 2); // without the backquotes
            const TCatalogueEntry* found = FindCatalogueEntryByAnyName(peer);
            ASSERT_NE(found, nullptr) << peer;
            EXPECT_EQ(found->Name, entry.Name) << peer;
        }
    }
}

TEST(ReadmeTable, ListsEveryScannabilityRuleWithItsFigures) {
    const auto table = ReadmeTable("| Stavora | wide:narrow");
    ASSERT_EQ(table.size(), ScannabilityRules().size());
    for (const TScannabilityRule& rule : ScannabilityRules()) {
        const TCatalogueEntry* entry = nullptr;
        // The last catalogue entry with the rule's class is the one kept.
        for (const TCatalogueEntry& e : Catalogue())
            if (e.ClassType == rule.ClassName) entry = &e;
        ASSERT_NE(entry, nullptr) << rule.ClassName;
        const std::string name = StringToUtf8(entry->Name);
        const auto row = table.find(name);
        ASSERT_NE(row, table.end()) << name << " is missing from the README";
        ASSERT_EQ(row->second.size(), 4u) << name;
        char min[16], max[16];
        std::snprintf(min, sizeof min, "%.1f", rule.MinRatio);
        std::snprintf(max, sizeof max, "%.1f", rule.MaxRatio);
        // Ratios are printed with one decimal. Equal bounds such as 3.0 and 3.0 give "3.0 (whole
        // modules)", and 2.0 and 3.0 give "2.0 to 3.0".
        const std::string ratio = rule.MinRatio == rule.MaxRatio ? std::string(min) + " (whole modules)"
                                                                 : std::string(min) + " to " + max;
        EXPECT_EQ(row->second[1], ratio) << name;
        // The share is rounded to a whole percent, so 0.125 gives 12.5 + 0.5 = 13 and the text
        // "13% of its length"; a share of zero or less expects a dash.
        const std::string height =
            rule.MinHeightShare > 0 ? std::to_string(int(rule.MinHeightShare * 100 + 0.5)) + "% of its length"
                                    : "—";
        EXPECT_EQ(row->second[2], height) << name;
        EXPECT_EQ(row->second[3], rule.Standard) << name;
    }
}
