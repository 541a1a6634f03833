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
    for (const TCatalogueEntry& row : Catalogue()) {
        SCOPED_TRACE(row.ClassType);
        const std::unique_ptr<TBarcode1D> component = CreateBarcode(row.ClassType);
        ASSERT_NE(component, nullptr);
        const TPropertyTable& table = component->PublishedProperties();
        const TBarcode1D_Composite host;
        for (const TPropertyDefine& define : CatalogueProperties(row)) {
            const std::string name = Utf8(define.Name);
            SCOPED_TRACE(name);
            const TPropInfo* info =
                IsCompositeRow(define.Name) ? host.PublishedProperties().Find(name) : table.Find(name);
            ASSERT_NE(info, nullptr) << "not published";
            EXPECT_EQ(info->Name, name);
            EXPECT_EQ(KindsOf(define.PropType).count(info->Kind), 1u)
                << "published as kind " << int(info->Kind);
            if (define.PropType == ptBoolean) {
                EXPECT_EQ(info->Identifiers, (std::vector<std::string>{"False", "True"}));
            } else if (define.PropType == ptEnumerate) {
                for (const String& item : ValueListItems(define)) {
                    const auto& names = info->Identifiers;
                    EXPECT_NE(std::find(names.begin(), names.end(), Utf8(item)), names.end()) << Utf8(item);
                }
            }
        }
    }
}

TEST(PublishedRows, NothingIsPublishedBeyondTheRows) {
    for (const TCatalogueEntry& row : Catalogue()) {
        SCOPED_TRACE(row.ClassType);
        const std::unique_ptr<TBarcode1D> component = CreateBarcode(row.ClassType);
        ASSERT_NE(component, nullptr);
        std::set<std::string> shown;
        for (const TPropertyDefine& define : CatalogueProperties(row))
            shown.insert(Lower(Utf8(define.Name)));
        const auto readOnly = ReadOnlyPublished.find(row.ClassType);
        for (const TPropInfo* info : component->PublishedProperties().All()) {
            const bool expected = shown.count(Lower(info->Name)) || PublishedWithoutRow.count(info->Name) ||
                                  (readOnly != ReadOnlyPublished.end() && readOnly->second.count(info->Name));
            EXPECT_TRUE(expected) << info->Name << " is published without a row";
        }
    }
}

TEST(PublishedRows, TheSymbologiesThatTakeACompositePartShowTheCompositeRow) {
    int32_t shown = 0;
    for (const TCatalogueEntry& row : Catalogue()) {
        const std::vector<String> names = RowNames(row);
        const bool hasRow =
            std::any_of(names.begin(), names.end(), [](const String& Name) { return IsCompositeRow(Name); });
        EXPECT_EQ(hasRow, TBarcode1D_Composite::TakesComposite(row.ClassType)) << row.ClassType;
        shown += hasRow;
    }
    // EAN-13, EAN-8, UPC-A, UPC-E, UPC-E0, EAN-128 and the seven GS1 DataBar forms.
    EXPECT_EQ(shown, 13);
}

TEST(PublishedRows, ApplyingARowOfAnotherClassIsAnError) {
    const TCatalogueEntry* codabar = FindCatalogueRow(u"Codabar");
    ASSERT_NE(codabar, nullptr);
    const std::unique_ptr<TBarcode1D> component = CreateBarcode(codabar->ClassType);
    ASSERT_NE(component, nullptr);
    TPropertyDefine define;
    define.Name = u"PatchType"; // a Patch Code row
    define.PropType = ptCharacter;
    std::string error;
    EXPECT_FALSE(ApplyPropertyValue(*component, define, u"1", nullptr, &error));
    EXPECT_EQ(error, "TBarcode1D_Codabar has no property PatchType");
    // A published one still applies.
    define.Name = u"StartCode";
    EXPECT_TRUE(ApplyPropertyValue(*component, define, u"C", nullptr, &error));
}
