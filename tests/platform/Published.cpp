// Published properties read and written by name as text, one property of each kind.
#include "platform/Published.h"

#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace stavora;

namespace {

// The name lists in the property table follow this same order, and the tests expect each name to
// read back as the enumerator at its position.
enum TSampleMode : uint8_t { smFirst, smSecond, smThird };
// Options stores these as bit positions: soWide is bit 1, so a mask of 2 reads as [soWide].
enum TSampleOption : uint8_t { soBold, soWide, soFramed };
using TSampleOptions = uint8_t; // bit mask of TSampleOption

class TSample : public TComponent {
public:
    static const TPropertyTable& ClassProperties();
    // Returning the static table lets name lookups through a TComponent pointer find this class's
    // rows.
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    int32_t Count() const { return FCount; }
    void SetCount(int32_t v) { FCount = v; }
    TColor Color() const { return FColor; }
    void SetColor(TColor v) { FColor = v; }
    int64_t Big() const { return FBig; }
    void SetBig(int64_t v) { FBig = v; }
    TSampleMode Mode() const { return FMode; }
    void SetMode(TSampleMode v) { FMode = v; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v) { FEnabled = v; }
    double Ratio() const { return FRatio; }
    void SetRatio(double v) { FRatio = v; }
    char16_t Mark() const { return FMark; }
    void SetMark(char16_t v) { FMark = v; }
    String Caption() const { return FCaption; }
    void SetCaption(const String& v) { FCaption = v; }
    TSampleOptions Options() const { return FOptions; }
    void SetOptions(TSampleOptions v) { FOptions = v; }
    TFont& Font() { return FFont; }

private:
    int32_t FCount = 1;
    TColor FColor = clBlack;
    int64_t FBig = 0;
    TSampleMode FMode = smFirst;
    bool FEnabled = false;
    double FRatio = 2;
    char16_t FMark = u'*';
    // The derived-class test expects this default to stay unchanged when only the derived caption
    // row is written.
    String FCaption = u"Sample";
    TSampleOptions FOptions = 0;
    TFont FFont;
};

// It is built as an integer row and then marked 64-bit; the test writes 9000000000, which is
// beyond int32_t, and expects it back unchanged.
TPropInfo BigProperty() {
    TPropInfo p = IntegerProperty("Big", &TSample::Big, &TSample::SetBig);
    p.Kind = tkInt64;
    return p;
}

const TPropertyTable& TSample::ClassProperties() {
    // A function-local static builds the table once, on first use, with TComponent's table chained
    // in as its parent.
    static const TPropertyTable Table(
        &TComponent().PublishedProperties(),
        {
            IntegerProperty("Count", &TSample::Count, &TSample::SetCount),
            IntegerProperty("Color", &TSample::Color, &TSample::SetColor),
            BigProperty(),
            EnumProperty("Mode", {"smFirst", "smSecond", "smThird"}, &TSample::Mode, &TSample::SetMode),
            BooleanProperty("Enabled", &TSample::Enabled, &TSample::SetEnabled),
            FloatProperty("Ratio", &TSample::Ratio, &TSample::SetRatio),
            CharProperty("Mark", &TSample::Mark, &TSample::SetMark),
            StringProperty("Caption", &TSample::Caption, &TSample::SetCaption),
            SetProperty("Options", {"soBold", "soWide", "soFramed"}, &TSample::Options, &TSample::SetOptions),
            FontProperty("Font", &TSample::Font),
        });
    return Table;
}

// A subclass that adds a row and publishes its own "Caption" in place of the parent's.
class TDerivedSample : public TSample {
public:
    static const TPropertyTable& ClassProperties() {
        // The lower-case "caption" row shadows the inherited Caption, because names compare
        // case-insensitively and own rows are searched first; Title receives what is written.
        static const TPropertyTable Table(
            &TSample::ClassProperties(),
            {
                StringProperty("caption", &TDerivedSample::Title, &TDerivedSample::SetTitle),
                IntegerProperty("Extra", &TDerivedSample::Extra, &TDerivedSample::SetExtra),
            });
        return Table;
    }
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    String Title() const { return FTitle; }
    void SetTitle(const String& v) { FTitle = v; }
    int32_t Extra() const { return FExtra; }
    void SetExtra(int32_t v) { FExtra = v; }

private:
    String FTitle;
    int32_t FExtra = 0;
};

// Starting from a sentinel means a read that fails without writing shows as "(untouched)" in the
// comparison, as well as failing the expectation.
String Get(TComponent& o, std::string_view Name) {
    String text = u"(untouched)";
    EXPECT_TRUE(GetPropertyText(&o, Name, text)) << Name;
    return text;
}

class PropertyText : public testing::Test {
protected:
    // The separator is reset before and after each test because one test switches it to a comma,
    // and the setting is not held by any one object.
    void SetUp() override { SetDecimalSeparator(u'.'); }
    void TearDown() override { SetDecimalSeparator(u'.'); }
    TSample Sample;
};

} // namespace

