// Every symbology's grid rows against the properties its class publishes, over the whole
// catalogue: each row names a published property of the catalogue's kind, and a class
// publishes nothing beyond its rows but the few properties no grid row stands for. So a row
// the component would not take, or a property a class publishes by mistake, shows here. The
// Composite row stands for the composite host's property and is shown by exactly the
// symbologies the host takes.
#include "barcode/composite/pComposite.h"
#include "catalogue/pApplyProperty.h"
#include "catalogue/pCatalogue.h"
#include "platform/Published.h"
#include "tests/support/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace stavora;
using stavora::test::Utf8;

namespace {

// Published by every symbology, shown by no row: the picture control and the byte form of
// the barcode are set in code only.
const std::set<std::string> PublishedWithoutRow = {"Image", "Data"};

// Read-only properties some classes publish beside their rows.
const std::map<std::string, std::set<std::string>> ReadOnlyPublished = {
    {"TBarcode1D_Channel", {"CurrentChannel", "FullEncoded"}},
    {"TBarcode1D_EAN128", {"GS1Message"}},
    {"TBarcode1D_DataBarOmni", {"GS1Message"}},
    {"TBarcode1D_DataBarTruncated", {"GS1Message"}},
    {"TBarcode1D_DataBarStacked", {"GS1Message"}},
    {"TBarcode1D_DataBarStackedOmni", {"GS1Message"}},
    {"TBarcode1D_DataBarLimited", {"GS1Message"}},
    {"TBarcode1D_DataBarExpanded", {"GS1Message"}},
    {"TBarcode1D_DataBarExpandedStacked", {"GS1Message"}},
};

// The kinds a row of each grid type may write through. A character row also stands for a
// string property that takes one character (FIMType, PatchType).
std::set<TTypeKind> KindsOf(TPropertyType Type) {
    switch (Type) {
    case ptString:
    case ptColors: // a list of colours in one text
        return {tkString};
    case ptEnumerate:
    case ptBoolean:
        return {tkEnumeration};
    case ptCharacter:
        return {tkChar, tkString};
    case ptColor:
    case ptInteger:
        return {tkInteger};
    case ptDouble:
        return {tkFloat};
    case ptFont:
        return {tkClass};
    default:
        return {};
    }
}

std::string Lower(std::string Text) {
    for (char& C : Text)
        if (C >= 'A' && C <= 'Z') C = char(C - 'A' + 'a');
    return Text;
}

} // namespace

TEST(PublishedRows, EveryRowIsAPublishedPropertyOfItsKind) {
    for (const TCatalogueEntry& Row : Catalogue()) {
        SCOPED_TRACE(Row.ClassType);
        const std::unique_ptr<TBarcode1D> Component = CreateBarcode(Row.ClassType);
        ASSERT_NE(Component, nullptr);
        const TPropertyTable& Table = Component->PublishedProperties();
        const TBarcode1D_Composite Host;
        for (const TPropertyDefine& Define : CatalogueProperties(Row)) {
            const std::string Name = Utf8(Define.Name);
            SCOPED_TRACE(Name);
            const TPropInfo* Info =
                IsCompositeRow(Define.Name) ? Host.PublishedProperties().Find(Name) : Table.Find(Name);
            ASSERT_NE(Info, nullptr) << "not published";
            EXPECT_EQ(Info->Name, Name);
            EXPECT_EQ(KindsOf(Define.PropType).count(Info->Kind), 1u)
                << "published as kind " << int(Info->Kind);
            if (Define.PropType == ptBoolean) {
                EXPECT_EQ(Info->Identifiers, (std::vector<std::string>{"False", "True"}));
            } else if (Define.PropType == ptEnumerate) {
                for (const String& Item : ValueListItems(Define)) {
                    const auto& Names = Info->Identifiers;
                    EXPECT_NE(std::find(Names.begin(), Names.end(), Utf8(Item)), Names.end()) << Utf8(Item);
                }
            }
        }
    }
}

TEST(PublishedRows, NothingIsPublishedBeyondTheRows) {
    for (const TCatalogueEntry& Row : Catalogue()) {
        SCOPED_TRACE(Row.ClassType);
        const std::unique_ptr<TBarcode1D> Component = CreateBarcode(Row.ClassType);
        ASSERT_NE(Component, nullptr);
        std::set<std::string> Shown;
        for (const TPropertyDefine& Define : CatalogueProperties(Row))
            Shown.insert(Lower(Utf8(Define.Name)));
        const auto ReadOnly = ReadOnlyPublished.find(Row.ClassType);
        for (const TPropInfo* Info : Component->PublishedProperties().All()) {
            const bool Expected = Shown.count(Lower(Info->Name)) || PublishedWithoutRow.count(Info->Name) ||
                                  (ReadOnly != ReadOnlyPublished.end() && ReadOnly->second.count(Info->Name));
            EXPECT_TRUE(Expected) << Info->Name << " is published without a row";
        }
    }
}

TEST(PublishedRows, TheSymbologiesThatTakeACompositePartShowTheCompositeRow) {
    int32_t Shown = 0;
    for (const TCatalogueEntry& Row : Catalogue()) {
        const std::vector<String> Names = RowNames(Row);
        const bool HasRow =
            std::any_of(Names.begin(), Names.end(), [](const String& Name) { return IsCompositeRow(Name); });
        EXPECT_EQ(HasRow, TBarcode1D_Composite::TakesComposite(Row.ClassType)) << Row.ClassType;
        Shown += HasRow;
    }
    // EAN-13, EAN-8, UPC-A, UPC-E, UPC-E0, EAN-128 and the seven GS1 DataBar forms.
    EXPECT_EQ(Shown, 13);
}

TEST(PublishedRows, ApplyingARowOfAnotherClassIsAnError) {
    const TCatalogueEntry* Codabar = FindCatalogueRow(u"Codabar");
    ASSERT_NE(Codabar, nullptr);
    const std::unique_ptr<TBarcode1D> Component = CreateBarcode(Codabar->ClassType);
    ASSERT_NE(Component, nullptr);
    TPropertyDefine Define;
    Define.Name = u"PatchType"; // a Patch Code row
    Define.PropType = ptCharacter;
    std::string Error;
    EXPECT_FALSE(ApplyPropertyValue(*Component, Define, u"1", nullptr, &Error));
    EXPECT_EQ(Error, "TBarcode1D_Codabar has no property PatchType");
    // A published one still applies.
    Define.Name = u"StartCode";
    EXPECT_TRUE(ApplyPropertyValue(*Component, Define, u"C", nullptr, &Error));
}
