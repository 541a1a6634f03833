// Plessey: the CRC-8 check digits, the bit patterns with their start and trailers,
// invalid characters, the property change protocol and assignment.
#include "barcode/linear/pPlessey.h"
#include "tests/support/Utf8.h"

#include <gtest/gtest.h>

#include <memory>

using namespace stavora;

namespace {

using test::Utf8;

// Intermediate symbols as elements: '0' bit "53", '1' bit "71", start 1101.
constexpr const char16_t* kStart = u"71715371";
// Tests TBarcode1D_Plessey through AddCheckDigit and FullEncoded for the two hex check digits, and
// through Encode for the element pattern: start, four bits per hex digit, then a trailer chosen by
// Bidirectional and UKMode. Refused characters are seen through OnInvalidChar, and the setters
// through OnChange. Assign, the by-name factory and property text are also covered. kStart and
// kZeroNibble are element strings shared by the pattern expectations; kZeroNibble is four '0'
// bits.
constexpr const char16_t* kZeroNibble = u"53535353";

} // namespace

TEST(Plessey, CheckDigitsAreTheBitReversedCrc) {
    struct Case {
        const char16_t* Text;
        const char16_t* Check;
    };
    // Cross-checked by packing the bit stream into bytes (a leading zero digit for odd counts).
    const Case cases[] = {
        {u"1234", u"0D"}, {u"", u"00"},      {u"0", u"00"},        {u"0000", u"00"},          {u"F", u"21"},
        {u"FFFF", u"4B"}, {u"12345", u"6E"}, {u"DEADBEEF", u"8B"}, {u"ABC1234567890", u"50"},
    };
    for (const Case& c : cases) {
        TBarcode1D_Plessey symbol;
        const String expected = String(c.Text) + c.Check;
        // AddCheckDigit works on the text alone and appends "00" even to the empty text, while
        // FullEncoded goes through validation first.
        EXPECT_EQ(symbol.AddCheckDigit(c.Text), expected) << Utf8(c.Text);
        symbol.SetBarcode(c.Text);
        // The component refuses an empty text as an invalid length before encoding it.
        EXPECT_EQ(symbol.FullEncoded(), *c.Text ? expected : String()) << Utf8(c.Text);
    }
}

TEST(Plessey, PatternHoldsStartBitsLeastSignificantFirstAndTrailer) {
    struct Case {
        bool Bidirectional;
        bool UKMode;
        const char16_t* Trailer;
    };
    // Every row shares the same start and data, so only the trailer differs. UKMode alters only
    // the leading elements of the two-way trailer.
    const Case cases[] = {
        {false, false,
         u"71"
         u"7"}, // "15": a 1 bit and a W2 bar
        {false, true,
         u"71"
         u"7"}, // UKMode only changes the two-way trailer
        {true, false,
         u"58"
         u"35"
         u"35"
         u"17"
         u"17"}, // "23344"
        {true, true,
         u"6"
         u"35"
         u"35"
         u"17"
         u"17"}, // "63344": starts with a W1 bar
    };
    for (const Case& c : cases) {
        TBarcode1D_Plessey symbol;
        symbol.SetBidirectional(c.Bidirectional);
        symbol.SetUKMode(c.UKMode);
        String fullEncoded;
        // '1' is written 1000.
        EXPECT_EQ(symbol.Encode(u"1", false, fullEncoded), String(kStart) + u"71535353" + c.Trailer);
        EXPECT_EQ(fullEncoded, u"1");
        // The empty text carries the eight zero bits of "00".
        EXPECT_EQ(symbol.Encode(u"", true, fullEncoded),
                  String(kStart) + kZeroNibble + kZeroNibble + c.Trailer);
        EXPECT_EQ(fullEncoded, u"00");
    }
    // 'A' is 1010 read from bit 0: 0101.
    TBarcode1D_Plessey symbol;
    String fullEncoded;
    // Default settings apply here (Bidirectional on, UKMode off), so the trailer is the "23344"
    // one from the table.
    EXPECT_EQ(symbol.Encode(u"A", false, fullEncoded), String(kStart) + u"53715371" + u"5835351717");
}

