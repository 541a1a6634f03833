// PostNet and PLANET: the digit bars against the standard's weights, check digit, frame bars,
// widths, validation, published properties and the tall and short bars on the canvas.

#include "barcode/postal/pPLANET.h"
#include "barcode/postal/pPostNet.h"
#include "platform/Bitmap.h"
#include "tests/postal/PostalTestSupport.h"
#include "tests/support/Render.h"

#include <gmock/gmock.h>

#include <memory>

namespace stavora {
using namespace test;
namespace {

// Counts the tall ('5') and short ('A') bar codes; gap codes and any other codes are not counted.
int32_t CountBars(const String& Pattern) {
    int32_t bars = 0;
    for (char16_t c : Pattern)
        bars += (c == u'5' || c == u'A');
    return bars;
}

// Turns each tall bar into a short one and each short bar into a tall one, leaving gaps unchanged.
String SwapTallAndShort(String s) {
    for (char16_t& c : s)
        c = c == u'5' ? u'A' : c == u'A' ? u'5' : c;
    return s;
}

TEST(PostNet, EveryDigitIsTwoTallBarsOfTheStandardWeights) {
    TBarcode1D_PostNet postnet;
    TBarcode1D_PLANET planet;
    // A digit's two tall bars sum to its value, except 0, which uses 7 + 4 = 11.
    constexpr int Weights[5] = {7, 4, 2, 1, 0};
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        String full;
        const String pattern = postnet.Encode(String(1, d), false, full);
        // 13 codes: the start bar and its gap, five bar-and-gap pairs, then the stop bar.
        ASSERT_EQ(pattern.size(), 13u) << char(d);
        EXPECT_EQ(pattern.substr(0, 2), u"51") << "start frame bar";
        EXPECT_EQ(pattern.back(), u'5') << "stop frame bar";
        const String row = pattern.substr(2, 10);
        int tall = 0, value = 0;
        for (int bar = 0; bar < 5; ++bar) {
            EXPECT_EQ(row[2 * bar + 1], u'1') << "every bar is followed by a gap";
            if (row[2 * bar] == u'5') {
                ++tall;
                value += Weights[bar];
            } else {
                EXPECT_EQ(row[2 * bar], u'A');
            }
        }
        EXPECT_EQ(tall, 2) << char(d);
        EXPECT_EQ(value, d == u'0' ? 11 : d - u'0') << char(d);

        // PLANET is the complement: three tall bars where POSTNET has short ones.
        EXPECT_EQ(planet.Encode(String(1, d), false, full), u"51" + SwapTallAndShort(row) + u"5") << char(d);
    }
}

TEST(PostNet, CheckDigitFrameAndWidth) {
    TBarcode1D_PostNet b;
    String full;
    const String pattern = b.Encode(u"12345", true, full);
    // The check digit is (10 − sum mod 10) mod 10: sum 15 gives 5, and sum 17 for "98" gives 3.
    EXPECT_EQ(full, u"123455") << "digit sum 15 gives check digit 5";
    // Six digits of five bars each, plus the two frame bars.
    EXPECT_EQ(CountBars(pattern), 32);
    // At ratio 2, 32 one-module bars and 31 gaps of two modules give 94.
    EXPECT_EQ(PatternWidth(pattern, 1, 2.0), 94);
    // A wider ratio widens only the gaps: 32 bars of 1 module, 31 gaps of 3.
    EXPECT_EQ(PatternWidth(pattern, 1, 3.0), 32 + 31 * 3);
    // A two-unit module doubles every element.
    EXPECT_EQ(PatternWidth(pattern, 2, 2.0), 188);
}

TEST(PostNet, EncodeCases) {
    struct Case {
        bool Planet;
        String Text;
        bool AutoCheck;
        String Full;
        String Pattern;
    };
    // An empty text still gets check digit 0 when automatic checks are on; without them, only the
    // frame bars "515" remain.
    const Case cases[] = {
        {false, u"", true, u"0",
         u"51"
         u"5151A1A1A1"
         u"5"},
        {false, u"", false, u"", u"515"},
        {true, u"", true, u"0",
         u"51"
         u"A1A1515151"
         u"5"},
        {true, u"1234", false, u"1234",
         u"51"
         u"515151A1A1"
         u"5151A151A1"
         u"5151A1A151"
         u"51A15151A1"
         u"5"},
        {true, u"1234", true, u"12340",
         u"51"
         u"515151A1A1"
         u"5151A151A1"
         u"5151A1A151"
         u"51A15151A1"
         u"A1A1515151"
         u"5"},
        {false, u"98", true, u"983",
         u"51"
         u"51A151A1A1"
         u"51A1A151A1"
         u"A1A15151A1"
         u"5"},
        // A wrong check digit typed by the user is carried, not verified.
        {false, u"123450", false, u"123450", u""},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TBarcode1D> b;
        if (c.Planet)
            b = std::make_unique<TBarcode1D_PLANET>();
        else
            b = std::make_unique<TBarcode1D_PostNet>();
        String full;
        const String pattern = b->Encode(c.Text, c.AutoCheck, full);
        EXPECT_EQ(full, c.Full) << Utf8(c.Text);
        // An empty expected pattern means only the full text and validation are compared.
        if (!c.Pattern.empty()) {
            EXPECT_EQ(pattern, c.Pattern) << Utf8(c.Text);
        }
        // Every case passes validation, including the empty text.
        EXPECT_EQ(Validate(*b, c.Text, c.AutoCheck), 0) << Utf8(c.Text);
    }

    // Eleven digits and the check digit: 62 bars, no length is refused.
    TBarcode1D_PostNet b;
    String full;
    // The digits sum to 45, so the check digit is 5; 12 digits × 5 bars + 2 frame bars = 62.
    EXPECT_EQ(CountBars(b.Encode(u"01234567890", true, full)), 62);
    EXPECT_EQ(full, u"012345678905");
    EXPECT_EQ(Validate(b, String(40, u'7')), 0);
}

TEST(PostNet, OnlyDigitsAreAccepted) {
    struct Case {
        String Text;
        int32_t Result;
    };
    // Positions are 1-based, and only ASCII digits pass: an Arabic-Indic digit is rejected at
    // position 1.
    const Case cases[] = {{u"12A", 3}, {u" 12", 1}, {u"1-2", 2}, {u"\u0661", 1}, {u"0123456789", 0}};
    TBarcode1D_PostNet postnet;
    TBarcode1D_PLANET planet;
    for (const Case& c : cases) {
        EXPECT_EQ(Validate(postnet, c.Text), c.Result) << Utf8(c.Text);
        EXPECT_EQ(Validate(planet, c.Text, false), c.Result) << Utf8(c.Text);
    }

    // The component reports the position and the character through its event.
    int32_t index = 0;
    char16_t bad = 0;
    postnet.OnInvalidChar = [&](TComponent*, int32_t i, char16_t c) {
        index = i;
        bad = c;
    };
    // A rejected text leaves FullEncoded empty.
    postnet.SetBarcode(u"12A");
    EXPECT_EQ(postnet.FullEncoded(), u"");
    EXPECT_EQ(index, 3);
    EXPECT_EQ(bad, u'A');
}

TEST(PostNet, DefaultsAndRegistration) {
    for (const char* name : {"TBarcode1D_PostNet", "TBarcode1D_PLANET"}) {
        // The components are created by class name and set through properties given as text, as a
        // form loader does; the check digit for 1234567890 is 5 (sum 45).
        std::unique_ptr<TBarcode1D> b = CreateBarcode(name);
        ASSERT_TRUE(b) << name;
        EXPECT_EQ(b->ClassName(), name);
        EXPECT_TRUE(b->IsHeightModulated());
        EXPECT_TRUE(b->AutoCheckDigit());
        EXPECT_EQ(b->Ratio(), 2.0);
        EXPECT_EQ(b->TextCSpacing(), 1);

        SetPropertyText(b.get(), "Barcode", u"1234567890");
        EXPECT_EQ(b->FullEncoded(), u"12345678905") << name;
        SetPropertyText(b.get(), "AutoCheckDigit", u"False");
        EXPECT_EQ(b->FullEncoded(), u"1234567890") << name;
    }
}

// At module 2 and ratio 2 every bar is 2 pixels wide at a pitch of 6; tall bars fill the
// bar height, short bars its lower two fifths from a common baseline.
TEST(PostNet, TallAndShortBarsOnTheCanvas) {
    struct Case {
        bool Planet;
        const char* Tall; // per bar of the digit 1 with its frame bars
    };
    // The digit 1 in POSTNET is three short bars and then two tall ones; with the frame bars this
    // gives 1000111, and PLANET swaps the middle five bars.
    const Case cases[] = {{false, "1000111"}, {true, "1111001"}};
    for (const Case& c : cases) {
        std::unique_ptr<TBarcode1D> b;
        if (c.Planet)
            b = std::make_unique<TBarcode1D_PLANET>();
        else
            b = std::make_unique<TBarcode1D_PostNet>();
        b->SetAutoCheckDigit(false);
        b->SetBarcode(u"1");
        TBitmap bitmap;
        const int32_t q = 20;
        ASSERT_EQ(test::RenderSymbol(*b, bitmap, 2, 0, q), 0);
        // Seven bars of 2 pixels and six gaps of 4 pixels.
        EXPECT_EQ(bitmap.Width() - 2 * q, 7 * 2 + 6 * 4);
        const int32_t h = bitmap.Height() - 2 * q;
        ASSERT_GT(h, 50);
        // Short bars start three fifths of the way down: for h = 60, at q + 36, so the row just
        // above them is black only for tall bars.
        const int32_t shortTop = q + 3 * h / 5;
        for (int bar = 0; bar < 7; ++bar) {
            const int32_t x = q + 6 * bar;
            const bool tall = c.Tall[bar] == '1';
            for (int32_t dx : {0, 1}) {
                EXPECT_EQ(bitmap.Pixel(x + dx, q), tall ? clBlack : clWhite) << bar;
                EXPECT_EQ(bitmap.Pixel(x + dx, shortTop - 1), tall ? clBlack : clWhite) << bar;
                EXPECT_EQ(bitmap.Pixel(x + dx, shortTop), clBlack) << bar;
                EXPECT_EQ(bitmap.Pixel(x + dx, q + h - 1), clBlack) << bar;
            }
            if (bar < 6) {
                // The first and last columns of the 4-pixel gap are probed.
                EXPECT_EQ(bitmap.Pixel(x + 2, q + h - 1), clWhite) << "gap after bar " << bar;
                EXPECT_EQ(bitmap.Pixel(x + 5, q + h - 1), clWhite) << "gap after bar " << bar;
            }
        }
    }
}

} // namespace
} // namespace stavora
