// Properties read and written by name as text, and symbologies created by class name.
#include "tests/component/Fixtures.h"

#include "platform/Published.h"

#include <gmock/gmock.h>

#include <functional>

namespace stavora {

using test::TDigitsBarcode;

// Registered under its own name, as every symbology unit does.
STAVORA_REGISTER_BARCODE(TDigitsBarcode);

namespace {

// The fixture switches the decimal separator to a comma, so Ratio converts "2,5" and rejects
// "2.5". TearDown restores the point for later tests.
class PublishedByName : public testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(u','); }
    void TearDown() override { SetDecimalSeparator(u'.'); }

    // Fails the test when the property is not found, and still returns whatever text was produced.
    String Get(TComponent& c, std::string_view Name) {
        String text;
        EXPECT_TRUE(GetPropertyText(&c, Name, text)) << Name;
        return text;
    }
};

// The base table lists exactly these eighteen names in this order.
TEST_F(PublishedByName, TheBaseTablePublishesItsPropertiesInOrder) {
    std::vector<std::string> names;
    for (const TPropInfo* p : TBarcode1D::ClassProperties().All())
        names.push_back(p->Name);
    EXPECT_THAT(names,
                testing::ElementsAre("Data", "Module", "Height", "BarColor", "SpaceColor", "Orientation",
                                     "Stretch", "StretchTextHeight", "LeftMargin", "TopMargin",
                                     "BarcodeWidth", "BarcodeHeight", "DisplayText", "TextPosition",
                                     "TextAlignment", "TextFont", "TextVSpacing", "Locked"));
    // A symbology's table extends it; the protected ones are its own to publish.
    TBarcode1D plain;
    String text;
    // A bare TBarcode1D does not publish Barcode or Ratio. TDigitsBarcode adds them to its table
    // over the base one.
    EXPECT_FALSE(GetPropertyText(&plain, "Barcode", text));
    EXPECT_FALSE(GetPropertyText(&plain, "Ratio", text));
    TDigitsBarcode digits;
    EXPECT_TRUE(GetPropertyText(&digits, "Module", text));
    for (const char* name :
         {"Barcode", "Ratio", "AutoCheckDigit", "TextCSpacing", "TextHSpacing", "ExtraFontSize"}) {
        EXPECT_TRUE(GetPropertyText(&digits, name, text)) << name;
        // Each protected name has a descriptor from PublishProtected whose Name matches.
        EXPECT_EQ(TBarcode1D::PublishProtected(name).Name, name);
    }
    // Module is already in the base table, so it is not a protected name and PublishProtected
    // throws.
    EXPECT_THROW(TBarcode1D::PublishProtected("Module"), std::out_of_range);
}