TEST(Plessey, InvalidCharactersReportTheirPosition) {
    struct Case {
        const char16_t* Text;
        int32_t Position;
    };
    // Positions are 1-based, and 0 means nothing was reported. All sixteen upper-case hex digits
    // pass, and a lower-case 'a' fails at 3. The empty text is refused for its length instead,
    // which this handler does not see.
    const Case cases[] = {{u"0123456789ABCDEF", 0}, {u"12a4", 3}, {u"G", 1}, {u"12 ", 3}, {u"", 0}};
    for (const Case& c : cases) {
        TBarcode1D_Plessey symbol;
        int32_t position = 0;
        symbol.OnInvalidChar = [&position](TComponent*, int32_t Index, char16_t) { position = Index; };
        symbol.SetBarcode(c.Text);
        symbol.FullEncoded();
        EXPECT_EQ(position, c.Position) << Utf8(c.Text);
    }
}

TEST(Plessey, SettersAnnounceRealChangesOnly) {
    TBarcode1D_Plessey symbol;
    EXPECT_TRUE(symbol.Bidirectional());
    EXPECT_FALSE(symbol.UKMode());
    int32_t changes = 0;
    symbol.OnChange = [&changes](TComponent*) { ++changes; };
    // Setting the current defaults again fires no OnChange, while each real change fires exactly
    // one.
    symbol.SetBidirectional(true);
    symbol.SetUKMode(false);
    EXPECT_EQ(changes, 0);
    symbol.SetBidirectional(false);
    symbol.SetUKMode(true);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(symbol.Bidirectional());
    EXPECT_TRUE(symbol.UKMode());
}

TEST(Plessey, AssignCopiesTheOwnPropertiesAndRefusesOtherClasses) {
    TBarcode1D_Plessey source;
    source.SetBarcode(u"12AB");
    source.SetBidirectional(false);
    source.SetUKMode(true);
    TBarcode1D_Plessey dest;
    // Assign copies Barcode, Bidirectional and UKMode from another Plessey component.
    dest.Assign(&source);
    EXPECT_EQ(dest.Barcode(), u"12AB");
    EXPECT_FALSE(dest.Bidirectional());
    EXPECT_TRUE(dest.UKMode());

    TBarcode1D other;
    try {
        // A plain TBarcode1D source raises EBarcode1DError with a message naming both classes.
        dest.Assign(&other);
        FAIL() << "assigning a plain component must raise";
    } catch (const EBarcode1DError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TBarcode1D to a TBarcode1D_Plessey");
    }
}

TEST(Plessey, RegisteredAndTakesItsPropertiesByName) {
    std::unique_ptr<TBarcode1D> symbol = CreateBarcode("TBarcode1D_Plessey");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->ClassName(), "TBarcode1D_Plessey");
    String text;
    // Boolean properties read and write as the text "True" or "False".
    ASSERT_TRUE(GetPropertyText(symbol.get(), "Bidirectional", text));
    EXPECT_EQ(text, u"True");
    SetPropertyText(symbol.get(), "Bidirectional", u"False");
    SetPropertyText(symbol.get(), "UKMode", u"True");
    SetPropertyText(symbol.get(), "Barcode", u"ABC1234567890");
    // The factory returns a TBarcode1D pointer, and this cast relies on the ClassName check above.
    auto& plessey = static_cast<TBarcode1D_Plessey&>(*symbol);
    EXPECT_FALSE(plessey.Bidirectional());
    EXPECT_TRUE(plessey.UKMode());
    // The barcode set by name gets the same check digits "50" that AddCheckDigit gives for this
    // text in the table.
    EXPECT_EQ(plessey.FullEncoded(), u"ABC123456789050");
}
