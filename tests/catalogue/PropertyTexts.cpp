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
    // The separator in force is saved before the new one is set, so the destructor can put it
    // back. Two guards in one scope are destroyed in reverse order: the inner one restores the
    // outer one's separator, then the outer one restores the original.
    explicit TSeparator(char16_t Separator) : FSaved(DecimalSeparator()) { SetDecimalSeparator(Separator); }
    ~TSeparator() { SetDecimalSeparator(FSaved); }

private:
    // The decimal separator that was in force when this guard was built.
    char16_t FSaved;
};

// Only the name and the row type are set; every other field keeps TPropertyDefine's own defaults,
// which the marker, colour and definition-line checks below rely on.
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
    // Blanks before an item are skipped, an empty item between two commas is kept, a doubled quote
    // inside quotes reads as one quote, and a quote that is never closed runs to the end of the
    // text.
    const Case cases[] = {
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
    // The text is streamed with each failure so that the failing case is named.
    for (const Case& c : cases)
        EXPECT_EQ(SplitCommaList(c.Text), c.Items) << Utf8(c.Text);
}

TEST(CommaList, WritesWhatItReadsBack) {
    // These lists hold items that need quoting (a blank, a quote, a tab, a comma) and empty items,
    // so the round trip checks the quoting rules as well as plain joining.
    const std::vector<std::vector<String>> lists = {{u"a", u"b c", u"q\"t", u""},
                                                    {u""},
                                                    {u"", u"x"},
                                                    {u"tab\there", u"comma,in"},
                                                    {u"clRed", u"$00FF00"}};
    for (const auto& items : lists)
        EXPECT_EQ(SplitCommaList(JoinCommaList(items)), items) << Utf8(JoinCommaList(items));
    // Only the item that holds a blank gets quotes; a plain item is written bare.
    EXPECT_EQ(JoinCommaList({u"a", u"b c"}), u"a,\"b c\"");
    // A lone empty item must be written as a pair of quotes, because an empty text reads back as
    // no items at all.
    EXPECT_EQ(JoinCommaList({u""}), u"\"\"");
}

// ---- Value lists and markers ----

TEST(ValueList, ColourRowWithBothMarkersOffersTheMarkersThenTheColourNames) {
    TPropertyDefine d = Row(ptColor);
    d.AllowDefault = d.AllowCustom = true;
    const auto items = ValueListItems(d);
    // 26 items: the two markers at 0 and 1, then the colour names at 2 through 25.
    ASSERT_EQ(items.size(), 26u);
    EXPECT_EQ(items[0], u"(Default)");
    EXPECT_EQ(items[1], u"(Custom...)");
    EXPECT_EQ(items[2], u"clBlack");
    EXPECT_EQ(items[25], u"clWebLightPink");

    // Dropping the default marker moves the custom marker to index 0 and shifts every colour name
    // down by one.
    d.AllowDefault = false; // only the custom marker
    EXPECT_EQ(ListItemText(d, 0), u"(Custom...)");
    EXPECT_EQ(ListItemText(d, 1), u"clBlack");
}

TEST(ValueList, OwnListGetsNoMarkersAndSuppliesTheMarkerTexts) {
    TPropertyDefine d = Row(ptColor);
    d.AllowDefault = d.AllowCustom = true;
    // With a list of its own, the row shows exactly those items and no built-in markers.
    d.ValueList = u"Standard, Own..., clRed";
    EXPECT_THAT(ValueListItems(d), ElementsAre(u"Standard", u"Own...", u"clRed"));
    EXPECT_EQ(MarkerTexts(d).Default, u"Standard");
    EXPECT_EQ(MarkerTexts(d).Custom, u"Own...");

    // The marker texts are taken by position in the row's own list: with the default marker
    // allowed, item 0 is the default text and item 1 is the custom text.
    d.AllowDefault = false; // without the default marker, item 0 is the custom one
    EXPECT_EQ(MarkerTexts(d).Custom, u"Standard");

    // A built-in value flag takes precedence over the row's own list when the marker texts are
    // chosen.
    d.ValueFlag = vfColors; // a built-in list keeps the built-in markers
    EXPECT_EQ(MarkerTexts(d).Custom, u"(Custom...)");
    // This colour-list row has its own list but no colours flag, and it still reports the built-in
    // default marker.
    TPropertyDefine colors = Row(ptColors);
    colors.ValueList = u"x, y";
    colors.AllowDefault = true;
    EXPECT_EQ(MarkerTexts(colors).Default, u"(Default)");
}

