// GS1 element strings in brackets: the identifier table's shape and a few of its figures,
// the data a GS1-128 symbol carries for real label contents (separators where GS1 requires
// them), and a table of faulty texts, each refused with its message and position.
#include "barcode/gs1/pGS1ElementString.h"

#include <gtest/gtest.h>

#include <string>

using namespace stavora;

namespace {

std::string Utf8(const String& Text) {
    return std::string(Text.begin(), Text.end());
}

} // namespace

TEST(GS1Identifiers, TableIsOrderedAndEachEntryIsWellFormed) {
    std::string_view previous;
    for (const TGS1Identifier* e = GS1IdentifiersBegin(); e != GS1IdentifiersEnd(); ++e) {
        SCOPED_TRACE(std::string(e->First));
        EXPECT_GE(e->First.size(), 2u);
        EXPECT_LE(e->First.size(), 4u);
        EXPECT_EQ(e->First.size(), e->Last.size());
        EXPECT_LE(e->First, e->Last);
        EXPECT_LT(previous, e->First); // ascending: no entry hides another
        previous = e->Last;
        ASSERT_GE(e->FieldCount, 1);
        ASSERT_LE(e->FieldCount, MaxGS1Fields);
        bool optionalSeen = false;
        for (int32_t k = 0; k < e->FieldCount; ++k) {
            const TGS1Field& f = e->Fields[k];
            EXPECT_GE(f.MaxLength, f.MinLength);
            EXPECT_GE(f.MinLength, 1);
            // Only the last field may vary in length; optional ones come last.
            if (k + 1 < e->FieldCount) {
                EXPECT_EQ(f.MinLength, f.MaxLength);
            }
            if (optionalSeen) {
                EXPECT_TRUE(f.Optional);
            }
            optionalSeen = optionalSeen || f.Optional;
            const bool onText = f.Check == gfcMinus || f.Check == gfcCountryLetters || f.Check == gfcIBAN;
            if (f.Check != gfcNone && !onText) {
                EXPECT_EQ(f.CharSet, gcsNumeric);
            }
            const bool varies = f.Check == gfcCountries || f.Check == gfcIBAN;
            if (f.Check >= gfcDate && !varies) {
                EXPECT_EQ(f.MinLength, f.MaxLength);
            }
        }
    }
}

