// The catalogue data: rows, overrides, defaults, the dependency rules and the print rows.
#include "catalogue/pCatalogue.h"
#include "platform/Published.h"

#include <gtest/gtest.h>

#include <map>

using namespace stavora;

namespace {

// A grid stand-in: the rows a symbology shows, with values and enabled flags.
class FakeGrid : public TDependencyHost {
public:
    // One row per catalogue property of Row, each holding its default value and enabled, so
    // ApplyDependencies sees the grid as it is when a symbology is first chosen.
    explicit FakeGrid(const TCatalogueEntry& Row) {
        for (const TPropertyDefine& d : CatalogueProperties(Row))
            Rows[d.Name] = {d.DefaultValue, true};
    }
    // Returns false for a name the symbology does not show, which is how the host reports an
    // absent row.
    bool GetRow(const String& Name, String& Value, bool& Enabled) override {
        auto it = Rows.find(Name);
        if (it == Rows.end()) return false;
        Value = it->second.Value;
        Enabled = it->second.Enabled;
        return true;
    }
    void SetPropertyEnabled(const String& Name, bool Enabled) override {
        // Names that are not in the grid are ignored, so rules about rows this symbology lacks
        // leave the grid unchanged.
        auto it = Rows.find(Name);
        if (it != Rows.end()) it->second.Enabled = Enabled;
    }
    // at throws std::out_of_range for an unknown name, so a test asking about a row the symbology
    // lacks fails instead of reading a made-up value.
    bool Enabled(const String& Name) const { return Rows.at(Name).Enabled; }

    struct Row {
        String Value;
        bool Enabled;
    };
    // Keyed by property name; tests change a row's Value directly here and then apply the rules
    // again.
    std::map<String, Row> Rows;
};

const TCatalogueEntry& RowNamed(const char16_t* Name) {
    // The lookup ignores case: the Codabar test below finds its row as codabar.
    const TCatalogueEntry* row = FindCatalogueRow(Name);
    EXPECT_NE(row, nullptr);
    return *row;
}

// Keeps only the names, in the order given, so a whole property list can be compared in one
// expectation.
std::vector<String> Names(const std::vector<TPropertyDefine>& Rows) {
    std::vector<String> names;
    for (const auto& d : Rows)
        names.push_back(d.Name);
    return names;
}

} // namespace

TEST(Catalogue, EveryRowIsAvailableEveryNameResolvesAndLockedComesLast) {
    // Every row names a registered class, so the chooser shows them all.
    ASSERT_EQ(AvailableComponents().size(), Catalogue().size());
    EXPECT_EQ(Catalogue().front().Name, u"Codabar");
    for (const TCatalogueEntry& row : Catalogue()) {
        const auto rows = CatalogueProperties(row);
        // Same count, then the same name at each index: the property list and the name list agree
        // entry for entry.
        ASSERT_EQ(rows.size(), RowNames(row).size());
        EXPECT_EQ(rows.back().Name, u"Locked");
        const std::vector<String> names = RowNames(row);
        for (size_t i = 0; i < rows.size(); ++i) // every name is a common or an own row
            EXPECT_EQ(rows[i].Name, names[i]) << StringToUtf8(row.Name);
    }
}

TEST(Catalogue, CodabarShowsItsTwentyFourRowsInOrder) {
    const auto rows = CatalogueProperties(RowNamed(u"codabar")); // names match without regard to case
    EXPECT_EQ(Names(rows),
              (std::vector<String>{
                  u"Barcode",      u"Module",        u"Ratio",        u"Height",         u"LeftMargin",
                  u"TopMargin",    u"Stretch",       u"BarcodeWidth", u"BarcodeHeight",  u"StretchTextHeight",
                  u"BarColor",     u"SpaceColor",    u"Orientation",  u"AutoCheckDigit", u"DisplayText",
                  u"TextFont",     u"TextAlignment", u"TextPosition", u"TextCSpacing",   u"TextHSpacing",
                  u"TextVSpacing", u"StartCode",     u"StopCode",     u"Locked"}));
    EXPECT_EQ(rows[0].DefaultValue, u"1234567890");
    EXPECT_EQ(rows[1].Increment, 1);
    // Indices follow the list above: 0 is Barcode, 1 is Module and 21 is StartCode, whose value
    // list is ABCD.
    EXPECT_EQ(rows[21].ValueList, u"ABCD");
    EXPECT_TRUE(rows[0].AllowDefault);
    EXPECT_EQ(rows[0].ValueFGColor, 0xFF0000);
}