TEST_F(PropertyText, EveryKindRoundTripsThroughItsTextForm) {
    struct Case {
        const char* Name;
        String Written, Read;
    };
    // Read gives the normalised form: a leading plus is dropped, booleans are capitalised, set
    // members are sorted into declaration order without spaces, and a lone identifier is accepted
    // as a one-member set.
    const Case cases[] = {
        {"Count", u"42", u"42"},
        {"Count", u"-2147483648", u"-2147483648"},
        {"count", u"+7", u"7"}, // names are case-insensitive
        {"Color", u"16711680", u"16711680"},
        {"Big", u"9000000000", u"9000000000"},
        {"Mode", u"smThird", u"smThird"},
        {"Mode", u"SMSECOND", u"smSecond"}, // identifiers are case-insensitive
        {"Enabled", u"true", u"True"},
        {"Enabled", u"False", u"False"},
        {"Ratio", u"2.5", u"2.5"},
        {"Ratio", u"-0.125", u"-0.125"},
        {"Mark", u"#", u"#"},
        {"Caption", u"Hello, world", u"Hello, world"},
        {"Caption", u"", u""}, // strings take the empty text
        {"Options", u"[soFramed, soBold]", u"[soBold,soFramed]"},
        {"Options", u"[]", u"[]"},
        {"Options", u"soWide", u"[soWide]"},
    };
    // Every case writes the same Sample in turn, so afterwards it holds the last Mode and Options
    // written.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        SetPropertyText(&Sample, k.Name, k.Written);
        EXPECT_EQ(Get(Sample, k.Name), k.Read);
    }
    EXPECT_EQ(Sample.Options(), 1 << soWide);
    EXPECT_EQ(Sample.Mode(), smSecond);
}

TEST_F(PropertyText, EmptyTextIsIgnoredExceptForStrings) {
    // Caption is left out because for a string the empty text is a value that gets written.
    for (const char* name : {"Count", "Big", "Mode", "Enabled", "Ratio", "Mark", "Options"}) {
        const String before = Get(Sample, name);
        EXPECT_NO_THROW(SetPropertyText(&Sample, name, u"")) << name;
        EXPECT_EQ(Get(Sample, name), before) << name;
    }
}

TEST_F(PropertyText, UnconvertibleTextRaisesNamingPropertyAndText) {
    struct Case {
        const char* Name;
        String Text;
    };
    // 2147483648 is one above the int32_t maximum; "1,5" fails only because the separator is '.'
    // here; a float text must be finite, and a char takes exactly one character.
    const Case cases[] = {
        {"Count", u"12x"},       {"Count", u"2147483648"},
        {"Count", u"1.5"},       {"Count", u"+-3"},
        {"Big", u"1e3"},         {"Mode", u"smFourth"},
        {"Mode", u"1"},          {"Enabled", u"yes"},
        {"Ratio", u"1,5"},       {"Ratio", u"abc"},
        {"Ratio", u"inf"},       {"Mark", u"ab"},
        {"Options", u"[soBold"}, {"Options", u"[soBold,soItalic]"},
    };
    for (const Case& k : cases) {
        const String before = Get(Sample, k.Name);
        // Only EConvertError is caught; any other exception leaves the test body and fails it.
        try {
            SetPropertyText(&Sample, k.Name, k.Text);
            ADD_FAILURE() << k.Name << " accepted an unconvertible text";
        } catch (const EConvertError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(k.Name), std::string::npos) << message;
            EXPECT_NE(message.find(QString::fromStdU16String(k.Text).toStdString()), std::string::npos)
                << message;
        }
        EXPECT_EQ(Get(Sample, k.Name), before) << "the old value stays";
    }
}