TEST(GS1Identifiers, FiguresOfTheCommonIdentifiers) {
    struct Case {
        const char* AI;
        TGS1CharSet Set;
        int32_t Min, Max;
        TGS1FieldCheck Check;
    };
    const Case cases[] = {
        {"00", gcsNumeric, 18, 18, gfcCheckDigit},
        {"01", gcsNumeric, 14, 14, gfcCheckDigit},
        {"10", gcsSet82, 1, 20, gfcNone},
        {"11", gcsNumeric, 6, 6, gfcDateDay00},
        {"17", gcsNumeric, 6, 6, gfcDateDay00},
        {"21", gcsSet82, 1, 20, gfcNone},
        {"30", gcsNumeric, 1, 8, gfcNone},
        {"3103", gcsNumeric, 6, 6, gfcNone},
        {"3925", gcsNumeric, 1, 15, gfcNone},
        {"410", gcsNumeric, 13, 13, gfcCheckDigit},
        {"7006", gcsNumeric, 6, 6, gfcDate},
        {"8010", gcsSet39, 1, 30, gfcNone},
        {"99", gcsSet82, 1, 90, gfcNone},
        // Added in the latest releases.
        {"4330", gcsNumeric, 6, 6, gfcNone},
        {"4333", gcsNumeric, 6, 6, gfcNone},
        {"7011", gcsNumeric, 6, 6, gfcDate},
        {"7041", gcsSet82, 1, 4, gfcNone},
        {"7250", gcsNumeric, 8, 8, gfcDate8},
        {"7251", gcsNumeric, 8, 8, gfcDate8},
        {"7256", gcsSet82, 1, 90, gfcNone},
        {"7259", gcsSet82, 1, 40, gfcNone},
        {"8014", gcsSet82, 1, 25, gfcNone},
        {"8030", gcsSet64, 1, 90, gfcNone},
    };
    for (const Case& c : cases) {
        const TGS1Identifier* e = FindGS1Identifier(c.AI);
        ASSERT_NE(e, nullptr) << c.AI;
        EXPECT_EQ(e->Fields[0].CharSet, c.Set) << c.AI;
        EXPECT_EQ(e->Fields[0].MinLength, c.Min) << c.AI;
        EXPECT_EQ(e->Fields[0].MaxLength, c.Max) << c.AI;
        EXPECT_EQ(e->Fields[0].Check, c.Check) << c.AI;
    }
    // Codes that pass: a country, several, the euro, an IBAN with its check digits right.
    for (const char16_t* valid :
         {u"(01)09501101530003(422)276", u"(01)09501101530003(423)276040528",
          u"(01)09501101530003(7030)999ABC", u"(00)095011010000000001(4307)DE(4321)1",
          u"(8020)A1(415)9501101530003(3911)978100", u"(8020)A1(415)9501101530003(8007)NO9386011117947",
          u"(8020)A1(415)9501101530003(8007)BE68539007547034"})
        EXPECT_EQ(ReadBracketedGS1(valid).Message, u"") << Utf8(valid);
    for (const char* unknown : {"04", "14", "23", "3106", "3380", "89", "0", "01234"})
        EXPECT_EQ(FindGS1Identifier(unknown), nullptr) << unknown;
    for (const char* predefined : {"00", "01", "17", "20", "3103", "3695", "410"})
        EXPECT_TRUE(IsPredefinedLengthGS1(predefined)) << predefined;
    for (const char* separated : {"10", "21", "30", "37", "3922", "402", "7003", "8005", "90"})
        EXPECT_FALSE(IsPredefinedLengthGS1(separated)) << separated;
}