TEST(Catalogue, OverridesKeepTheirPositionAndDefault) {
    struct Case {
        const char16_t* Symbology;
        const char16_t* Property;
        const char16_t* DefaultValue;
    };
    const Case cases[] = {
        {u"Telepen", u"Ratio", u"3.0"},
        {u"EAN-13", u"DisplayText", u"dtFullEncoded"},
        {u"EAN-13", u"TextAlignment", u"taCustom"},
        {u"EAN-13", u"ShowQuietZoneMark", u"True"},
        {u"Clocked-35", u"BarColor", u"$00A5FF"},
        {u"Patch Code", u"Orientation", u"boTopBottom"},
        {u"OneCode", u"Tracking", u"20704987654321654321"},
        {u"OneCode", u"Routing", u"123456789"},
        {u"PostNet", u"Module", u"2"},
        {u"PostNet", u"Height", u"16"},
    };
    // found fails a case whose property is missing from that symbology's list altogether, and each
    // match must carry the overriding default.
    for (const Case& c : cases) {
        bool found = false;
        for (const TPropertyDefine& d : CatalogueProperties(RowNamed(c.Symbology)))
            if (d.Name == c.Property) {
                found = true;
                EXPECT_EQ(d.DefaultValue, c.DefaultValue) << StringToUtf8(c.Property);
            }
        EXPECT_TRUE(found) << StringToUtf8(c.Symbology) << " " << StringToUtf8(c.Property);
    }
    // Telepen's ratio sits where letter C would.
    EXPECT_EQ(CatalogueProperties(RowNamed(u"Telepen"))[2].Name, u"Ratio");
    // These three symbologies have no Barcode row at all.
    for (const char16_t* noText : {u"OneCode", u"FIM", u"Patch Code"})
        for (const TPropertyDefine& d : CatalogueProperties(RowNamed(noText)))
            EXPECT_NE(d.Name, u"Barcode");
}

TEST(Catalogue, PeersNamesFindTheirSymbology) {
    // Several spellings of one symbology find the same row. An empty name, a lone dash, a near
    // miss and a name for a symbology the catalogue lacks find nothing.
    const std::vector<std::pair<std::string, std::u16string>> cases = {
        {"EAN-13", u"EAN-13"},
        {"ean13", u"EAN-13"},
        {"BARCODE_EANX", u"EAN-13"},
        {"barcode-eanx", u"EAN-13"},
        {"code128", u"Code-128"},
        {"BARCODE_CODE128", u"Code-128"},
        {"GS1-128", u"EAN-128"},
        {"gs1_128", u"EAN-128"},
        {"Channel Code", u"Channel Code"},
        {"channelcode", u"Channel Code"},
        {"interleaved2of5", u"Code25Interleaved"},
        {"BARCODE_USPS_IMAIL", u"OneCode"},
        {"royalmail", u"RM4SCC"},
        // Zint's Code 93 takes full ASCII, but the display name Code93 comes first.
        {"BARCODE_CODE93", u"Code93"},
    };
    for (const auto& [name, expected] : cases) {
        const TCatalogueEntry* entry = FindCatalogueEntryByAnyName(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->Name, expected) << name;
    }
    for (const char* unknown : {"", "-", "code12", "BARCODE_QRCODE"})
        EXPECT_EQ(FindCatalogueEntryByAnyName(unknown), nullptr) << unknown;
}

TEST(Catalogue, NoAliasNamesTwoSymbologies) {
    std::map<std::string, String> owner;
    for (const TCatalogueEntry& row : Catalogue()) {
        // Each display name is folded with FoldedName and must be a new key. An alias may repeat a
        // key only if that key already belongs to its own row, so a folded lookup can never reach
        // two symbologies.
        EXPECT_TRUE(owner.emplace(FoldedName(StringToUtf8(row.Name)), row.Name).second)
            << StringToUtf8(row.Name);
        for (const std::string& alias : row.Aliases)
            EXPECT_TRUE(owner.emplace(FoldedName(alias), row.Name).second ||
                        owner[FoldedName(alias)] == row.Name)
                << alias;
    }
}

TEST(Dependencies, StretchControlsItsThreeRows) {
    FakeGrid grid(RowNamed(u"Codabar"));
    // The class name string selects which rules apply. Stretch starts off, so its three rows are
    // disabled; once it is set to True and the rules run again, all three are enabled.
    ApplyDependencies("TBarcode1D_Codabar", grid);
    for (const char16_t* name : {u"BarcodeWidth", u"BarcodeHeight", u"StretchTextHeight"})
        EXPECT_FALSE(grid.Enabled(name));
    grid.Rows[u"Stretch"].Value = u"True";
    ApplyDependencies("TBarcode1D_Codabar", grid);
    for (const char16_t* name : {u"BarcodeWidth", u"BarcodeHeight", u"StretchTextHeight"})
        EXPECT_TRUE(grid.Enabled(name));
}

