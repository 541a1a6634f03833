// Published properties read and written by name as text, one property of each kind.
#include "platform/Published.h"

#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace stavora;

namespace {

enum TSampleMode : uint8_t { smFirst, smSecond, smThird };
enum TSampleOption : uint8_t { soBold, soWide, soFramed };
using TSampleOptions = uint8_t; // bit mask of TSampleOption

class TSample : public TComponent {
public:
    static const TPropertyTable& ClassProperties();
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
    String FCaption = u"Sample";
    TSampleOptions FOptions = 0;
    TFont FFont;
};

TPropInfo BigProperty() {
    TPropInfo p = IntegerProperty("Big", &TSample::Big, &TSample::SetBig);
    p.Kind = tkInt64;
    return p;
}

const TPropertyTable& TSample::ClassProperties() {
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

String Get(TComponent& o, std::string_view Name) {
    String Text = u"(untouched)";
    EXPECT_TRUE(GetPropertyText(&o, Name, Text)) << Name;
    return Text;
}

class PropertyText : public testing::Test {
protected:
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
    const Case Cases[] = {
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
    for (const Case& k : Cases) {
        SCOPED_TRACE(k.Name);
        SetPropertyText(&Sample, k.Name, k.Written);
        EXPECT_EQ(Get(Sample, k.Name), k.Read);
    }
    EXPECT_EQ(Sample.Options(), 1 << soWide);
    EXPECT_EQ(Sample.Mode(), smSecond);
}

TEST_F(PropertyText, EmptyTextIsIgnoredExceptForStrings) {
    for (const char* Name : {"Count", "Big", "Mode", "Enabled", "Ratio", "Mark", "Options"}) {
        const String Before = Get(Sample, Name);
        EXPECT_NO_THROW(SetPropertyText(&Sample, Name, u"")) << Name;
        EXPECT_EQ(Get(Sample, Name), Before) << Name;
    }
}

TEST_F(PropertyText, UnconvertibleTextRaisesNamingPropertyAndText) {
    struct Case {
        const char* Name;
        String Text;
    };
    const Case Cases[] = {
        {"Count", u"12x"},       {"Count", u"2147483648"},
        {"Count", u"1.5"},       {"Count", u"+-3"},
        {"Big", u"1e3"},         {"Mode", u"smFourth"},
        {"Mode", u"1"},          {"Enabled", u"yes"},
        {"Ratio", u"1,5"},       {"Ratio", u"abc"},
        {"Ratio", u"inf"},       {"Mark", u"ab"},
        {"Options", u"[soBold"}, {"Options", u"[soBold,soItalic]"},
    };
    for (const Case& k : Cases) {
        const String Before = Get(Sample, k.Name);
        try {
            SetPropertyText(&Sample, k.Name, k.Text);
            ADD_FAILURE() << k.Name << " accepted an unconvertible text";
        } catch (const EConvertError& e) {
            const std::string Message = e.what();
            EXPECT_NE(Message.find(k.Name), std::string::npos) << Message;
            EXPECT_NE(Message.find(QString::fromStdU16String(k.Text).toStdString()), std::string::npos)
                << Message;
        }
        EXPECT_EQ(Get(Sample, k.Name), Before) << "the old value stays";
    }
}

TEST_F(PropertyText, FloatsUseTheLocaleSeparatorAndTheShortestExactForm) {
    struct Case {
        double Value;
        String Text;
    };
    const Case Cases[] = {
        {0.1, u"0.1"},
        {100, u"100"},
        {1.0 / 3, u"0.3333333333333333"},
        {0.0001, u"0.0001"},
        {1.5e-7, u"1.5E-7"},
        {1e20, u"1E20"},
        {-2.75, u"-2.75"},
        {123456.789, u"123456.789"},
    };
    for (const Case& k : Cases) {
        Sample.SetRatio(k.Value);
        const String Text = Get(Sample, "Ratio");
        EXPECT_EQ(Text, k.Text);
        Sample.SetRatio(0);
        SetPropertyText(&Sample, "Ratio", Text);
        EXPECT_EQ(Sample.Ratio(), k.Value) << "the text reads back as the same number";
    }

    SetDecimalSeparator(u',');
    SetPropertyText(&Sample, "Ratio", u"0,25");
    EXPECT_EQ(Sample.Ratio(), 0.25);
    EXPECT_EQ(Get(Sample, "Ratio"), u"0,25");
    EXPECT_THROW(SetPropertyText(&Sample, "Ratio", u"0.25"), EConvertError);
    Sample.SetRatio(1.5e-7);
    EXPECT_EQ(Get(Sample, "Ratio"), u"1,5E-7");
}

TEST_F(PropertyText, UnknownNamesMissingObjectsAndObjectProperties) {
    EXPECT_NO_THROW(SetPropertyText(&Sample, "NoSuchProperty", u"1"));
    String Text = u"kept";
    EXPECT_FALSE(GetPropertyText(&Sample, "NoSuchProperty", Text));
    EXPECT_NO_THROW(SetPropertyText(nullptr, "Count", u"1"));
    EXPECT_FALSE(GetPropertyText(nullptr, "Count", Text));

    // An object property has no text form but is published.
    EXPECT_TRUE(GetPropertyText(&Sample, "Font", Text));
    EXPECT_EQ(Text, u"");
    EXPECT_NO_THROW(SetPropertyText(&Sample, "Font", u"Arial"));
    const TPropInfo* Font = Sample.PublishedProperties().Find("font");
    ASSERT_NE(Font, nullptr);
    EXPECT_EQ(Font->GetObject(Sample), &Sample.Font());
}

TEST(PropertyTable, OwnRowsComeBeforeTheParentsAndAllListsTheParentFirst) {
    TDerivedSample Derived;
    SetPropertyText(&Derived, "CAPTION", u"own row");
    EXPECT_EQ(Derived.Title(), u"own row");
    EXPECT_EQ(Derived.Caption(), u"Sample");
    SetPropertyText(&Derived, "Count", u"5"); // the parent's rows still work
    EXPECT_EQ(Derived.Count(), 5);

    const auto All = Derived.PublishedProperties().All();
    ASSERT_EQ(All.size(), TSample::ClassProperties().All().size() + 2);
    EXPECT_EQ(All.front()->Name, "Count");
    EXPECT_EQ(All.back()->Name, "Extra");
}
