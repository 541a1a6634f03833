// The grid's value texts: comma lists, value lists and markers, colours, colour lists,
// fonts, numbers, % escapes and the stored definition line.
#include "catalogue/pPropertyTexts.h"

#include "platform/Published.h"
#include "tests/support/Utf8.h"

#include <gmock/gmock.h>

using namespace stavora;
using stavora::test::Utf8;
using testing::ElementsAre;

namespace {

// Replaces the locale's decimal separator for one test.
class TSeparator {
public:
    explicit TSeparator(char16_t Separator) : FSaved(DecimalSeparator()) { SetDecimalSeparator(Separator); }
    ~TSeparator() { SetDecimalSeparator(FSaved); }

private:
    char16_t FSaved;
};

TPropertyDefine Row(TPropertyType Type, String Name = u"Row") {
    TPropertyDefine d;
    d.Name = std::move(Name);
    d.PropType = Type;
    return d;
}

} // namespace

// ---- Comma lists ----

TEST(CommaList, ReadsItemsByTheListRules) {
    struct Case {
        String Text;
        std::vector<String> Items;
    };
    const Case Cases[] = {
        {u"False, True", {u"False", u"True"}},
        {u"boLeftRight, boRightLeft, boTopBottom, boBottomTop",
         {u"boLeftRight", u"boRightLeft", u"boTopBottom", u"boBottomTop"}},
        {u" \t lead,trail", {u"lead", u"trail"}},
        {u"a,,b", {u"a", u"", u"b"}},
        {u"a,", {u"a", u""}},   // a comma at the very end gives a final empty item
        {u"a, ", {u"a"}},       // ...but not when blanks follow it
        {u"a b", {u"a", u"b"}}, // an unquoted item ends at a blank
        {u"\"x, \"\"y\"\"\", z", {u"x, \"y\"", u"z"}},
        {u"\"\"", {u""}},
        {u"", {}},
        {u"\"unclosed, rest", {u"unclosed, rest"}},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(SplitCommaList(c.Text), c.Items) << Utf8(c.Text);
}

TEST(CommaList, WritesWhatItReadsBack) {
    const std::vector<std::vector<String>> Lists = {{u"a", u"b c", u"q\"t", u""},
                                                    {u""},
                                                    {u"", u"x"},
                                                    {u"tab\there", u"comma,in"},
                                                    {u"clRed", u"$00FF00"}};
    for (const auto& Items : Lists)
        EXPECT_EQ(SplitCommaList(JoinCommaList(Items)), Items) << Utf8(JoinCommaList(Items));
    EXPECT_EQ(JoinCommaList({u"a", u"b c"}), u"a,\"b c\"");
    EXPECT_EQ(JoinCommaList({u""}), u"\"\"");
}

// ---- Value lists and markers ----

TEST(ValueList, ColourRowWithBothMarkersOffersTheMarkersThenTheColourNames) {
    TPropertyDefine d = Row(ptColor);
    d.AllowDefault = d.AllowCustom = true;
    const auto Items = ValueListItems(d);
    ASSERT_EQ(Items.size(), 26u);
    EXPECT_EQ(Items[0], u"(Default)");
    EXPECT_EQ(Items[1], u"(Custom...)");
    EXPECT_EQ(Items[2], u"clBlack");
    EXPECT_EQ(Items[25], u"clWebLightPink");

    d.AllowDefault = false; // only the custom marker
    EXPECT_EQ(ListItemText(d, 0), u"(Custom...)");
    EXPECT_EQ(ListItemText(d, 1), u"clBlack");
}

TEST(ValueList, OwnListGetsNoMarkersAndSuppliesTheMarkerTexts) {
    TPropertyDefine d = Row(ptColor);
    d.AllowDefault = d.AllowCustom = true;
    d.ValueList = u"Standard, Own..., clRed";
    EXPECT_THAT(ValueListItems(d), ElementsAre(u"Standard", u"Own...", u"clRed"));
    EXPECT_EQ(MarkerTexts(d).Default, u"Standard");
    EXPECT_EQ(MarkerTexts(d).Custom, u"Own...");

    d.AllowDefault = false; // without the default marker, item 0 is the custom one
    EXPECT_EQ(MarkerTexts(d).Custom, u"Standard");

    d.ValueFlag = vfColors; // a built-in list keeps the built-in markers
    EXPECT_EQ(MarkerTexts(d).Custom, u"(Custom...)");
    TPropertyDefine Colors = Row(ptColors);
    Colors.ValueList = u"x, y";
    Colors.AllowDefault = true;
    EXPECT_EQ(MarkerTexts(Colors).Default, u"(Default)");
}

TEST(ValueList, EachTypeOffersItsList) {
    TPropertyDefine Boolean = Row(ptBoolean);
    EXPECT_THAT(ValueListItems(Boolean), ElementsAre(u"False", u"True"));

    TPropertyDefine Font = Row(ptFont);
    Font.AllowDefault = Font.AllowCustom = true;
    EXPECT_THAT(ValueListItems(Font), ElementsAre(u"(Default)", u"(Custom...)", u"Tahoma, 8, clBlack, 1"));

    TPropertyDefine Character = Row(ptCharacter);
    Character.ValueList = u"ABCD";
    EXPECT_THAT(ValueListItems(Character), ElementsAre(u"A", u"B", u"C", u"D"));
    EXPECT_EQ(ListItemText(Character, 4), u"");
    EXPECT_EQ(ListItemText(Character, -1), u"");

    TPropertyDefine Enumerate = Row(ptEnumerate);
    Enumerate.ValueFlag = vfBooleans;
    EXPECT_EQ(ValueListText(Enumerate), u"False, True");
    Enumerate.ValueFlag = 0; // a host-registered list
    SharedValueLists() = {u"one, two"};
    EXPECT_THAT(ValueListItems(Enumerate), ElementsAre(u"one", u"two"));
    SharedValueLists().clear();
    EXPECT_EQ(ValueListText(Enumerate), u""); // entry 0 no longer exists

    TPropertyDefine Colors = Row(ptColors);
    Colors.ColorsFlag = vfColors;
    Colors.AllowCustom = true;
    EXPECT_EQ(ListItemText(Colors, 0), u"(Custom...)");
    EXPECT_EQ(ValueListText(Row(ptInteger)), u"");
}

TEST(ValueList, MarkersMatchTrimmedAndWithoutRegardToCase) {
    EXPECT_TRUE(IsMarker(u"  (custom...) ", u"(Custom...)"));
    EXPECT_FALSE(IsMarker(u"(Custom)", u"(Custom...)"));
}

// ---- Colours ----

TEST(ColorText, ReadsNamesAndIntegerLiterals) {
    struct Case {
        String Text;
        TColor Expected;
    };
    const TColor Fallback = 0x123456;
    const Case Cases[] = {
        {u"clwhite", 0xFFFFFF},
        {u"CLRED", 0x0000FF},
        {u"  clNavy\t", 0x800000},
        {u" $00A5FF", 0x00A5FF},
        {u"$00A5FF ", Fallback},
        {u"(Default)", Fallback},
        {u"(Custom...)", Fallback},
        {u"", Fallback},
        {u"x1f", 0x1F},
        {u"X1F", 0x1F},
        {u"0x1F", 0x1F},
        {u"255", 255},
        {u"-5", -5},
        {u"+7", 7},
        {u"$FF000018", TColor(0xFF000018)},
        {u"$1FFFFFFFF", Fallback},
        {u"99999999999", Fallback},
        {u"$", Fallback},
        {u"12a", Fallback},
        {u"clWebOrange", 0x00A5FF},
        {u"clWebLightPink", 0xC1B6FF},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(TextToColor(c.Text, Fallback), c.Expected) << Utf8(c.Text);
}

TEST(ColorText, WritesTheFirstNameOrTheDollarForm) {
    EXPECT_EQ(ColorToText(0x808080), u"clGray"); // never clDkGray
    EXPECT_EQ(ColorToText(0xC0C0C0), u"clSilver");
    EXPECT_EQ(ColorToText(0x00A5FF), u"$00A5FF"); // the extra list names are not written
    EXPECT_EQ(ColorToText(0x000012), u"$000012");
    EXPECT_EQ(ColorToText(TColor(0xFF000018)), u"$FF000018");
    for (const TColorItem& Item : ColorItems)
        EXPECT_EQ(TextToColor(ColorToText(Item.Value), -1), Item.Value);
    for (TColor c : {0x00A5FF, 0x010203, 0xFFFFFE})
        EXPECT_EQ(TextToColor(ColorToText(c), -1), c);
}

// ---- Colour lists ----

TEST(ColorsItem, ReturnsSlotsAndFallsBack) {
    const String BarColors =
        u"$003FE8, $478F06, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, "
        u"clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack";
    EXPECT_EQ(ColorsItem(BarColors, 16, 0, u"x"), u"$003FE8");
    EXPECT_EQ(ColorsItem(BarColors, 16, 1, u"x"), u"$478F06");
    EXPECT_EQ(ColorsItem(BarColors, 16, 15, u"x"), u"clBlack");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ColorsItem(u"  ", 4, i, u"fb"), u"fb");
    EXPECT_EQ(ColorsItem(u"clRed,clLime", 8, 5, u"fb"), u"fb");
}

TEST(ColorsItem, RaisesForSlotsOutsideTheCount) {
    for (int Index : {-1, 4, 5}) {
        try {
            ColorsItem(u"", 4, Index, u"fb");
            ADD_FAILURE() << "no error for slot " << Index;
        } catch (const EPropertiesEditorError& e) {
            EXPECT_EQ(std::string(e.what()), "The index is out of the range: " + std::to_string(Index));
        }
    }
}

TEST(SlotItem, IsReadOnlyForSlotsOfTheRow) {
    EXPECT_EQ(SlotItemText(3, u"clRed"), u"03: clRed");
    int32_t Slot = -1;
    EXPECT_TRUE(IsSlotItem(u"03: clRed", 16, &Slot));
    EXPECT_EQ(Slot, 3);
    EXPECT_TRUE(IsSlotItem(u"15: x", 16));
    EXPECT_FALSE(IsSlotItem(u"16: x", 16));
    EXPECT_FALSE(IsSlotItem(u"99: clRed", 16));
    EXPECT_FALSE(IsSlotItem(u"a3: x", 16));
    EXPECT_FALSE(IsSlotItem(u"clRed,clLime", 16));
    EXPECT_FALSE(IsSlotItem(u"03", 16));
}

// ---- Fonts ----

TEST(FontText, WritesStylesInOrderAndReadsExactlyThose) {
    TFont Font;
    Font.SetStyle(TFontStyles().Include(fsItalic).Include(fsBold));
    const String Text = FontToText(Font);
    EXPECT_EQ(Text, u"\"Tahoma\", 8, $000000, 1, fsBold, fsItalic");

    TFont Read;
    Read.SetStyle(TFontStyles().Include(fsUnderline).Include(fsStrikeOut));
    int Changes = 0;
    Read.OnChange = [&](TFont&) { ++Changes; };
    TextToFont(Text, Read);
    EXPECT_TRUE(Read.SameAttributes(Font));
    EXPECT_EQ(Changes, 1); // one notification for the whole font
}

TEST(FontText, FillsMissingAndUnreadableParts) {
    struct Case {
        String Text;
        String Name;
        int32_t Size;
        TColor Color;
        int Charset;
        uint8_t Styles;
    };
    const Case Cases[] = {
        {u"Arial", u"Arial", 8, clBlack, 1, 0},
        {u"", u"Tahoma", 8, clBlack, 1, 0},
        {u"Tahoma, 8, clBlack, 1", u"Tahoma", 8, clBlack, 1, 0},
        {u"Arial, big, nocolour, x", u"Arial", 8, clBlack, 1, 0},
        {u"\"Times New Roman\", 12, clRed, 0, fsUnderline, fsStrikeOut", u"Times New Roman", 12, 0x0000FF, 0,
         0b1100},
        {u"Arial, 9, $00FF00, 300", u"Arial", 9, 0x00FF00, 1, 0},
        {u"Arial, 9, clBlack, 1, fsbold", u"Arial", 9, clBlack, 1, 0}, // style names are case-sensitive
    };
    for (const Case& c : Cases) {
        TFont Font;
        Font.SetStyle(TFontStyles().Include(fsBold));
        TextToFont(c.Text, Font);
        EXPECT_EQ(Font.Name(), c.Name) << Utf8(c.Text);
        EXPECT_EQ(Font.Size(), c.Size) << Utf8(c.Text);
        EXPECT_EQ(Font.Color(), c.Color) << Utf8(c.Text);
        EXPECT_EQ(Font.Charset(), c.Charset) << Utf8(c.Text);
        EXPECT_EQ(Font.Style().Bits, c.Styles) << Utf8(c.Text);
    }
}

TEST(FontText, DefaultTextAndWrittenFormReadBackAlike) {
    TFont FromDefault, FromWritten;
    TextToFont(u"Tahoma, 8, clBlack, 1", FromDefault);
    TextToFont(FontToText(FromDefault), FromWritten);
    EXPECT_TRUE(FromWritten.SameAttributes(FromDefault));

    TFont Odd;
    Odd.SetName(u"My \"Quoted\" Face, Inc");
    Odd.SetColor(0x123456);
    Odd.SetSize(11);
    Odd.SetStyle(TFontStyles().Include(fsStrikeOut));
    TFont Back;
    TextToFont(FontToText(Odd), Back);
    EXPECT_TRUE(Back.SameAttributes(Odd)) << Utf8(FontToText(Odd));
}

// ---- Numbers ----

TEST(NumberText, UsesTheLocaleSeparator) {
    TSeparator Comma(u',');
    EXPECT_EQ(FloatToText(0.2, 2), u"0,20");
    EXPECT_EQ(FloatToText(2, 1), u"2,0");
    EXPECT_EQ(FloatToText(-1.005, 0), u"-1");
    double Value = 0;
    EXPECT_TRUE(TryTextToFloat(u" 0,21 ", Value));
    EXPECT_DOUBLE_EQ(Value, 0.21);
    EXPECT_FALSE(TryTextToFloat(u"0.21", Value)); // a dot is not this locale's separator
    EXPECT_FALSE(TryTextToFloat(u"", Value));
    EXPECT_FALSE(TryTextToFloat(u"1,2x", Value));

    TSeparator Dot(u'.');
    EXPECT_EQ(FloatToText(0.2, 2), u"0.20");
    EXPECT_TRUE(TryTextToFloat(u"-3.5", Value));
    EXPECT_DOUBLE_EQ(Value, -3.5);
}

TEST(NumberText, IntegersAreDecimalOrHexadecimalLiterals) {
    EXPECT_EQ(TextToIntDef(u"  42", 0), 42);
    EXPECT_EQ(TextToIntDef(u"42 ", 0), 0);
    EXPECT_EQ(TextToIntDef(u"-2147483648", 0), INT32_MIN);
    EXPECT_EQ(TextToIntDef(u"2147483648", 7), 7);
    EXPECT_EQ(TextToIntDef(u"$10", 0), 16);
    EXPECT_EQ(PowerOfTen(3), 1000);
}

// ---- Escapes ----

TEST(EscapedText, EscapesControlAndHighCharacters) {
    EXPECT_EQ(EscapeText(u"a\tb\u00e9c"), u"a%09b%E9c");
    EXPECT_EQ(EscapeText(u"50%"), u"50%%");
    EXPECT_EQ(EscapeText(u"\x7f\x80"), u"%7F%80"); // DEL is a control character too
    EXPECT_EQ(EscapeText(u"\u20ac1"), u"\u20ac1"); // shown as itself: it reads back unchanged
}

TEST(EscapedText, UnescapesOnlyWellFormedEscapes) {
    struct Case {
        String Text;
        String Plain;
    };
    const Case Cases[] = {
        {u"A%0DB", u"A\rB"}, {u"50%%", u"50%"},   {u"%zz", u"%zz"},     {u"%", u"%"},
        {u"%4", u"%4"},      {u"%e9", u"\u00e9"}, {u"%z%41", u"%z%41"}, {u"%%41", u"%41"},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(UnescapeText(c.Text), c.Plain) << Utf8(c.Text);
}

TEST(EscapedText, EveryTextSurvivesEscapingAndUnescaping) {
    String All;
    for (char16_t c = 0; c < 0x300; ++c)
        All += c;
    All += u"%%41%zz\U0001F600";
    EXPECT_EQ(UnescapeText(EscapeText(All)), All);
}

// ---- Definition lines ----

TEST(DefinitionLine, WritesTheStoredFormat) {
    TPropertyDefine d = Row(ptInteger, u"Module");
    d.DefaultValue = u"1";
    d.AllowDefault = d.AllowCustom = true;
    d.MinValue = 1;
    d.MaxValue = 99;
    EXPECT_EQ(DefineToLine(d), u"Module=8:1::000000FFFFFFFF0000FFFFFF1101:1,99,1");

    TPropertyDefine Double = Row(ptDouble, u"Ratio");
    Double.MinFloat = 1;
    Double.MaxFloat = 10;
    Double.Decimal = 1;
    TSeparator Comma(u',');
    EXPECT_EQ(DefineToLine(Double), u"Ratio=9:::000000FFFFFFFF0000FFFFFF0001:1.00,10.00,1");
}

TEST(DefinitionLine, EveryRowTypeSurvivesTheRoundTrip) {
    std::vector<TPropertyDefine> Rows;
    TPropertyDefine Title = Row(ptTitle, u"Heading");
    Title.AllowCustom = true;
    Title.NameBGColor = 0xC0C0C0;
    Rows.push_back(Title);
    TPropertyDefine Text = Row(ptString, u"Barcode");
    Text.DefaultValue = u"1234567890";
    Text.ReadOnly = true;
    Rows.push_back(Text);
    TPropertyDefine Enumerate = Row(ptEnumerate, u"Orientation");
    Enumerate.DefaultValue = u"boLeftRight";
    Enumerate.ValueList = u"boLeftRight, boRightLeft, boTopBottom, boBottomTop";
    Rows.push_back(Enumerate);
    TPropertyDefine Boolean = Row(ptBoolean, u"Stretch");
    Boolean.ValueFlag = vfBooleans;
    Boolean.Enabled = false;
    Rows.push_back(Boolean);
    TPropertyDefine Character = Row(ptCharacter, u"StartCode");
    Character.ValueList = u"ABCD";
    Rows.push_back(Character);
    TPropertyDefine Color = Row(ptColor, u"BarColor");
    Color.DefaultValue = u"$00A5FF";
    Color.CustomValue = u"$0000FF";
    Color.AllowDefault = Color.AllowCustom = true;
    Color.ValueFGColor = 0x123456;
    Rows.push_back(Color);
    TPropertyDefine Colors = Row(ptColors, u"BarColors");
    Colors.DefaultValue = u"$003FE8, $478F06, clBlack";
    Colors.Number = 16;
    Colors.Reversed = true;
    Colors.ColorsText = u"clRed, clLime";
    Rows.push_back(Colors);
    TPropertyDefine Font = Row(ptFont, u"TextFont");
    Font.DefaultValue = u"Tahoma, 8, clBlack, 1";
    Font.ValueFlag = vfFont;
    Rows.push_back(Font);
    TPropertyDefine Integer = Row(ptInteger, u"Height");
    Integer.MinValue = -1280;
    Integer.MaxValue = 1280;
    Integer.Increment = 5;
    Rows.push_back(Integer);
    TPropertyDefine Double = Row(ptDouble, u"Ratio");
    Double.MinFloat = 0.01;
    Double.MaxFloat = 10;
    Double.Decimal = 2;
    Rows.push_back(Double);

    for (char16_t Separator : {u'.', u','}) {
        TSeparator Locale(Separator);
        for (const TPropertyDefine& d : Rows)
            EXPECT_EQ(LineToDefine(DefineToLine(d)), d) << Utf8(DefineToLine(d));
    }
}

TEST(DefinitionLine, UnreadablePartsTakeTheirDefaults) {
    const TPropertyDefine Bare = LineToDefine(u"Bare=");
    EXPECT_EQ(Bare.Name, u"Bare");
    EXPECT_EQ(Bare.PropType, ptString);
    EXPECT_EQ(Bare.NameFGColor, 0x000000);
    EXPECT_EQ(Bare.NameBGColor, 0xFFFFFF);
    EXPECT_EQ(Bare.ValueFGColor, 0xFF0000);
    EXPECT_EQ(Bare.ValueBGColor, 0xFFFFFF);
    EXPECT_FALSE(Bare.Enabled); // only a '1' sets a flag

    const TPropertyDefine Broken = LineToDefine(u"N=42:d:c:00000GFFFFFF:x,y");
    EXPECT_EQ(Broken.PropType, ptString);
    EXPECT_EQ(Broken.NameFGColor, 0x000000);
    EXPECT_EQ(Broken.NameBGColor, 0xFFFFFF);

    const TPropertyDefine Numbers = LineToDefine(u"N=8:::000000FFFFFFFF0000FFFFFF0001:a,,");
    EXPECT_EQ(Numbers.MinValue, 0);
    EXPECT_EQ(Numbers.MaxValue, 0);
    EXPECT_EQ(Numbers.Increment, 1);
    const TPropertyDefine List = LineToDefine(u"N=2:::000000FFFFFFFF0000FFFFFF0001:x,a: b, c");
    EXPECT_EQ(List.ValueFlag, 0);
    EXPECT_EQ(List.ValueList, u"a: b, c"); // the list keeps its colons and commas
}

TEST(DefinitionLine, ShortTextsAreCutAndColoursCannotSpillIntoTheirNeighbours) {
    TPropertyDefine d = Row(ptEnumerate);
    d.ValueList = String(300, u'x');
    d.NameBGColor = TColor(0xFF000018); // a system colour: only its low three bytes are kept
    d.ReadOnly = true;
    const TPropertyDefine Back = LineToDefine(DefineToLine(d));
    EXPECT_EQ(Back.ValueList, String(255, u'x'));
    EXPECT_EQ(Back.NameBGColor, 0x000018);
    EXPECT_EQ(Back.ValueFGColor, d.ValueFGColor);
    EXPECT_TRUE(Back.ReadOnly);
    EXPECT_TRUE(Back.Enabled);
}
