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
    String type;
    std::string bars; // W wide, N narrow
};

const PatchCase kPatches[] = {
    {u"1", "WWNN"}, {u"2", "WNNW"}, {u"3", "WNWN"}, {u"4", "NWWN"}, {u"6", "NNWW"}, {u"T", "NWNW"},
};

// Bars of a pattern of "5", "6" and "0" codes, with every space narrow.
std::string BarsOf(const String& pattern) {
    std::string bars;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (i % 2 == 1) {
            EXPECT_EQ(pattern[i], u'0');
            continue;
        }
        bars += pattern[i] == u'6' ? 'W' : pattern[i] == u'5' ? 'N' : '?';
    }
    return bars;
}

TEST(Patch, Patterns) {
    TBarcode1D_Patch b;
    for (const PatchCase& c : kPatches) {
        String full;
        EXPECT_EQ(BarsOf(b.Encode(c.type, true, full)), c.bars) << char(c.type[0]);
        EXPECT_EQ(full, c.type);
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
        String barcode;
        String type;
        int32_t result;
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
        b.SetPatchType(c.barcode);
        EXPECT_EQ(b.Barcode(), c.barcode);
        EXPECT_EQ(b.PatchType(), c.type) << Utf8(c.barcode);
        EXPECT_EQ(Validate(b, c.barcode), c.result) << Utf8(c.barcode);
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
        int32_t module;
        int32_t wide;
    } sizes[] = {{1, 2}, {2, 5}, {3, 8}};
    for (const PatchCase& c : kPatches) {
        for (const auto& s : sizes) {
            TBarcode1D_Patch b;
            b.SetPatchType(c.type);
            constexpr int32_t q = 10;
            TBitmap bitmap;
            ASSERT_EQ(test::RenderSymbol(b, bitmap, s.module, 0, q), 0);
            std::string expected;
            for (size_t i = 0; i < c.bars.size(); ++i) {
                if (i > 0) expected.append(size_t(s.module), ' ');
                expected.append(size_t(c.bars[i] == 'W' ? s.wide : s.module), '#');
            }
            std::string scanned;
            for (int32_t x = q; x < bitmap.Width() - q; ++x)
                scanned += bitmap.Pixel(x, q + 3) == clBlack ? '#' : ' ';
            EXPECT_EQ(scanned, expected) << char(c.type[0]) << " module " << s.module;
        }
    }
}

} // namespace
} // namespace stavora
