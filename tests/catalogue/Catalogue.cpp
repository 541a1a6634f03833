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
    explicit FakeGrid(const TBarcodeComponent& row) {
        for (const TPropertyDefine& d : CatalogueProperties(row))
            rows[d.Name] = {d.DefaultValue, true};
    }
    bool GetRow(const String& name, String& value, bool& enabled) override {
        auto it = rows.find(name);
        if (it == rows.end()) return false;
        value = it->second.value;
        enabled = it->second.enabled;
        return true;
    }
    void SetPropertyEnabled(const String& name, bool enabled) override {
        auto it = rows.find(name);
        if (it != rows.end()) it->second.enabled = enabled;
    }
    bool Enabled(const String& name) const { return rows.at(name).enabled; }

    struct Row {
        String value;
        bool enabled;
    };
    std::map<String, Row> rows;
};

const TBarcodeComponent& RowNamed(const char16_t* name) {
    const TBarcodeComponent* row = FindCatalogueRow(name);
    EXPECT_NE(row, nullptr);
    return *row;
}

std::vector<String> Names(const std::vector<TPropertyDefine>& rows) {
    std::vector<String> names;
    for (const auto& d : rows)
        names.push_back(d.Name);
    return names;
}

} // namespace

TEST(Catalogue, EveryRowIsAvailableEveryLetterResolvesAndLockedComesLast) {
    // Every row names a registered class, so the chooser shows them all.
    ASSERT_EQ(AvailableComponents().size(), Catalogue().size());
    EXPECT_EQ(Catalogue().front().Name, u"Codabar");
    for (const TBarcodeComponent& row : Catalogue()) {
        const auto rows = CatalogueProperties(row);
        ASSERT_EQ(rows.size(), row.PropertiesIndex.size());
        EXPECT_EQ(rows.back().Name, u"Locked");
        for (const TPropertyDefine& d : rows) {
            EXPECT_FALSE(d.Name.empty()) << StringToUtf8(row.Name);
            EXPECT_NE(d.Name[0], u'@') << StringToUtf8(row.Name);
        }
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
    EXPECT_EQ(rows[21].ValueList, u"ABCD");
    EXPECT_TRUE(rows[0].AllowDefault);
    EXPECT_EQ(rows[0].ValueFGColor, 0xFF0000);
}

TEST(Catalogue, OverridesKeepTheirPositionAndDefault) {
    struct Case {
        const char16_t* symbology;
        const char16_t* property;
        const char16_t* defaultValue;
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
    for (const Case& c : cases) {
        bool found = false;
        for (const TPropertyDefine& d : CatalogueProperties(RowNamed(c.symbology)))
            if (d.Name == c.property) {
                found = true;
                EXPECT_EQ(d.DefaultValue, c.defaultValue) << StringToUtf8(c.property);
            }
        EXPECT_TRUE(found) << StringToUtf8(c.symbology) << " " << StringToUtf8(c.property);
    }
    // Telepen's ratio sits where letter C would.
    EXPECT_EQ(CatalogueProperties(RowNamed(u"Telepen"))[2].Name, u"Ratio");
    for (const char16_t* noText : {u"OneCode", u"FIM", u"Patch Code"})
        for (const TPropertyDefine& d : CatalogueProperties(RowNamed(noText)))
            EXPECT_NE(d.Name, u"Barcode");
}

TEST(Dependencies, StretchControlsItsThreeRows) {
    FakeGrid grid(RowNamed(u"Codabar"));
    ApplyDependencies("TBarcode1D_Codabar", grid);
    for (const char16_t* name : {u"BarcodeWidth", u"BarcodeHeight", u"StretchTextHeight"})
        EXPECT_FALSE(grid.Enabled(name));
    grid.rows[u"Stretch"].value = u"True";
    ApplyDependencies("TBarcode1D_Codabar", grid);
    for (const char16_t* name : {u"BarcodeWidth", u"BarcodeHeight", u"StretchTextHeight"})
        EXPECT_TRUE(grid.Enabled(name));
}

TEST(Dependencies, Ean13Defaults) {
    FakeGrid grid(RowNamed(u"EAN-13"));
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
    grid.rows[u"DisplayText"].value = u"dtNone";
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
    msi.rows[u"CheckMethod"].value = u"cmMod1110";
    ApplyDependencies("TBarcode1D_MSI", msi);
    EXPECT_TRUE(msi.Enabled(u"Mod11Weighting"));
    msi.rows[u"AutoCheckDigit"].value = u"False";
    ApplyDependencies("TBarcode1D_MSI", msi);
    EXPECT_FALSE(msi.Enabled(u"CheckMethod"));
    EXPECT_FALSE(msi.Enabled(u"Mod11Weighting"));

    FakeGrid plessey(RowNamed(u"Plessey"));
    ApplyDependencies("TBarcode1D_Plessey", plessey);
    EXPECT_TRUE(plessey.Enabled(u"UKMode"));
    plessey.rows[u"Bidirectional"].value = u"False";
    ApplyDependencies("TBarcode1D_Plessey", plessey);
    EXPECT_FALSE(plessey.Enabled(u"UKMode"));
}

TEST(PrintParameters, SixRowsWithLocaleFormattedDefaults) {
    SetDecimalSeparator(u',');
    std::vector<String> defaults;
    for (int32_t i = 0; i < PrintParameterCount; ++i)
        defaults.push_back(MakePrintParameter(i).DefaultValue);
    EXPECT_EQ(defaults, (std::vector<String>{u"20,00", u"20,00", u"0,20", u"40,00", u"30,00", u"0"}));
    const TPropertyDefine angle = MakePrintParameter(5);
    EXPECT_EQ(angle.Name, u"Angle (degree)");
    EXPECT_EQ(angle.MinValue, -360);
    EXPECT_EQ(angle.MaxValue, 360);
    EXPECT_EQ(angle.Increment, 1);
    EXPECT_FALSE(MakePrintParameter(0).AllowDefault);
    SetDecimalSeparator(u'.');
}
