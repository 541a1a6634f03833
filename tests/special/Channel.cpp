// Channel Code: the enumerated characters of every channel, the automatic channel choice,
// the check character, the finder forms, the limits and the drawn widths.

#include "barcode/special/pChannel.h"
#include "platform/Bitmap.h"
#include "tests/special/SpecialTestSupport.h"
#include "tests/support/Render.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace stavora {
using namespace test;
namespace {

// Widths (digits 1..9, bar first) as the pixels of one row: 'B' bar, 'W' space.
std::string ExpectedRow(const std::string& Widths, int32_t Module) {
    std::string row;
    for (size_t i = 0; i < Widths.size(); ++i)
        row.append(size_t(Widths[i] - '0') * Module, i % 2 == 0 ? 'B' : 'W');
    return row;
}

std::string ScannedRow(const TBitmap& Bitmap, int32_t X0, int32_t y, int32_t Length) {
    std::string row;
    for (int32_t x = X0; x < X0 + Length; ++x)
        row += Bitmap.Pixel(x, y) == clBlack ? 'B' : Bitmap.Pixel(x, y) == clWhite ? 'W' : '?';
    return row;
}

TEST(Channel, WorkedExamples) {
    struct Case {
        String Text;
        uint8_t Channel;
        String Full;
        String Pattern;
    };
    const Case cases[] = {
        {u"0", 3, u"00", u"505050505060526160516"},
        {u"12", 3, u"12", u"505050505151507160516"},
        {u"", 3, u"00", u"505050505060526160516"},
        {u"0000005", 3, u"05", {}},
    };
    for (const Case& c : cases) {
        TBarcode1D_Channel b;
        b.SetBarcode(c.Text);
        EXPECT_EQ(Validate(b, c.Text), 0) << Utf8(c.Text);
        EXPECT_EQ(b.CurrentChannel(), c.Channel) << Utf8(c.Text);
        String full;
        const String pattern = b.Encode(c.Text, true, full);
        EXPECT_EQ(full, c.Full) << Utf8(c.Text);
        if (!c.Pattern.empty()) {
            EXPECT_EQ(pattern, c.Pattern) << Utf8(c.Text);
        }
    }
    EXPECT_EQ(TBarcode1D_Channel::ChannelCharacter(3, 0), u"121132");
    EXPECT_EQ(TBarcode1D_Channel::ChannelCharacter(3, 12), u"212113");
    EXPECT_EQ(TBarcode1D_Channel::ChannelCharacter(4, 27), u"12212123");
}

// Every channel holds exactly its published number of characters; each character has n
// spaces and n bars of 2n - 1 modules each, and no two are alike.
TEST(Channel, EnumerationCoversEachChannelExactly) {
    for (uint8_t n = 3; n <= 8; ++n) {
        const uint32_t limit = TBarcode1D_Channel::ChannelLimit(n);
        const String last = TBarcode1D_Channel::ChannelCharacter(n, limit);
        EXPECT_EQ(last.size(), size_t(2 * n)) << "channel " << int(n) << " ends before its limit";
        EXPECT_EQ(TBarcode1D_Channel::ChannelCharacter(n, limit + 1), u"");
    }
    for (uint8_t n : {3, 4, 5}) {
        std::set<String> seen;
        for (uint32_t v = 0; v <= TBarcode1D_Channel::ChannelLimit(n); ++v) {
            const String widths = TBarcode1D_Channel::ChannelCharacter(n, v);
            ASSERT_EQ(widths.size(), size_t(2 * n)) << int(n) << "/" << v;
            int spaces = 0, bars = 0;
            for (size_t i = 0; i < widths.size(); ++i) {
                ASSERT_GE(widths[i], u'1');
                (i % 2 == 0 ? spaces : bars) += widths[i] - u'0';
            }
            EXPECT_EQ(spaces, 2 * n - 1) << int(n) << "/" << v;
            EXPECT_EQ(bars, 2 * n - 1) << int(n) << "/" << v;
            EXPECT_TRUE(seen.insert(widths).second) << int(n) << "/" << v;
        }
    }
}

TEST(Channel, AutomaticChannelIsTheSmallestThatHoldsTheValue) {
    struct Case {
        String Text;
        uint8_t Channel;
        String Full;
    };
    const Case cases[] = {
        {u"26", 3, u"26"},           {u"27", 4, u"027"},         {u"292", 4, u"292"},
        {u"293", 5, u"0293"},        {u"3494", 6, u"03494"},     {u"44073", 7, u"044073"},
        {u"576688", 7, u"576688"},   {u"576689", 8, u"0576689"}, {u"1234567", 8, u"1234567"},
        {u"7742862", 8, u"7742862"}, {u"00000000012", 3, u"12"},
    };
    for (const Case& c : cases) {
        TBarcode1D_Channel b;
        b.SetBarcode(c.Text);
        EXPECT_EQ(b.CurrentChannel(), c.Channel) << Utf8(c.Text);
        EXPECT_EQ(Validate(b, c.Text), 0) << Utf8(c.Text);
        EXPECT_EQ(b.FullEncoded(), c.Full) << Utf8(c.Text);
    }
}

TEST(Channel, LengthsAndCharactersAgainstTheChannel) {
    struct Case {
        uint8_t Channel;
        String Text;
        int32_t Result;
    };
    const Case cases[] = {
        {3, u"27", rcInvalidLength},
        {3, u"123", rcInvalidLength},
        {5, u"27", 0},
        {0, u"7742863", rcInvalidLength},
        {8, u"7742863", rcInvalidLength},
        {0, u"12345678", rcInvalidLength},
        {0, u"99999999999999999999999", rcInvalidLength}, // far beyond any integer
        {4, u"0000000293", rcInvalidLength},
        {4, u"0000000292", 0},
        {0, u"12A", 3},
        {0, u"-5", 1},
    };
    for (const Case& c : cases) {
        TBarcode1D_Channel b;
        b.SetChannel(c.Channel);
        EXPECT_EQ(Validate(b, c.Text), c.Result) << int(c.Channel) << " " << Utf8(c.Text);
    }

    TBarcode1D_Channel b;
    b.SetChannel(5);
    b.SetBarcode(u"27");
    EXPECT_EQ(b.CurrentChannel(), 5);
    EXPECT_EQ(b.FullEncoded(), u"0027");
}

TEST(Channel, InvalidTextsReachTheEvents) {
    TBarcode1D_Channel b;
    int32_t badIndex = 0;
    char16_t badChar = 0;
    String badLength = u"<none>";
    b.OnInvalidChar = [&](TComponent*, int32_t i, char16_t c) {
        badIndex = i;
        badChar = c;
    };
    b.OnInvalidLength = [&](TComponent*, const String& s) { badLength = s; };
    b.SetBarcode(u"12A");
    EXPECT_EQ(b.FullEncoded(), u"");
    EXPECT_EQ(badIndex, 3);
    EXPECT_EQ(badChar, u'A');
    b.SetBarcode(u"7742863");
    EXPECT_EQ(b.FullEncoded(), u"");
    EXPECT_EQ(badLength, u"7742863");
}

TEST(Channel, ChannelPropertyRefusesOtherValues) {
    TBarcode1D_Channel b;
    for (uint8_t bad : {1, 2, 9, 255}) {
        EXPECT_THROW(b.SetChannel(bad), EBarcode1DError);
        EXPECT_EQ(b.Channel(), 0);
    }
    b.SetChannel(6);
    EXPECT_THROW(SetPropertyText(&b, "Channel", u"259"), EBarcode1DError) << "would wrap to 3";
    EXPECT_EQ(b.Channel(), 6);
}

TEST(Channel, ChangingTheChannelValidatesAgain) {
    TBarcode1D_Channel b;
    b.SetBarcode(u"27");
    EXPECT_EQ(b.FullEncoded(), u"027");
    String badLength = u"<none>";
    b.OnInvalidLength = [&](TComponent*, const String& s) { badLength = s; };
    b.SetChannel(3);
    EXPECT_EQ(b.FullEncoded(), u"");
    EXPECT_EQ(badLength, u"27");
}

TEST(Channel, FinderAndCheckCharacterOptions) {
    TBarcode1D_Channel b;
    String full;
    b.SetAutoCheckDigit(false);
    EXPECT_EQ(b.Encode(u"0", false, full), u"505050505060526");
    b.SetShortFinder(true);
    EXPECT_EQ(b.Encode(u"0", true, full), u"50505060526160516");
    EXPECT_EQ(b.Encode(u"0", false, full), u"50505060526");
}

TEST(Channel, ReadAndWrittenByName) {
    TBarcode1D_Channel b;
    SetPropertyText(&b, "Barcode", u"1234567");
    String text;
    ASSERT_TRUE(GetPropertyText(&b, "CurrentChannel", text));
    EXPECT_EQ(text, u"8");
    ASSERT_TRUE(GetPropertyText(&b, "FullEncoded", text));
    EXPECT_EQ(text, u"1234567");
    SetPropertyText(&b, "Channel", u"0");
    SetPropertyText(&b, "ShortFinder", u"True");
    EXPECT_TRUE(b.ShortFinder());
    EXPECT_EQ(b.Ratio(), 2.0);
    EXPECT_TRUE(b.AutoCheckDigit());
}

TEST(Channel, AssignCopiesTheOptions) {
    TBarcode1D_Channel a, b;
    a.SetChannel(7);
    a.SetShortFinder(true);
    a.SetBarcode(u"42");
    b.Assign(&a);
    EXPECT_EQ(b.Channel(), 7);
    EXPECT_TRUE(b.ShortFinder());
    EXPECT_EQ(b.FullEncoded(), u"000042");
}

// Elements wider than four modules are joined from two codes and must draw without a seam.
TEST(Channel, DrawsEveryWidthOnTheCanvas) {
    for (const String text : {u"0", u"1234567", u"0000000"}) {
        TBarcode1D_Channel b;
        b.SetBarcode(text);
        if (text.size() == 7) b.SetChannel(8);
        const uint8_t n = b.CurrentChannel();
        const std::string character = Utf8(TBarcode1D_Channel::ChannelCharacter(n, std::stoul(Utf8(text))));
        TBitmap bitmap;
        constexpr int32_t Q = 20, Module = 2;
        ASSERT_EQ(test::RenderSymbol(b, bitmap, Module, 0, Q), 0);
        // The widths of the check character are not known here: finder and character only.
        const std::string expected = "W" + ExpectedRow("111111111" + character, Module);
        EXPECT_EQ(ScannedRow(bitmap, Q - 1, Q + 5, int32_t(expected.size())), expected) << Utf8(text);
    }
}

// An explicit barcode is drawn in its own channel, not in the component's.
TEST(Channel, ExplicitBarcodeUsesItsOwnChannel) {
    TBarcode1D_Channel b;
    b.SetBarcode(u"1234567");
    int32_t tw = 0, th = 0, sw = 0, sh = 0;
    ASSERT_EQ(b.DrawToSize(tw, th, sw, sh, nullptr, 1), 0);
    EXPECT_EQ(sw, 9 + 30 + 10); // channel 8: finder, character, check character
    const TBarcodeTextDefine noText{dtNone, tpBottomOut, taCenter, nullptr, 0};
    ASSERT_EQ(b.DrawToSize(tw, th, sw, sh, nullptr, u"5", true, noText, 2.0, 1, 10, 0), 0);
    EXPECT_EQ(sw, 9 + 10 + 10);
}

} // namespace
} // namespace stavora