// Each case writes the text, checks the typed getter, then reads the text back and expects the
// very same string. This covers enumerations by identifier, booleans as True/False, colours and
// integers in decimal, and the double with the fixture's comma.
TEST_F(PublishedByName, ConvertsEveryKindBothWays) {
    TDigitsBarcode b;
    const struct {
        const char* Name;
        const char16_t* Text;
        std::function<bool()> Applied;
    } cases[] = {
        {"Orientation", u"boBottomTop", [&] { return b.Orientation() == boBottomTop; }},
        {"DisplayText", u"dtFullEncoded", [&] { return b.DisplayText() == dtFullEncoded; }},
        {"TextPosition", u"tpTopOut", [&] { return b.TextPosition() == tpTopOut; }},
        {"TextAlignment", u"taJustifyQuietZone", [&] { return b.TextAlignment() == taJustifyQuietZone; }},
        {"Stretch", u"True", [&] { return b.Stretch(); }},
        {"StretchTextHeight", u"False", [&] { return !b.StretchTextHeight(); }},
        {"Locked", u"True", [&] { return b.Locked(); }},
        {"BarColor", u"255", [&] { return b.BarColor() == clRed; }},
        {"SpaceColor", u"16777215", [&] { return b.SpaceColor() == clWhite; }},
        {"Module", u"3", [&] { return b.Module() == 3; }},
        {"Height", u"45", [&] { return b.Height() == 45; }},
        {"LeftMargin", u"-4", [&] { return b.LeftMargin() == -4; }},
        {"TopMargin", u"7", [&] { return b.TopMargin() == 7; }},
        {"BarcodeWidth", u"-10", [&] { return b.BarcodeWidth() == -10; }},
        {"BarcodeHeight", u"60", [&] { return b.BarcodeHeight() == 60; }},
        {"TextVSpacing", u"2", [&] { return b.TextVSpacing() == 2; }},
        {"Ratio", u"2,5", [&] { return b.Ratio() == 2.5; }},
        {"AutoCheckDigit", u"False", [&] { return !b.AutoCheckDigit(); }},
        {"TextCSpacing", u"4", [&] { return b.TextCSpacing() == 4; }},
        {"TextHSpacing", u"5", [&] { return b.TextHSpacing() == 5; }},
        {"ExtraFontSize", u"9", [&] { return b.ExtraFontSize() == 9; }},
        {"Barcode", u"0123", [&] { return b.Barcode() == u"0123"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetPropertyText(&b, c.Name, c.Text);
        EXPECT_TRUE(c.Applied());
        EXPECT_EQ(Get(b, c.Name), c.Text);
    }
    // Names are matched without regard to case.
    SetPropertyText(&b, "orientation", u"BORIGHTLEFT");
    EXPECT_EQ(b.Orientation(), boRightLeft);
}

// Each char16_t becomes one byte of Data (0xC8 stays 0xC8) and reads back unchanged. While the
// barcode holds bytes, the Barcode text reads as empty.
TEST_F(PublishedByName, DataTravelsAsOneCharacterPerByte) {
    TDigitsBarcode b;
    SetPropertyText(&b, "Data", String{u'1', char16_t(0xC8)});
    EXPECT_EQ(b.Data(), (std::string{'1', char(0xC8)}));
    EXPECT_EQ(Get(b, "Data"), (String{u'1', char16_t(0xC8)}));
    EXPECT_EQ(Get(b, "Barcode"), u"");
    SetPropertyText(&b, "Barcode", u"");
    EXPECT_EQ(b.BarcodeText().Encoding, beUnicode) << "an empty text is still assigned to a string";
}

// Conversion failures throw EConvertError. Here "2,5" is not an integer, "2.5" does not fit the
// comma separator, a colour name is not accepted, and the Height text overflows.
TEST_F(PublishedByName, RejectsWhatDoesNotConvertAndIgnoresWhatIsNotPublished) {
    TDigitsBarcode b;
    const struct {
        const char* Name;
        const char16_t* Text;
    } unconvertible[] = {
        {"Module", u"abc"}, {"Module", u"2,5"}, {"Orientation", u"sideways"}, {"Stretch", u"yes"},
        {"Ratio", u"2.5"},  {"Ratio", u"x"},    {"BarColor", u"clRed"},       {"Height", u"99999999999"},
    };
    for (const auto& c : unconvertible) {
        SCOPED_TRACE(c.Name);
        EXPECT_THROW(SetPropertyText(&b, c.Name, c.Text), EConvertError);
    }
    // A text that converts but that the property refuses raises the property's own error.
    try {
        // "0" converts to an integer, so the error comes from the Module setter and not from
        // conversion.
        SetPropertyText(&b, "Module", u"0");
        ADD_FAILURE() << "no exception";
    } catch (const EBarcode1DError& e) {
        EXPECT_STREQ(e.what(), "Invalid property value");
    }
    EXPECT_THROW(SetPropertyText(&b, "Ratio", u"-1"), EBarcode1DError);
    // Neither refused value was stored: the defaults 1 and 2.0 remain.
    EXPECT_EQ(b.Module(), 1);
    EXPECT_DOUBLE_EQ(b.Ratio(), 2.0);

    // Empty texts are ignored except for strings; unknown names are ignored and not found.
    SetPropertyText(&b, "Module", u"");
    EXPECT_EQ(b.Module(), 1);
    // Neither an unknown name nor Image throws on write.
    SetPropertyText(&b, "NoSuchProperty", u"1");
    SetPropertyText(&b, "Image", u"1");
    String text = u"unchanged";
    EXPECT_FALSE(GetPropertyText(&b, "NoSuchProperty", text));
    EXPECT_FALSE(GetPropertyText(&b, "Image", text)) << "the picture control has no text form";
    // An object-valued property counts as found, and the out-text is overwritten with an empty
    // string.
    EXPECT_TRUE(GetPropertyText(&b, "TextFont", text)) << "an object: found, no text";
    EXPECT_EQ(text, u"");
    const TPropInfo* font = b.PublishedProperties().Find("TextFont");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Kind, tkClass);
    // GetObject gives the address of the component's own font object.
    EXPECT_EQ(font->GetObject(b), &b.TextFont());
}

TEST(BarcodeRegistry, CreatesRegisteredClassesByName) {
    EXPECT_TRUE(IsBarcodeClassRegistered("TDigitsBarcode"));
    EXPECT_FALSE(IsBarcodeClassRegistered("TNoSuchBarcode"));
    EXPECT_THAT(RegisteredBarcodeClasses(), testing::Contains("TDigitsBarcode"));

    // CreateBarcode returns an owning pointer of the registered dynamic type, or null for an
    // unknown name.
    auto b = CreateBarcode("TDigitsBarcode");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ClassName(), "TDigitsBarcode");
    EXPECT_NE(dynamic_cast<TDigitsBarcode*>(b.get()), nullptr);
    EXPECT_EQ(CreateBarcode("TNoSuchBarcode"), nullptr);

    // A second registration of a name keeps the first.
    EXPECT_FALSE(
        RegisterBarcodeClass("TDigitsBarcode", [](TComponent*) { return std::make_unique<TBarcode1D>(); }));
    EXPECT_EQ(CreateBarcode("TDigitsBarcode")->ClassName(), "TDigitsBarcode");
}

} // namespace
} // namespace stavora
