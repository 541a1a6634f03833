// Patch Code: the six patch types and the empty type 0, the wide bars from the ratio, and
// the patches as drawn.

#include "barcode/special/pPatch.h"
#include "platform/Bitmap.h"
#include "tests/special/SpecialTestSupport.h"
#include "tests/support/Render.h"

#include <gmock/gmock.h>

#include <string>

namespace stavora {
using namespace test;
namespace {

struct PatchCase {
    String Type;
    std::string Bars; // W wide, N narrow
};

const PatchCase kPatches[] = {
    {u"1", "WWNN"}, {u"2", "WNNW"}, {u"3", "WNWN"}, {u"4", "NWWN"}, {u"6", "NNWW"}, {u"T", "NWNW"},
};

// Bars of a pattern of "5", "6" and "0" codes, with every space narrow.
std::string BarsOf(const String& Pattern) {
    std::string bars;
    for (size_t i = 0; i < Pattern.size(); ++i) {
        if (i % 2 == 1) {
            EXPECT_EQ(Pattern[i], u'0');
            continue;
        }
        bars += Pattern[i] == u'6' ? 'W' : Pattern[i] == u'5' ? 'N' : '?';
    }
    return bars;
}

TEST(Patch, Patterns) {
    TBarcode1D_Patch b;
    for (const PatchCase& c : kPatches) {
        String full;
        EXPECT_EQ(BarsOf(b.Encode(c.Type, true, full)), c.Bars) << char(c.Type[0]);
        EXPECT_EQ(full, c.Type);
    }
    String full = u"x";
    EXPECT_EQ(b.Encode(u"0", true, full), u"") << "type 0 is no patch";
    EXPECT_EQ(full, u"");
}

TEST(Patch, NewComponentIsPatchOneAtRatioTwoAndAHalf) {
    TBarcode1D_Patch b;
    EXPECT_EQ(b.PatchType(), u"1");
    EXPECT_EQ(b.Ratio(), 2.5);
    EXPECT_EQ(b.FullEncoded(), u"1");
}

TEST(Patch, TypeIsTheBarcodesFirstCharacter) {
    TBarcode1D_Patch b;
    struct Case {
        String Barcode;
        String Type;
        int32_t Result;
    };
    const Case cases[] = {
        {u"T", u"T", 0},
        {u"0", u"0", 0},
        {u"5", u"0", 1},
        {u"t", u"0", 1},
        {u"", u"0", rcInvalidLength},
        {u"12", u"1", rcInvalidLength},
    };
    for (const Case& c : cases) {
        b.SetPatchType(c.Barcode);
        EXPECT_EQ(b.Barcode(), c.Barcode);
        EXPECT_EQ(b.PatchType(), c.Type) << Utf8(c.Barcode);
        EXPECT_EQ(Validate(b, c.Barcode), c.Result) << Utf8(c.Barcode);
    }
}

TEST(Patch, TheTypeReadsAndWritesByName) {
    TBarcode1D_Patch b;
    int32_t index = 0;
    b.OnInvalidChar = [&](TComponent*, int32_t i, char16_t) { index = i; };
    SetPropertyText(&b, "PatchType", u"5");
    EXPECT_EQ(b.FullEncoded(), u"");
    EXPECT_EQ(index, 1);
    String text;
    ASSERT_TRUE(GetPropertyText(&b, "PatchType", text));
    EXPECT_EQ(text, u"0");
}

// Type 0 is valid: the drawing succeeds and paints no bar.
TEST(Patch, TypeZeroDrawsNothing) {
    TBarcode1D_Patch b;
    b.SetPatchType(u"0");
    int32_t tw = 0, th = 0, sw = -1, sh = 0;
    EXPECT_EQ(b.DrawToSize(tw, th, sw, sh, nullptr, 1), 0);
    EXPECT_EQ(sw, 0);
}

// Wide bars are the module times 2.5 rounded to even: 2, 5 and 8 pixels at modules 1 to 3.
TEST(Patch, DrawnWidths) {
    const struct {
        int32_t Module;
        int32_t Wide;
    } sizes[] = {{1, 2}, {2, 5}, {3, 8}};
    for (const PatchCase& c : kPatches) {
        for (const auto& s : sizes) {
            TBarcode1D_Patch b;
            b.SetPatchType(c.Type);
            constexpr int32_t Q = 10;
            TBitmap bitmap;
            ASSERT_EQ(test::RenderSymbol(b, bitmap, s.Module, 0, Q), 0);
            std::string expected;
            for (size_t i = 0; i < c.Bars.size(); ++i) {
                if (i > 0) expected.append(size_t(s.Module), ' ');
                expected.append(size_t(c.Bars[i] == 'W' ? s.Wide : s.Module), '#');
            }
            std::string scanned;
            for (int32_t x = Q; x < bitmap.Width() - Q; ++x)
                scanned += bitmap.Pixel(x, Q + 3) == clBlack ? '#' : ' ';
            EXPECT_EQ(scanned, expected) << char(c.Type[0]) << " module " << s.Module;
        }
    }
}

} // namespace
} // namespace stavora
