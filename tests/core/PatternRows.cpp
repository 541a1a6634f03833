// Symbols of several rows: reading row headers, placing rows in the bar height, the module
// matrix, and drawing each row on its own band of pixels at every right angle.
#include "Fixture.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

using namespace stavora;
using namespace stavora::test;

TEST(PatternRows, HeadersSplitThePatternAndAPlainPatternIsOneRow) {
    const auto plain = SplitPatternRows(u"5050");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].Elements, u"5050");

    const auto rows = SplitPatternRows(u"[5]5160[=1]0000[33]65");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Elements, u"5160");
    EXPECT_EQ(rows[0].Height, 5);
    EXPECT_FALSE(rows[0].Fixed);
    EXPECT_EQ(rows[1].Elements, u"0000");
    EXPECT_TRUE(rows[1].Fixed);
    EXPECT_EQ(rows[2].Height, 33);
    EXPECT_EQ(PatternRowsHeight(rows), 39);
    EXPECT_EQ(PatternRowHeader(12, true) + u"50", u"[=12]50");

    // A broken header is no header: its codes stay in the row before, where they draw nothing.
    const auto broken = SplitPatternRows(u"[2]50[x]05");
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].Elements, u"50[x]05");
}

TEST(PatternRows, FixedRowsKeepTheirModulesAndTheOthersShareTheRest) {
    const auto rows = SplitPatternRows(u"[5]50[=1]00[7]50");
    struct Case {
        int32_t barHeight, Module;
        std::vector<int32_t> Tops, Heights;
    };
    const Case cases[] = {
        {13, 1, {0, 5, 6}, {5, 1, 7}},     // the natural height
        {26, 2, {0, 10, 12}, {10, 2, 14}}, // twice the module
        {25, 1, {0, 10, 11}, {10, 1, 14}}, // taller: only the content rows grow
        {1, 1, {0, 0, 1}, {0, 1, 0}},      // no room beside the separator
    };
    for (const Case& c : cases) {
        std::vector<int32_t> tops, heights;
        LayoutPatternRows(rows, c.barHeight, c.Module, tops, heights);
        EXPECT_EQ(tops, c.Tops) << c.barHeight;
        EXPECT_EQ(heights, c.Heights) << c.barHeight;
    }
}

TEST(PatternRows, ModuleMatrixGivesOneTextARow) {
    struct Case {
        String Pattern;
        double Ratio;
        bool HeightModulated;
        std::vector<std::string> Matrix;
    };
    const Case cases[] = {
        {u"5061", 2.0, false, {"101100"}},
        {u"5061", 3.0, false, {"10111000"}},
        {u"[5]5061[=1]00000[7]0565", 2.0, false, {"101100", "00000", "01111"}},
        {u"5A1I0A5", 2.0, true, {"1001001", "1101011"}},            // two heights, each element one column
        {u"T0H0L0I", 2.0, true, {"1000001", "1010101", "0000101"}}, // four states
        {u"5a0f", 2.0, false, {"1001"}},                            // capped space and notched bar
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModuleMatrix(c.Pattern, c.Ratio, c.HeightModulated), c.Matrix)
            << std::string(c.Pattern.begin(), c.Pattern.end());
}

TEST(PatternRows, EachRowIsDrawnOnItsOwnBandAtEveryRightAngle) {
    FixtureSymbology symbology;
    symbology.PatternPerChar = u"";
    symbology.Start = u"[2]5000[=1]0500[3]0050";
    for (const int32_t angle : {0, 90, 180, 270}) {
        TBitmap bitmap;
        bitmap.SetSize(60, 60);
        bitmap.Canvas().Brush.Color = clWhite;
        bitmap.Canvas().FillRect({0, 0, 60, 60});
        TBarcodeSettings s = symbology.Settings();
        s.Angle = angle;
        s.Module = 2;
        // 12 units high: the separator keeps 2, the rows share 10 as 2 to 3.
        ASSERT_EQ(DrawBarcode(&bitmap.Canvas(), Text(u"1"), 10, 10, clBlack, clWhite, clWhite, s, -12, 0, 0,
                              nullptr),
                  rcSuccess);
        // Module (x, y) of the unrotated symbol as a pixel of the bitmap.
        auto at = [&](int32_t x, int32_t y) {
            int32_t px = x, py = y;
            switch (angle) {
            case 90:
                px = y, py = 7 - x;
                break;
            case 180:
                px = 7 - x, py = 11 - y;
                break;
            case 270:
                px = 11 - y, py = x;
                break;
            default:
                break;
            }
            return bitmap.Pixel(10 + px, 10 + py) == clBlack ? '1' : '0';
        };
        std::string columns;
        for (const int32_t y : {0, 3, 4, 5, 6, 11}) {
            for (int32_t x = 0; x < 8; ++x)
                columns += at(x, y);
            columns += '|';
        }
        EXPECT_EQ(columns, "11000000|11000000|00110000|00110000|00001100|00001100|") << angle;
    }
}