TEST(ValueList, EachTypeOffersItsList) {
    TPropertyDefine boolean = Row(ptBoolean);
    // A boolean row offers False and True without any list being set.
    EXPECT_THAT(ValueListItems(boolean), ElementsAre(u"False", u"True"));

    TPropertyDefine font = Row(ptFont);
    font.AllowDefault = font.AllowCustom = true;
    // After the two markers, a font row offers the default font text as its only value.
    EXPECT_THAT(ValueListItems(font), ElementsAre(u"(Default)", u"(Custom...)", u"Tahoma, 8, clBlack, 1"));

    TPropertyDefine character = Row(ptCharacter);
    // A character row splits its list into single characters; an index past the end or below zero
    // gives an empty text.
    character.ValueList = u"ABCD";
    EXPECT_THAT(ValueListItems(character), ElementsAre(u"A", u"B", u"C", u"D"));
    EXPECT_EQ(ListItemText(character, 4), u"");
    EXPECT_EQ(ListItemText(character, -1), u"");

    TPropertyDefine enumerate = Row(ptEnumerate);
    enumerate.ValueFlag = vfBooleans;
    EXPECT_EQ(ValueListText(enumerate), u"False, True");
    // With the flag at zero, the row reads entry 0 of the shared lists. The test fills that global
    // and clears it again afterwards, so other tests see no shared lists.
    enumerate.ValueFlag = 0; // a host-registered list
    SharedValueLists() = {u"one, two"};
    EXPECT_THAT(ValueListItems(enumerate), ElementsAre(u"one", u"two"));
    SharedValueLists().clear();
    EXPECT_EQ(ValueListText(enumerate), u""); // entry 0 no longer exists

    TPropertyDefine colors = Row(ptColors);
    // A colour-list row takes its built-in list through ColorsFlag, not ValueFlag.
    colors.ColorsFlag = vfColors;
    colors.AllowCustom = true;
    EXPECT_EQ(ListItemText(colors, 0), u"(Custom...)");
    // An integer row has no list, so its list text is empty.
    EXPECT_EQ(ValueListText(Row(ptInteger)), u"");
}

TEST(ValueList, MarkersMatchTrimmedAndWithoutRegardToCase) {
    // Surrounding blanks and letter case are ignored, but the rest of the text must match the
    // marker exactly.
    EXPECT_TRUE(IsMarker(u"  (custom...) ", u"(Custom...)"));
    EXPECT_FALSE(IsMarker(u"(Custom)", u"(Custom...)"));
}

// ---- Colours ----