TEST(GS1ElementString, LabelContentsBecomeSymbolDataWithSeparatorsWhereRequired) {
    struct Case {
        const char16_t* Text;
        const char16_t* Data; // "\1" is FNC1
        const char16_t* Printed;
    };
    const Case cases[] = {
        // GTIN, expiry, batch last: nothing needs a separator.
        {u"(01)09501101530003(17)140704(10)AB-123",
         u"010950110153000317140704"
         u"10AB-123",
         u"(01)09501101530003(17)140704(10)AB-123"},
        // Square brackets are read the same and printed as parentheses.
        {u"[00]095011010000000001", u"00095011010000000001", u"(00)095011010000000001"},
        // A batch in the middle is ended by FNC1; a serial last is not.
        {u"(01)09501101530003(10)ABC(21)XYZ",
         u"0109501101530003"
         u"10ABC\\1"
         u"21XYZ",
         u"(01)09501101530003(10)ABC(21)XYZ"},
        // Net weight in kg with three decimals, best before the whole month (day 00).
        {u"(01)09501101530003(3103)001250(15)250100(10)L1",
         u"0109501101530003"
         u"3103001250"
         u"15250100"
         u"10L1",
         u"(01)09501101530003(3103)001250(15)250100(10)L1"},
        // A price with two decimals is not of predefined length: FNC1 after it.
        {u"(01)09501101530003(30)5(3922)1234(10)X",
         u"0109501101530003"
         u"305\\1"
         u"39221234\\1"
         u"10X",
         u"(01)09501101530003(30)5(3922)1234(10)X"},
        // Square brackets leave parentheses to the data.
        {u"[01]09501101530003[10]A(B)C[21]1",
         u"0109501101530003"
         u"10A(B)C\\1"
         u"211",
         u"(01)09501101530003(10)A(B)C(21)1"},
        // An SSCC, the GTIN of the contents, their count and a variable count.
        {u"(00)095011010000000001(02)09501101530003(37)12(30)5",
         u"00095011010000000001"
         u"0209501101530003"
         u"3712\\1"
         u"305",
         u"(00)095011010000000001(02)09501101530003(37)12(30)5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.Text));
        const TGS1ElementStrings read = ReadBracketedGS1(c.Text);
        EXPECT_EQ(Utf8(read.Message), "");
        EXPECT_EQ(read.ErrorPosition, 0);
        EXPECT_EQ(Utf8(GS1SymbolData(read.Elements)), Utf8(c.Data));
        EXPECT_EQ(Utf8(GS1HumanReadable(read.Elements)), Utf8(c.Printed));
    }

    // Every character of the data points back at the character of the text it comes from.
    std::vector<int32_t> positions;
    const String text = u"(10)AB(21)C";
    const String data = GS1SymbolData(ReadBracketedGS1(text).Elements, &positions);
    EXPECT_EQ(Utf8(data), "10AB\\121C");
    EXPECT_EQ(positions, (std::vector<int32_t>{2, 3, 5, 6, 8, 8, 8, 9, 11}));
}

TEST(GS1ElementString, FaultsNameTheIdentifierThePositionAndWhatWasExpected) {
    struct Case {
        const char16_t* Text;
        int32_t Position;
        const char* Message;
    };
    const Case cases[] = {
        {u"(01)09501101530004", 18, "AI (01) at character 18: check digit '3' expected, not '4'"},
        {u"(00)095011010000000002", 22, "AI (00) at character 22: check digit '1' expected, not '2'"},
        {u"(01)09501101530003(23)1", 20, "AI (23) at character 20: unknown application identifier"},
        {u"(10)ABCDEFGHIJKLMNOPQRSTU", 25,
         "AI (10) at character 25: at most 20 characters expected, 21 found"},
        {u"(01)0950110153000A", 18, "AI (01) at character 18: a digit expected, not 'A'"},
        // A control character is named escaped, never written to the terminal as it is.
        {u"(10)\x1B[31m", 5, "AI (10) at character 5: a character of GS1 set 82 expected, not '%1B'"},
        {u"(1\x7F)X", 2,
         "Character 2: an application identifier of two to four digits expected in brackets, not \"1%7F\""},
        {u"(17)141304", 7, "AI (17) at character 7: month 01 to 12 expected, not 13"},
        {u"(17)140231", 9, "AI (17) at character 9: day 00 to 28 expected, not 31"},
        {u"(7006)160200", 11, "AI (7006) at character 11: day 01 to 29 expected, not 00"},
        {u"(7003)1407042460", 13, "AI (7003) at character 13: hour 00 to 23 expected, not 24"},
        {u"(10)(21)X", 5, "AI (10) at character 5: data expected after the identifier"},
        {u"(01)09501101530003(10)", 22, "AI (10) at character 22: data expected after the identifier"},
        {u"(01)09501101530003(17", 19, "Character 19: the bracket opened here is not closed"},
        {u"(01", 1, "Character 1: the bracket opened here is not closed"},
        {u"(01]09501101530003", 1, "Character 1: the bracket opened here is not closed"},
        {u"(1A)X", 2,
         "Character 2: an application identifier of two to four digits expected in brackets, not \"1A\""},
        {u"()X", 2,
         "Character 2: an application identifier of two to four digits expected in brackets, not \"\""},
        {u"0109501101530003", 1, "Character 1: an application identifier in brackets expected, such as (01)"},
        {u"", 1, "Character 1: an application identifier in brackets expected, such as (01)"},
        {u"(01)0950110153000", 5, "AI (01) at character 5: 14 digits expected, 13 found"},
        // A GS1-128 symbol holds 48 data characters: the 49th is the fault (here the eighth
        // character of the serial, after 16 + 22 + FNC1 + 2 + 7).
        {u"(01)09501101530003(10)ABCDEFGHIJKLMNOPQRST(21)ABCDEFGHIJ", 54,
         "Character 54: a GS1-128 symbol holds at most 48 data characters, not 51"},
        // The production time's minutes and seconds come in pairs, each at most 59.
        {u"(01)09501101530003(8008)240101125", 33, "AI (8008) at character 33: 2 digits expected, 1 found"},
        {u"(01)09501101530003(8008)2401011259301", 37,
         "AI (8008) at character 37: 2 digits expected, 3 found"},
        {u"(01)09501101530003(8008)2401011299", 33,
         "AI (8008) at character 33: minute 00 to 59 expected, not 99"},
        {u"(01)09501101530003(8008)240101125960", 35,
         "AI (8008) at character 35: second 00 to 59 expected, not 60"},
        // Identifiers of the latest release, with their own checks.
        {u"(00)095011010000000001(4330)001234+", 35,
         "AI (4330) at character 35: '-' (a negative value) expected, not '+'"},
        {u"(01)09501101530003(7011)2401012460", 31,
         "AI (7011) at character 31: hour 00 to 23 expected, not 24"},
        {u"(8018)095011015300000003(7250)19000229", 37,
         "AI (7250) at character 37: day 01 to 28 expected, not 29"},
        {u"(00)095011010000000001(8030)AB+C", 31,
         "AI (8030) at character 31: a character of GS1 set 64 (digits, letters, - _ =) expected, not '+'"},
        // Flags, ISO country and currency codes, the IBAN.
        {u"(00)095011010000000001(4323)2", 29,
         "AI (4323) at character 29: 0 (no) or 1 (yes) expected, not 2"},
        {u"(01)09501101530003(422)999", 24,
         "AI (422) at character 24: an ISO 3166 country code expected, not 999"},
        {u"(01)09501101530003(423)276040111", 30,
         "AI (423) at character 30: an ISO 3166 country code expected, not 111"},
        {u"(01)09501101530003(423)2760405", 30,
         "AI (423) at character 30: country codes of three digits expected"},
        {u"(01)09501101530003(7030)999ABC(7031)123ABC", 37,
         "AI (7031) at character 37: an ISO 3166 country code expected, not 123"},
        {u"(00)095011010000000001(4307)XK", 29,
         "AI (4307) at character 29: an ISO 3166 two-letter country code expected, not XK"},
        {u"(8020)A1(415)9501101530003(3911)1231000", 33,
         "AI (3911) at character 33: an ISO 4217 currency code expected, not 123"},
        {u"(8020)A1(415)9501101530003(8007)DE89370400440532013001", 33,
         "AI (8007) at character 33: a valid IBAN expected, not DE89370400440532013001"},
        // Pairing rules: what an element string needs beside it, and what it excludes.
        {u"(10)AB-123", 2,
         "AI (10) at character 2: needs (01), (02), (03), (8006) or (8026) in the same symbol"},
        {u"(01)09501101530003(250)X", 20,
         "AI (250) at character 20: needs (01) with (21), (03) with (21) or (8006) with (21) in the same "
         "symbol"},
        {u"(01)09501101530003(02)09501101530003(37)5", 2,
         "AI (01) at character 2: not allowed with (37) in the same symbol"},
        {u"(01)09501101530003(3100)000123(3102)000456", 20,
         "AI (3100) at character 20: not allowed with another (310n) in the same symbol"},
        {u"(00)095011010000000001(4330)001234(4331)001234", 24,
         "AI (4330) at character 24: not allowed with (4331) in the same symbol"},
        {u"(01)095011015300031", 19, "AI (01) at character 19: 14 digits expected, 15 found"},
        {u"(10)AB#1", 7, "AI (10) at character 7: a character of GS1 set 82 expected, not '#'"},
        {u"(8010)AB-c", 10,
         "AI (8010) at character 10: a character of GS1 set 39 (digits, capitals, # - /) expected, not 'c'"},
        {u"(8006)09501101530003011", 23, "AI (8006) at character 23: 2 digits expected, 1 found"},
        {u"(7007)140704150", 13, "AI (7007) at character 13: 6 digits expected, 3 found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.Text));
        const TGS1ElementStrings read = ReadBracketedGS1(c.Text);
        EXPECT_EQ(Utf8(read.Message), c.Message);
        EXPECT_EQ(read.ErrorPosition, c.Position);
    }
}
