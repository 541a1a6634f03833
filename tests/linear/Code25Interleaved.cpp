// Interleaved 2 of 5: pairs of digits in bars and spaces, the pad character on either side
// of an odd text, the Padding property, assignment rules and a scanner's reading.
#include "barcode/linear/pCode25Datalogic.h"
#include "barcode/linear/pCode25Interleaved.h"
#include "platform/Bitmap.h"
#include "tests/support/Render.h"
#include "tests/support/ZXingReader.h"

#include <gtest/gtest.h>

using namespace stavora;

namespace {

struct Case {
    const char16_t* Text;
    bool AutoCheckDigit;
    TCode25InterleavedPadding Padding;
    const char16_t* FullEncoded;
    const char16_t* Pattern;
};

// Pairs written out by hand: bar from the first digit's flags, space from the second's.
const Case kCases[] = {
    {u"12", false, cipLeft, u"12",
     u"5050"
     u"6051505061"
     u"605"},
    {u"123", false, cipLeft, u"0123",
     u"5050"
     u"5150606051"
     u"5161505060"
     u"605"},
    // ':' spaces are all narrow.
    {u"123", false, cipRight, u"123:",
     u"5050"
     u"6051505061"
     u"6060505050"
     u"605"},
    // 4*3 + 3 + 2*3 + 1 = 22: check 8, computed before the pad character is added.
    {u"1234", true, cipLeft, u"012348", nullptr},
    {u"1234", true, cipRight, u"12348:", nullptr},
    {u"123", true, cipRight, u"1236",
     u"5050"
     u"6051505061"
     u"6061515050"
     u"605"},
    {u"", true, cipLeft, u"00",
     u"5050"
     u"5050616150"
     u"605"},
    {u"", true, cipRight, u"0:",
     u"5050"
     u"5050606050"
     u"605"},
    {u"", false, cipRight, u"",
     u"5050"
     u"605"},
};

TEST(Code25Interleaved, EncodesPairsAndPadsOddTexts) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(StringToAnsi(c.Text) + (c.Padding == cipLeft ? " left" : " right"));
        TBarcode1D_Code25Interleaved b;
        b.SetPadding(c.Padding);
        String fullEncoded;
        const String pattern = b.Encode(c.Text, c.AutoCheckDigit, fullEncoded);
        EXPECT_EQ(fullEncoded, String(c.FullEncoded));
        if (c.Pattern) {
            EXPECT_EQ(pattern, String(c.Pattern));
        }
        // Start, five bar/space pairs per digit pair, stop.
        EXPECT_EQ(pattern.size(), 4 + fullEncoded.size() * 5 + 3);
    }
}

TEST(Code25Interleaved, PaddedTextIsWhatDtFullEncodedShows) {
    TBarcode1D_Code25Interleaved b;
    b.SetBarcode(u"1234");
    EXPECT_EQ(b.FullEncoded(), u"012348");
    b.SetPadding(cipRight);
    EXPECT_EQ(b.FullEncoded(), u"12348:");
}

TEST(Code25Interleaved, PaddingSetterAnnouncesTheChange) {
    TBarcode1D_Code25Interleaved b;
    int32_t changes = 0;
    b.OnChange = [&](TComponent*) { ++changes; };
    EXPECT_EQ(b.Padding(), cipLeft);
    b.SetPadding(cipLeft);
    EXPECT_EQ(changes, 0);
    SetPropertyText(&b, "Padding", u"cipRight");
    EXPECT_EQ(b.Padding(), cipRight);
    EXPECT_EQ(changes, 1);
    String text;
    ASSERT_TRUE(GetPropertyText(&b, "Padding", text));
    EXPECT_EQ(text, u"cipRight");
}

TEST(Code25Interleaved, AssignCopiesPaddingAndAcceptsOnlyInterleavedSources) {
    TBarcode1D_Code25Interleaved source;
    source.SetBarcode(u"555");
    source.SetPadding(cipRight);
    source.SetAutoCheckDigit(false);
    TBarcode1D_Code25Interleaved dest;
    dest.Assign(&source);
    EXPECT_EQ(dest.Padding(), cipRight);
    EXPECT_EQ(dest.Barcode(), u"555");
    EXPECT_EQ(dest.FullEncoded(), u"555:");

    TBarcode1D_Code25Datalogic other;
    try {
        dest.Assign(&other);
        FAIL() << "assigning a Datalogic symbol must raise";
    } catch (const EBarcode1DError& e) {
        EXPECT_STREQ(e.what(),
                     "Cannot assign a TBarcode1D_Code25Datalogic to a TBarcode1D_Code25Interleaved");
    }
    EXPECT_EQ(dest.Padding(), cipRight);
    EXPECT_EQ(dest.Barcode(), u"555");

    // The other direction goes through the base: padding is simply not the Datalogic's.
    other.Assign(&source);
    EXPECT_EQ(other.Barcode(), u"555");
}

TEST(Code25Interleaved, ScannerReadsTheEncodedDigits) {
    // A default reader does not strip the check digit: it reads FullEncoded, pad included.
    struct ReadCase {
        const char16_t* Text;
        bool AutoCheckDigit;
        TCode25InterleavedPadding Padding;
    };
    const ReadCase cases[] = {
        {u"1234567890", true, cipLeft}, {u"0123456789", false, cipLeft}, {u"9876543", false, cipLeft}};
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(StringToAnsi(c.Text));
        TBarcode1D_Code25Interleaved b;
        b.SetBarcode(c.Text);
        b.SetAutoCheckDigit(c.AutoCheckDigit);
        b.SetPadding(c.Padding);
        b.SetHeight(30);
        TBitmap bitmap;
        ASSERT_EQ(test::RenderSymbol(b, bitmap, 2), 0);
        const test::DecodedSymbol read = test::ReadBarcode(bitmap);
        ASSERT_TRUE(read.Valid);
        EXPECT_EQ(read.Format, "ITF");
        EXPECT_EQ(read.Text, StringToAnsi(b.FullEncoded()));
    }
}

} // namespace