TEST(Dependencies, Ean13Defaults) {
    FakeGrid grid(RowNamed(u"EAN-13"));
    // The EAN-13 rules with every row at its default: character spacing and text position are off,
    // while the quiet-zone rows stay on.
    ApplyDependencies("TBarcode1D_EAN13", grid);
    EXPECT_FALSE(grid.Enabled(u"TextCSpacing"));
    EXPECT_TRUE(grid.Enabled(u"TextHSpacing"));
    EXPECT_FALSE(grid.Enabled(u"TextPosition"));
    EXPECT_TRUE(grid.Enabled(u"ShowQuietZoneMark"));
    EXPECT_TRUE(grid.Enabled(u"LeftQuietZoneSpacing"));
    EXPECT_TRUE(grid.Enabled(u"RightQuietZoneSpacing"));
}

TEST(Dependencies, ADisabledRowDisablesWhatHangsOnIt) {
    FakeGrid grid(RowNamed(u"EAN-13"));
    // With DisplayText at dtNone, the text rows go off, and so do the quiet-zone rows that depend
    // on them.
    grid.Rows[u"DisplayText"].Value = u"dtNone";
    ApplyDependencies("TBarcode1D_EAN13", grid);
    for (const char16_t* name : {u"TextFont", u"TextAlignment", u"TextPosition", u"TextCSpacing",
                                 u"TextHSpacing", u"ShowQuietZoneMark", u"RightQuietZoneSpacing"})
        EXPECT_FALSE(grid.Enabled(name)) << StringToUtf8(name);
}

TEST(Dependencies, MsiCheckMethodAndPlesseyDirection) {
    FakeGrid msi(RowNamed(u"MSI"));
    ApplyDependencies("TBarcode1D_MSI", msi);
    EXPECT_TRUE(msi.Enabled(u"CheckMethod"));
    EXPECT_FALSE(msi.Enabled(u"Mod11Weighting"));
    // Mod11Weighting is enabled only with the cmMod1110 check method. Turning AutoCheckDigit off
    // then disables CheckMethod and, through it, Mod11Weighting, even though CheckMethod still
    // holds cmMod1110.
    msi.Rows[u"CheckMethod"].Value = u"cmMod1110";
    ApplyDependencies("TBarcode1D_MSI", msi);
    EXPECT_TRUE(msi.Enabled(u"Mod11Weighting"));
    msi.Rows[u"AutoCheckDigit"].Value = u"False";
    ApplyDependencies("TBarcode1D_MSI", msi);
    EXPECT_FALSE(msi.Enabled(u"CheckMethod"));
    EXPECT_FALSE(msi.Enabled(u"Mod11Weighting"));

    FakeGrid plessey(RowNamed(u"Plessey"));
    ApplyDependencies("TBarcode1D_Plessey", plessey);
    EXPECT_TRUE(plessey.Enabled(u"UKMode"));
    // Plessey's UKMode stays enabled only while Bidirectional is on.
    plessey.Rows[u"Bidirectional"].Value = u"False";
    ApplyDependencies("TBarcode1D_Plessey", plessey);
    EXPECT_FALSE(plessey.Enabled(u"UKMode"));
}

TEST(PrintParameters, SixRowsWithLocaleFormattedDefaults) {
    // The decimal separator is process-wide. It is set before the rows are made, because their
    // default texts are formatted then, and it is put back to a point at the end so later tests
    // see the usual separator.
    SetDecimalSeparator(u',');
    std::vector<String> defaults;
    for (int32_t i = 0; i < PrintParameterCount; ++i)
        defaults.push_back(MakePrintParameter(i).DefaultValue);
    EXPECT_EQ(defaults, (std::vector<String>{u"20,00", u"20,00", u"0,20", u"40,00", u"30,00", u"0"}));
    // Index 5 is the angle row, limited to whole steps between -360 and 360; its default is 0.
    const TPropertyDefine angle = MakePrintParameter(5);
    EXPECT_EQ(angle.Name, u"Angle (degree)");
    EXPECT_EQ(angle.MinValue, -360);
    EXPECT_EQ(angle.MaxValue, 360);
    EXPECT_EQ(angle.Increment, 1);
    EXPECT_FALSE(MakePrintParameter(0).AllowDefault);
    SetDecimalSeparator(u'.');
}