TEST(ColorText, ReadsNamesAndIntegerLiterals) {
    struct Case {
        String Text;
        TColor Expected;
    };
    // The fallback is returned for any text that is neither a known name nor a complete integer
    // literal.
    const TColor fallback = 0x123456;
    // Names are trimmed on both sides and matched without regard to case. A dollar literal with a
    // trailing blank fails, while leading blanks are skipped. Values beyond 32 bits fall back, a
    // set high byte is kept, and an extra name such as clWebOrange is read even though ColorToText
    // never writes it.
    const Case cases[] = {
        {u"clwhite", 0xFFFFFF},
        {u"CLRED", 0x0000FF},
        {u"  clNavy\t", 0x800000},
        {u" $00A5FF", 0x00A5FF},
        {u"$00A5FF ", fallback},
        {u"(Default)", fallback},
        {u"(Custom...)", fallback},
        {u"", fallback},
        {u"x1f", 0x1F},
        {u"X1F", 0x1F},
        {u"0x1F", 0x1F},
        {u"255", 255},
        {u"-5", -5},
        {u"+7", 7},
        {u"$FF000018", TColor(0xFF000018)},
        {u"$1FFFFFFFF", fallback},
        {u"99999999999", fallback},
        {u"$", fallback},
        {u"12a", fallback},
        {u"clWebOrange", 0x00A5FF},
        {u"clWebLightPink", 0xC1B6FF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextToColor(c.Text, fallback), c.Expected) << Utf8(c.Text);
}

TEST(ColorText, WritesTheFirstNameOrTheDollarForm) {
    // When two names share a value, the first name in the list is the one written.
    EXPECT_EQ(ColorToText(0x808080), u"clGray"); // never clDkGray
    EXPECT_EQ(ColorToText(0xC0C0C0), u"clSilver");
    EXPECT_EQ(ColorToText(0x00A5FF), u"$00A5FF"); // the extra list names are not written
    EXPECT_EQ(ColorToText(0x000012), u"$000012");
    EXPECT_EQ(ColorToText(TColor(0xFF000018)), u"$FF000018");
    // Every named colour, and a few values with no name, must read back to the same value.
    for (const TColorItem& item : ColorItems)
        EXPECT_EQ(TextToColor(ColorToText(item.Value), -1), item.Value);
    for (TColor c : {0x00A5FF, 0x010203, 0xFFFFFE})
        EXPECT_EQ(TextToColor(ColorToText(c), -1), c);
}

// ---- Colour lists ----

TEST(ColorsItem, ReturnsSlotsAndFallsBack) {
    // A sixteen-slot colour text: two literals followed by fourteen names.
    const String barColors =
        u"$003FE8, $478F06, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, "
        u"clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack";
    EXPECT_EQ(ColorsItem(barColors, 16, 0, u"x"), u"$003FE8");
    EXPECT_EQ(ColorsItem(barColors, 16, 1, u"x"), u"$478F06");
    EXPECT_EQ(ColorsItem(barColors, 16, 15, u"x"), u"clBlack");
    // A blank text gives the fallback for every slot below the count, and a slot past the last
    // listed colour but still below the count does the same.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ColorsItem(u"  ", 4, i, u"fb"), u"fb");
    EXPECT_EQ(ColorsItem(u"clRed,clLime", 8, 5, u"fb"), u"fb");
}

TEST(ColorsItem, RaisesForSlotsOutsideTheCount) {
    // Both -1 and indexes at or past the count of 4 must throw. ADD_FAILURE is reached only when
    // no exception is raised, and the message must carry the index it was given.
    for (int index : {-1, 4, 5}) {
        try {
            ColorsItem(u"", 4, index, u"fb");
            ADD_FAILURE() << "no error for slot " << index;
        } catch (const EPropertiesEditorError& e) {
            EXPECT_EQ(std::string(e.what()), "The index is out of the range: " + std::to_string(index));
        }
    }
}

TEST(SlotItem, IsReadOnlyForSlotsOfTheRow) {
    // A slot item is the two-digit slot, a colon, a blank and the colour.
    EXPECT_EQ(SlotItemText(3, u"clRed"), u"03: clRed");
    int32_t slot = -1;
    // The slot index is read back through the optional pointer. It must be two digits followed by
    // a colon and lie below the count, so 16 fails for a count of 16, and "03" without a colon
    // fails.
    EXPECT_TRUE(IsSlotItem(u"03: clRed", 16, &slot));
    EXPECT_EQ(slot, 3);
    EXPECT_TRUE(IsSlotItem(u"15: x", 16));
    EXPECT_FALSE(IsSlotItem(u"16: x", 16));
    EXPECT_FALSE(IsSlotItem(u"99: clRed", 16));
    EXPECT_FALSE(IsSlotItem(u"a3: x", 16));
    EXPECT_FALSE(IsSlotItem(u"clRed,clLime", 16));
    EXPECT_FALSE(IsSlotItem(u"03", 16));
}

// ---- Fonts ----

TEST(FontText, WritesStylesInOrderAndReadsExactlyThose) {
    TFont font;
    // Italic is included before bold, yet bold is written first, so the styles come out in a fixed
    // order. The name is quoted and the colour is written in dollar form.
    font.SetStyle(TFontStyles().Include(fsItalic).Include(fsBold));
    const String text = FontToText(font);
    EXPECT_EQ(text, u"\"Tahoma\", 8, $000000, 1, fsBold, fsItalic");

    TFont read;
    // The target font starts with other styles, so an exact match afterwards shows that reading
    // replaces the style set rather than adding to it.
    read.SetStyle(TFontStyles().Include(fsUnderline).Include(fsStrikeOut));
    int changes = 0;
    // Counts OnChange calls to show that a whole text is applied as one change.
    read.OnChange = [&](TFont&) { ++changes; };
    TextToFont(text, read);
    EXPECT_TRUE(read.SameAttributes(font));
    EXPECT_EQ(changes, 1); // one notification for the whole font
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
    // Missing parts take Tahoma, 8, clBlack and 1, and unreadable parts fall back to the same
    // values. A charset of 300 gives 1. The bits 0b1100 are underline and strikeout.
    const Case cases[] = {
        {u"Arial", u"Arial", 8, clBlack, 1, 0},
        {u"", u"Tahoma", 8, clBlack, 1, 0},
        {u"Tahoma, 8, clBlack, 1", u"Tahoma", 8, clBlack, 1, 0},
        {u"Arial, big, nocolour, x", u"Arial", 8, clBlack, 1, 0},
        {u"\"Times New Roman\", 12, clRed, 0, fsUnderline, fsStrikeOut", u"Times New Roman", 12, 0x0000FF, 0,
         0b1100},
        {u"Arial, 9, $00FF00, 300", u"Arial", 9, 0x00FF00, 1, 0},
        {u"Arial, 9, clBlack, 1, fsbold", u"Arial", 9, clBlack, 1, 0}, // style names are case-sensitive
    };
    for (const Case& c : cases) {
        TFont font;
        // Each case starts from a bold font, so a case that expects 0 shows that a text without
        // styles clears bold.
        font.SetStyle(TFontStyles().Include(fsBold));
        TextToFont(c.Text, font);
        EXPECT_EQ(font.Name(), c.Name) << Utf8(c.Text);
        EXPECT_EQ(font.Size(), c.Size) << Utf8(c.Text);
        EXPECT_EQ(font.Color(), c.Color) << Utf8(c.Text);
        EXPECT_EQ(font.Charset(), c.Charset) << Utf8(c.Text);
        EXPECT_EQ(font.Style().Bits, c.Styles) << Utf8(c.Text);
    }
}

TEST(FontText, DefaultTextAndWrittenFormReadBackAlike) {
    TFont fromDefault, fromWritten;
    // The short default text and the quoted form written from it must give the same font.
    TextToFont(u"Tahoma, 8, clBlack, 1", fromDefault);
    TextToFont(FontToText(fromDefault), fromWritten);
    EXPECT_TRUE(fromWritten.SameAttributes(fromDefault));

    TFont odd;
    // A name holding quotes and a comma must survive through FontToText's quoting.
    odd.SetName(u"My \"Quoted\" Face, Inc");
    odd.SetColor(0x123456);
    odd.SetSize(11);
    odd.SetStyle(TFontStyles().Include(fsStrikeOut));
    TFont back;
    TextToFont(FontToText(odd), back);
    EXPECT_TRUE(back.SameAttributes(odd)) << Utf8(FontToText(odd));
}

// ---- Numbers ----

TEST(NumberText, UsesTheLocaleSeparator) {
    TSeparator comma(u',');
    // The second argument fixes the number of decimals, so 2 with two decimals gives "2,0"'s
    // sibling "0,20", and -1.005 with none gives "-1".
    EXPECT_EQ(FloatToText(0.2, 2), u"0,20");
    EXPECT_EQ(FloatToText(2, 1), u"2,0");
    EXPECT_EQ(FloatToText(-1.005, 0), u"-1");
    double value = 0;
    // Blanks around a number are accepted when reading a float, unlike TextToIntDef, which rejects
    // a trailing blank.
    EXPECT_TRUE(TryTextToFloat(u" 0,21 ", value));
    EXPECT_DOUBLE_EQ(value, 0.21);
    EXPECT_FALSE(TryTextToFloat(u"0.21", value)); // a dot is not this locale's separator
    EXPECT_FALSE(TryTextToFloat(u"", value));
    EXPECT_FALSE(TryTextToFloat(u"1,2x", value));

    // This guard lives to the end of the test and is destroyed before the comma guard.
    TSeparator dot(u'.');
    EXPECT_EQ(FloatToText(0.2, 2), u"0.20");
    EXPECT_TRUE(TryTextToFloat(u"-3.5", value));
    EXPECT_DOUBLE_EQ(value, -3.5);
}

TEST(NumberText, IntegersAreDecimalOrHexadecimalLiterals) {
    // Leading blanks pass and a trailing blank gives the default. INT32_MIN still fits, while
    // 2147483648 overflows and returns the default 7. A dollar prefix reads hexadecimal.
    EXPECT_EQ(TextToIntDef(u"  42", 0), 42);
    EXPECT_EQ(TextToIntDef(u"42 ", 0), 0);
    EXPECT_EQ(TextToIntDef(u"-2147483648", 0), INT32_MIN);
    EXPECT_EQ(TextToIntDef(u"2147483648", 7), 7);
    EXPECT_EQ(TextToIntDef(u"$10", 0), 16);
    EXPECT_EQ(PowerOfTen(3), 1000);
}

// ---- Escapes ----

TEST(EscapedText, EscapesControlAndHighCharacters) {
    // Characters below 0x20 and from 0x7F through 0xFF are written as a percent sign and two
    // uppercase hex digits, and a literal percent sign is doubled.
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
    // Malformed escapes are kept as written, lowercase hex is accepted, and in "%%41" the doubled
    // percent is read first, leaving "41" as plain text.
    const Case cases[] = {
        {u"A%0DB", u"A\rB"}, {u"50%%", u"50%"},   {u"%zz", u"%zz"},     {u"%", u"%"},
        {u"%4", u"%4"},      {u"%e9", u"\u00e9"}, {u"%z%41", u"%z%41"}, {u"%%41", u"%41"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnescapeText(c.Text), c.Plain) << Utf8(c.Text);
}

TEST(EscapedText, EveryTextSurvivesEscapingAndUnescaping) {
    // Every character below 0x300, plus percent sequences and a surrogate pair, must survive the
    // round trip.
    String all;
    for (char16_t c = 0; c < 0x300; ++c)
        all += c;
    all += u"%%41%zz\U0001F600";
    EXPECT_EQ(UnescapeText(EscapeText(all)), all);
}

// ---- Definition lines ----

TEST(DefinitionLine, WritesTheStoredFormat) {
    TPropertyDefine d = Row(ptInteger, u"Module");
    d.DefaultValue = u"1";
    d.AllowDefault = d.AllowCustom = true;
    d.MinValue = 1;
    d.MaxValue = 99;
    // The line is the name, '=', then colon-separated parts. The part holding the default colours
    // as six hex digits each is followed by four flag digits; the first two of those differ from
    // the double row below, where AllowDefault and AllowCustom are unset. The line ends with the
    // bounds 1 and 99 and a third number.
    EXPECT_EQ(DefineToLine(d), u"Module=8:1::000000FFFFFFFF0000FFFFFF1101:1,99,1");

    TPropertyDefine asDouble = Row(ptDouble, u"Ratio");
    asDouble.MinFloat = 1;
    asDouble.MaxFloat = 10;
    asDouble.Decimal = 1;
    TSeparator comma(u',');
    // Under a comma locale, the float bounds are still written with a dot and with two decimals,
    // even though Decimal is 1.
    EXPECT_EQ(DefineToLine(asDouble), u"Ratio=9:::000000FFFFFFFF0000FFFFFF0001:1.00,10.00,1");
}

// Each row type is given some field away from its default, so a lost field shows up in the
// comparison.
TEST(DefinitionLine, EveryRowTypeSurvivesTheRoundTrip) {
    std::vector<TPropertyDefine> rows;
    TPropertyDefine title = Row(ptTitle, u"Heading");
    title.AllowCustom = true;
    title.NameBGColor = 0xC0C0C0;
    rows.push_back(title);
    TPropertyDefine text = Row(ptString, u"Barcode");
    text.DefaultValue = u"1234567890";
    text.ReadOnly = true;
    rows.push_back(text);
    TPropertyDefine enumerate = Row(ptEnumerate, u"Orientation");
    enumerate.DefaultValue = u"boLeftRight";
    enumerate.ValueList = u"boLeftRight, boRightLeft, boTopBottom, boBottomTop";
    rows.push_back(enumerate);
    TPropertyDefine boolean = Row(ptBoolean, u"Stretch");
    boolean.ValueFlag = vfBooleans;
    boolean.Enabled = false;
    rows.push_back(boolean);
    TPropertyDefine character = Row(ptCharacter, u"StartCode");
    character.ValueList = u"ABCD";
    rows.push_back(character);
    TPropertyDefine color = Row(ptColor, u"BarColor");
    color.DefaultValue = u"$00A5FF";
    color.CustomValue = u"$0000FF";
    color.AllowDefault = color.AllowCustom = true;
    color.ValueFGColor = 0x123456;
    rows.push_back(color);
    TPropertyDefine colors = Row(ptColors, u"BarColors");
    colors.DefaultValue = u"$003FE8, $478F06, clBlack";
    colors.Number = 16;
    colors.Reversed = true;
    colors.ColorsText = u"clRed, clLime";
    rows.push_back(colors);
    TPropertyDefine font = Row(ptFont, u"TextFont");
    font.DefaultValue = u"Tahoma, 8, clBlack, 1";
    font.ValueFlag = vfFont;
    rows.push_back(font);
    TPropertyDefine integer = Row(ptInteger, u"Height");
    integer.MinValue = -1280;
    integer.MaxValue = 1280;
    integer.Increment = 5;
    rows.push_back(integer);
    TPropertyDefine asDouble = Row(ptDouble, u"Ratio");
    asDouble.MinFloat = 0.01;
    asDouble.MaxFloat = 10;
    asDouble.Decimal = 2;
    rows.push_back(asDouble);

    // Each line is written and read under both separators, so a line must not depend on the locale
    // it was written in.
    for (char16_t separator : {u'.', u','}) {
        TSeparator locale(separator);
        for (const TPropertyDefine& d : rows)
            EXPECT_EQ(LineToDefine(DefineToLine(d)), d) << Utf8(DefineToLine(d));
    }
}

TEST(DefinitionLine, UnreadablePartsTakeTheirDefaults) {
    // With nothing after '=', the type, the colours and the flags all take their defaults.
    const TPropertyDefine bare = LineToDefine(u"Bare=");
    EXPECT_EQ(bare.Name, u"Bare");
    EXPECT_EQ(bare.PropType, ptString);
    EXPECT_EQ(bare.NameFGColor, 0x000000);
    EXPECT_EQ(bare.NameBGColor, 0xFFFFFF);
    EXPECT_EQ(bare.ValueFGColor, 0xFF0000);
    EXPECT_EQ(bare.ValueBGColor, 0xFFFFFF);
    EXPECT_FALSE(bare.Enabled); // only a '1' sets a flag

    // An unreadable type, and a colour block holding 'G', fall back to the string type and the
    // default colours.
    const TPropertyDefine broken = LineToDefine(u"N=42:d:c:00000GFFFFFF:x,y");
    EXPECT_EQ(broken.PropType, ptString);
    EXPECT_EQ(broken.NameFGColor, 0x000000);
    EXPECT_EQ(broken.NameBGColor, 0xFFFFFF);

    // An unreadable or empty bound gives 0, while an empty increment gives 1.
    const TPropertyDefine numbers = LineToDefine(u"N=8:::000000FFFFFFFF0000FFFFFF0001:a,,");
    EXPECT_EQ(numbers.MinValue, 0);
    EXPECT_EQ(numbers.MaxValue, 0);
    EXPECT_EQ(numbers.Increment, 1);
    // The unreadable "x" leaves the flag at 0, and everything after its comma is taken whole as
    // the list.
    const TPropertyDefine list = LineToDefine(u"N=2:::000000FFFFFFFF0000FFFFFF0001:x,a: b, c");
    EXPECT_EQ(list.ValueFlag, 0);
    EXPECT_EQ(list.ValueList, u"a: b, c"); // the list keeps its colons and commas
}

TEST(DefinitionLine, ShortTextsAreCutAndColoursCannotSpillIntoTheirNeighbours) {
    TPropertyDefine d = Row(ptEnumerate);
    // A 300-character list comes back cut to 255 characters.
    d.ValueList = String(300, u'x');
    d.NameBGColor = TColor(0xFF000018); // a system colour: only its low three bytes are kept
    d.ReadOnly = true;
    const TPropertyDefine back = LineToDefine(DefineToLine(d));
    EXPECT_EQ(back.ValueList, String(255, u'x'));
    EXPECT_EQ(back.NameBGColor, 0x000018);
    // The neighbouring colour and the flags must come back unchanged after the high byte is
    // dropped.
    EXPECT_EQ(back.ValueFGColor, d.ValueFGColor);
    EXPECT_TRUE(back.ReadOnly);
    EXPECT_TRUE(back.Enabled);
}
