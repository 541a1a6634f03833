// RM4SCC and KIX4S: the character bars against the row and column rule of the standard, the
// check character, start and stop bars, validation, published properties and the four bar
// kinds on the canvas.

#include "barcode/postal/pKIX4S.h"
#include "barcode/postal/pRM4SCC.h"
#include "platform/Bitmap.h"
#include "tests/postal/PostalTestSupport.h"
#include "tests/support/Render.h"

#include <gmock/gmock.h>

#include <memory>
#include <string_view>

namespace stavora {
using namespace test;
namespace {

constexpr std::u16string_view kAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

String Kix(const String& Text) {
    TBarcode1D_KIX4S kix;
    String full;
    return kix.Encode(Text, false, full);
}

// Each character's bars take ascenders from its row (index div 6) and descenders from its
// column (index mod 6), both through the same six two-of-four combinations.
TEST(KIX4S, EveryCharacterFollowsTheRowAndColumnRule) {
    constexpr const char* Combinations[6] = {"0011", "0101", "0110", "1001", "1010", "1100"};
    for (size_t k = 0; k < kAlphabet.size(); ++k) {
        const String pattern = Kix(String(1, kAlphabet[k]));
        ASSERT_EQ(pattern.size(), 8u) << k;
        for (int bar = 0; bar < 4; ++bar) {
            const bool ascender = Combinations[k / 6][bar] == '1';
            const bool descender = Combinations[k % 6][bar] == '1';
            const char16_t expected = ascender ? (descender ? u'I' : u'T') : (descender ? u'L' : u'H');
            EXPECT_EQ(pattern[2 * bar], expected) << char(kAlphabet[k]) << " bar " << bar;
            EXPECT_EQ(pattern[2 * bar + 1], u'0');
        }
    }
    // A few rows of the published table, literally.
    EXPECT_EQ(Kix(u"0"), u"H0H0I0I0");
    EXPECT_EQ(Kix(u"A"), u"L0T0L0T0");
    EXPECT_EQ(Kix(u"Z"), u"I0I0H0H0");
    EXPECT_EQ(Kix(u"0Z"), u"H0H0I0I0I0I0H0H0");
}

TEST(RM4SCC, CheckCharacter) {
    struct Case {
        String Text;
        char16_t Check;
    };
    const Case cases[] = {
        {u"SN34RD1A", u'K'}, {u"ABC1234567890", u'C'},
        {u"", u'Z'},                        // both sums 0: sixth row, sixth column
        {u"1", u'1'},                       // a single character checks to itself
        {u"Z", u'Z'},        {u"00", u'7'}, // rows 1 + 1 and columns 1 + 1: second row, second column
    };
    TBarcode1D_RM4SCC b;
    for (const Case& c : cases) {
        EXPECT_EQ(b.AddCheckDigit(c.Text), c.Text + c.Check) << Utf8(c.Text);
        String full;
        b.Encode(c.Text, true, full);
        EXPECT_EQ(full, c.Text + c.Check) << Utf8(c.Text);
    }
}

TEST(RM4SCC, StartAndStopBarsAroundTheCharacters) {
    TBarcode1D_RM4SCC b;
    String full;
    String pattern = b.Encode(u"SN34RD1A", true, full);
    EXPECT_EQ(full, u"SN34RD1AK");
    EXPECT_EQ(pattern, u"T0" + Kix(u"SN34RD1AK") + u"I");
    EXPECT_EQ(PatternWidth(pattern, 1, 2.0), 8 * 9 + 3);
    EXPECT_EQ(PatternWidth(pattern, 1, 3.0), 8 * 9 + 3) << "every element is one module";

    // Without AutoCheckDigit nothing is added and nothing verified.
    pattern = b.Encode(u"SN34RD1AX", false, full);
    EXPECT_EQ(full, u"SN34RD1AX");
    EXPECT_EQ(pattern, u"T0" + Kix(u"SN34RD1AX") + u"I");
    EXPECT_EQ(Validate(b, u"SN34RD1AX", false), 0);

    EXPECT_EQ(b.Encode(u"", true, full), u"T0" + Kix(u"Z") + u"I");
    EXPECT_EQ(b.Encode(u"", false, full), u"T0I");

    // KIX4S: the bare characters, never a check character.
    TBarcode1D_KIX4S kix;
    EXPECT_EQ(kix.Encode(u"", true, full), u"");
    EXPECT_EQ(full, u"");
    EXPECT_EQ(kix.Encode(u"ABC1234567890", true, full), Kix(u"ABC1234567890"));
    EXPECT_EQ(full, u"ABC1234567890");
    EXPECT_EQ(PatternWidth(Kix(u"ABC1234567890"), 1, 2.0), 8 * 13);
}

TEST(RM4SCC, OnlyDigitsAndCapitalsAreAccepted) {
    struct Case {
        String Text;
        int32_t Result;
    };
    const Case cases[] = {
        {u"ab", 1}, {u"AB-1", 3},    {u"A B", 2},           {u"ABC1234567890", 0},
        {u"", 0},   {u"Z\u00C4", 2}, {String(60, u'Q'), 0},
    };
    TBarcode1D_RM4SCC rm;
    TBarcode1D_KIX4S kix;
    for (const Case& c : cases) {
        EXPECT_EQ(Validate(rm, c.Text), c.Result) << Utf8(c.Text);
        EXPECT_EQ(Validate(kix, c.Text), c.Result) << Utf8(c.Text);
    }

    int32_t index = 0;
    char16_t bad = 0;
    rm.OnInvalidChar = [&](TComponent*, int32_t i, char16_t c) {
        index = i;
        bad = c;
    };
    rm.SetBarcode(u"AB-1");
    EXPECT_EQ(rm.FullEncoded(), u"");
    EXPECT_EQ(index, 3);
    EXPECT_EQ(bad, u'-');
}

TEST(RM4SCC, DefaultsAndRegistration) {
    struct Case {
        const char* Name;
        const char16_t* Full; // of the catalogue's default text
    };
    const Case cases[] = {{"TBarcode1D_KIX4S", u"ABC1234567890"}, {"TBarcode1D_RM4SCC", u"ABC1234567890C"}};
    for (const Case& c : cases) {
        std::unique_ptr<TBarcode1D> b = CreateBarcode(c.Name);
        ASSERT_TRUE(b) << c.Name;
        EXPECT_EQ(b->ClassName(), c.Name);
        EXPECT_TRUE(b->IsHeightModulated());
        EXPECT_EQ(b->TextCSpacing(), 1);

        SetPropertyText(b.get(), "Barcode", u"ABC1234567890");
        EXPECT_EQ(b->FullEncoded(), c.Full) << c.Name;
    }
}

// At module 2 each bar is 2 pixels wide at a pitch of 4: full bars span the bar height,
// ascenders its upper two thirds, descenders its lower two thirds, trackers the middle third.
TEST(RM4SCC, FourBarKindsOnTheCanvas) {
    TBarcode1D_RM4SCC b;
    b.SetAutoCheckDigit(false);
    b.SetBarcode(u"1"); // start T, then H L T I, stop I
    TBitmap bitmap;
    const int32_t q = 20;
    ASSERT_EQ(test::RenderSymbol(b, bitmap, 2, 0, q), 0);
    EXPECT_EQ(bitmap.Width() - 2 * q, 6 * 4 - 2) << "no gap after the stop bar";
    const int32_t h = bitmap.Height() - 2 * q;
    ASSERT_GT(h, 50);
    const int32_t third = h / 3, twoThirds = 2 * h / 3;

    struct Probe {
        int32_t y;
        const char* Bars; // 1 = black, for T H L T I I
    };
    const Probe probes[] = {
        {q, "100111"},                 // top row: ascenders and full bars
        {q + third - 1, "100111"},     // just above the middle third
        {q + third, "111111"},         // every bar reaches into the middle third
        {q + twoThirds - 1, "111111"}, // last row of ascenders and trackers
        {q + twoThirds, "001011"},     // below them only descenders and full bars
        {q + h - 1, "001011"},         // bottom row
    };
    for (const Probe& p : probes) {
        for (int bar = 0; bar < 6; ++bar) {
            const TColor expected = p.Bars[bar] == '1' ? clBlack : clWhite;
            EXPECT_EQ(bitmap.Pixel(q + 4 * bar, p.y), expected) << "bar " << bar << " y " << p.y - q;
            EXPECT_EQ(bitmap.Pixel(q + 4 * bar + 1, p.y), expected) << "bar " << bar << " y " << p.y - q;
            if (bar < 5) {
                EXPECT_EQ(bitmap.Pixel(q + 4 * bar + 2, p.y), clWhite) << "gap after bar " << bar;
            }
        }
    }
}

} // namespace
} // namespace stavora