TEST_F(PropertyText, FloatsUseTheLocaleSeparatorAndTheShortestExactForm) {
    struct Case {
        double Value;
        String Text;
    };
    // Each text is the shortest that reads back to the same double, written with E and no plus
    // sign or leading exponent zeros; 0.0001 stays plain, while 1.5e-7 and 1e20 switch to exponent
    // form.
    const Case cases[] = {
        {0.1, u"0.1"},
        {100, u"100"},
        {1.0 / 3, u"0.3333333333333333"},
        {0.0001, u"0.0001"},
        {1.5e-7, u"1.5E-7"},
        {1e20, u"1E20"},
        {-2.75, u"-2.75"},
        {123456.789, u"123456.789"},
    };
    for (const Case& k : cases) {
        Sample.SetRatio(k.Value);
        const String text = Get(Sample, "Ratio");
        EXPECT_EQ(text, k.Text);
        // Clearing to 0 first makes the read-back show that the text alone restores the value.
        Sample.SetRatio(0);
        SetPropertyText(&Sample, "Ratio", text);
        EXPECT_EQ(Sample.Ratio(), k.Value) << "the text reads back as the same number";
    }

    // The separator governs both directions: writing uses it in place of the point, exponent form
    // included, and a point is then rejected on reading.
    SetDecimalSeparator(u',');
    SetPropertyText(&Sample, "Ratio", u"0,25");
    EXPECT_EQ(Sample.Ratio(), 0.25);
    EXPECT_EQ(Get(Sample, "Ratio"), u"0,25");
    EXPECT_THROW(SetPropertyText(&Sample, "Ratio", u"0.25"), EConvertError);
    Sample.SetRatio(1.5e-7);
    EXPECT_EQ(Get(Sample, "Ratio"), u"1,5E-7");
}

TEST_F(PropertyText, UnknownNamesMissingObjectsAndObjectProperties) {
    // An unknown name or a null object is no error on writing, and is only reported as false on
    // reading.
    EXPECT_NO_THROW(SetPropertyText(&Sample, "NoSuchProperty", u"1"));
    String text = u"kept";
    EXPECT_FALSE(GetPropertyText(&Sample, "NoSuchProperty", text));
    EXPECT_NO_THROW(SetPropertyText(nullptr, "Count", u"1"));
    EXPECT_FALSE(GetPropertyText(nullptr, "Count", text));

    // An object property has no text form but is published.
    EXPECT_TRUE(GetPropertyText(&Sample, "Font", text));
    EXPECT_EQ(text, u"");
    EXPECT_NO_THROW(SetPropertyText(&Sample, "Font", u"Arial"));
    const TPropInfo* font = Sample.PublishedProperties().Find("font");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetObject(Sample), &Sample.Font());
}

TEST(PropertyTable, OwnRowsComeBeforeTheParentsAndAllListsTheParentFirst) {
    TDerivedSample derived;
    SetPropertyText(&derived, "CAPTION", u"own row");
    EXPECT_EQ(derived.Title(), u"own row");
    EXPECT_EQ(derived.Caption(), u"Sample");
    SetPropertyText(&derived, "Count", u"5"); // the parent's rows still work
    EXPECT_EQ(derived.Count(), 5);

    const auto all = derived.PublishedProperties().All();
    // Both caption rows are counted, so the shadowed parent row stays in the list beside the
    // derived one.
    ASSERT_EQ(all.size(), TSample::ClassProperties().All().size() + 2);
    // Count, the first row of TSample, comes first, so the parent's rows lead and the derived rows
    // end the list.
    EXPECT_EQ(all.front()->Name, "Count");
    EXPECT_EQ(all.back()->Name, "Extra");
}
