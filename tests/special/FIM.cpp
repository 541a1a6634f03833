// FIM: the four facing identification marks, the type letter as the whole barcode, and
// the marks as drawn.

#include "barcode/special/pFIM.h"
#include "platform/Bitmap.h"
#include "tests/special/SpecialTestSupport.h"
#include "tests/support/Render.h"

#include <gmock/gmock.h>

#include <vector>

namespace stavora {
using namespace test;
namespace {

struct MarkCase {
    String Type;
    std::vector<int> Bars; // 1-based module positions of the bars in the 17-module symbol
};

// The standard marks: nine bar positions on the odd modules, A to D.
const MarkCase kMarks[] = {
    {u"A", {1, 3, 9, 15, 17}},
    {u"B", {1, 5, 7, 11, 13, 17}},
    {u"C", {1, 3, 7, 11, 15, 17}},
    {u"D", {1, 3, 5, 9, 13, 15, 17}},
};

TEST(FIM, PatternsPutTheBarsOnTheStandardPositions) {
    TBarcode1D_FIM b;
    for (const MarkCase& c : kMarks) {
        String full;
        const String pattern = b.Encode(c.Type, true, full);
        EXPECT_EQ(full, c.Type);
        ASSERT_EQ(pattern.size(), 17u);
        std::vector<int> bars;
        for (size_t i = 0; i < pattern.size(); ++i) {
            ASSERT_TRUE(pattern[i] == u'5' || pattern[i] == u'0');
            if (pattern[i] == u'5') bars.push_back(int(i) + 1);
        }
        EXPECT_EQ(bars, c.Bars) << char(c.Type[0]);
    }
}

TEST(FIM, TypeIsTheBarcodesFirstLetter) {
    TBarcode1D_FIM b;
    EXPECT_EQ(b.FIMType(), u"A") << "a new component is FIM A";
    EXPECT_EQ(b.FullEncoded(), u"A");
    struct Case {
        String Barcode;
        String Type;
        int32_t Result;
    };
    const Case cases[] = {
        {u"D", u"D", 0}, {u"AB", u"A", rcInvalidLength}, {u"", u"E", rcInvalidLength}, {u"E", u"E", 1},
        {u"a", u"E", 1},
    };
    for (const Case& c : cases) {
        b.SetFIMType(c.Barcode);
        EXPECT_EQ(b.Barcode(), c.Barcode);
        EXPECT_EQ(b.FIMType(), c.Type) << Utf8(c.Barcode);
        EXPECT_EQ(Validate(b, c.Barcode), c.Result) << Utf8(c.Barcode);
    }
}

TEST(FIM, InvalidTypeReachesTheEvent) {
    TBarcode1D_FIM b;
    int32_t index = 0;
    char16_t bad = 0;
    b.OnInvalidChar = [&](TComponent*, int32_t i, char16_t c) {
        index = i;
        bad = c;
    };
    SetPropertyText(&b, "FIMType", u"E");
    EXPECT_EQ(b.FullEncoded(), u"");
    EXPECT_EQ(index, 1);
    EXPECT_EQ(bad, u'E');
}

TEST(FIM, TheTypeReadsAndWritesByName) {
    TBarcode1D_FIM b;
    SetPropertyText(&b, "FIMType", u"C");
    String text;
    ASSERT_TRUE(GetPropertyText(&b, "FIMType", text));
    EXPECT_EQ(text, u"C");
}

// Every mark is 17 modules wide whatever the ratio, its bars one module and full height.
TEST(FIM, DrawnMarks) {
    for (const MarkCase& c : kMarks) {
        TBarcode1D_FIM b;
        b.SetFIMType(c.Type);
        b.SetRatio(3.5);
        constexpr int32_t Q = 10;
        TBitmap bitmap;
        ASSERT_EQ(test::RenderSymbol(b, bitmap, 1, 0, Q), 0);
        EXPECT_EQ(bitmap.Width(), 17 + 2 * Q);
        const int32_t height = bitmap.Height() - 2 * Q;
        for (int m = 1; m <= 17; ++m) {
            const bool bar = std::find(c.Bars.begin(), c.Bars.end(), m) != c.Bars.end();
            for (int32_t y : {Q, Q + height / 2, Q + height - 1})
                EXPECT_EQ(bitmap.Pixel(Q + m - 1, y), bar ? clBlack : clWhite)
                    << char(c.Type[0]) << " module " << m << " y " << y;
        }
    }
}

} // namespace
} // namespace stavora
