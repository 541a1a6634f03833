// Code 11: the character patterns, one or two modulo-11 check characters chosen by
// NumberCheckDigit and the text length, validation and the property's protocol.

#include "barcode/linear/pCodabar.h"
#include "barcode/linear/pCode11.h"
#include "tests/support/Utf8.h"

#include <gmock/gmock.h>

#include <set>

namespace stavora {
namespace {

using test::Utf8;

// Encoding the empty text gives the frame alone: start pattern, a '0' gap, stop pattern, all
// seventeen elements; a character's own five elements therefore sit at offset 6, after the start
// pattern and its gap.
TEST(Code11, EveryCharacterIsFiveElementsAndDistinct) {
    TBarcode1D_Code11 b;
    std::set<String> seen;
    String full;
    const String frame = b.Encode(u"", false, full);
    ASSERT_EQ(frame, String(u"50615") + u"0" + u"50615");
    // The start pattern goes into the set first, so a data character that repeats it fails the
    // duplicate check below.
    seen.insert(frame.substr(0, 5));
    for (char16_t ch : String(u"0123456789-")) {
        const String pattern = b.Encode(String(1, ch), false, full);
        ASSERT_EQ(pattern.size(), 5u + 1 + 5 + 1 + 5) << char(ch);
        const String own = pattern.substr(6, 5);
        for (size_t i = 0; i < own.size(); ++i) {
            // Even element indexes are bars ('5' or '6'), odd ones spaces ('0' or '1').
            const bool bar = i % 2 == 0;
            EXPECT_TRUE(bar ? (own[i] == u'5' || own[i] == u'6') : (own[i] == u'0' || own[i] == u'1'))
                << char(ch);
        }
        EXPECT_TRUE(seen.insert(own).second) << "duplicate pattern for " << char(ch);
    }
    EXPECT_EQ(b.Encode(u"0", false, full).substr(6, 5), u"50506");
}

TEST(Code11, NumberOfCheckCharacters) {
    struct Case {
        String Text;
        TNumberCheckDigit Number;
        String Full;
    };
    const Case cases[] = {
        {u"123", ncdAuto, u"123-"},             // 3 + 4 + 3 = 10: the check character can be '-'
        {u"123456789", ncdAuto, u"1234567890"}, // nine characters: C only
        {u"1234567890", ncdAuto, u"123456789019"},
        {u"1234567890", ncdOne, u"12345678901"},
        {u"1", ncdTwo, u"113"},
        {u"", ncdOne, u"0"},
        {u"", ncdTwo, u"00"},
    };
    TBarcode1D_Code11 b;
    for (const Case& c : cases) {
        // The same component serves every case, so each case sets its own mode before encoding.
        b.SetNumberCheckDigit(c.Number);
        String full;
        const String withCheck = b.Encode(c.Text, true, full);
        EXPECT_EQ(full, c.Full) << Utf8(c.Text) << " mode " << int(c.Number);
        String plain;
        // Feeding the expected full text back without AutoCheckDigit must give the identical
        // pattern, so check characters are encoded like any other character.
        EXPECT_EQ(withCheck, b.Encode(c.Full, false, plain));
        EXPECT_EQ(plain, c.Full) << "without AutoCheckDigit the text is encoded as typed";
    }
}

TEST(Code11, DigitsAndDashOnlyAtAnyLength) {
    struct Case {
        String Text;
        int32_t Index;
    };
    const Case cases[] = {{u"", 0}, {u"0123456789-", 0}, {u"12A4", 3}, {u"S1", 1}, {u"1 2", 2}};
    for (const Case& c : cases) {
        TBarcode1D_Code11 b;
        // Every length passes CheckLength, the empty text included; only characters fail, and
        // FindInvalidChar reports the first one counting from 1 ("12A4" gives 3), or 0 when all
        // are valid.
        EXPECT_TRUE(b.CheckLength(c.Text, true));
        EXPECT_EQ(b.FindInvalidChar(TBarcodeText{beUnicode, c.Text}, true), c.Index) << Utf8(c.Text);
    }
}

TEST(Code11, NumberCheckDigitPropertyAndAssign) {
    TBarcode1D_Code11 b;
    EXPECT_EQ(b.NumberCheckDigit(), ncdAuto);
    int changes = 0;
    b.OnChange = [&](TComponent*) { ++changes; };
    b.SetNumberCheckDigit(ncdTwo);
    // Setting the value already in force fires no OnChange, hence one change.
    b.SetNumberCheckDigit(ncdTwo);
    EXPECT_EQ(changes, 1);
    SetPropertyText(&b, "NumberCheckDigit", u"ncdOne");
    EXPECT_EQ(b.NumberCheckDigit(), ncdOne);

    TBarcode1D_Code11 dest;
    dest.Assign(&b);
    EXPECT_EQ(dest.NumberCheckDigit(), ncdOne);
    TBarcode1D_Codabar other;
    // Assign from a different barcode class throws instead of copying.
    EXPECT_THROW(dest.Assign(&other), EBarcode1DError);
    auto created = CreateBarcode("TBarcode1D_Code11");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->ClassName(), "TBarcode1D_Code11");
}

} // namespace
} // namespace stavora
