// The element alphabet: width classes, kinds and pattern widths.
#include "barcode/core/pCore1D.h"

#include <gtest/gtest.h>

using namespace stavora;

// The cases fit W1 = Module x Ratio rounded half to even, W2 = 1.5 x W1 rounded the same way, W3 =
// 2 x W1, and W0 the module. At module 1, ratio 2.5 gives W1 = 2 (2.5 goes to even) and W2 = 3.
// Ratio 3.0 gives W2 = 4 (4.5 goes to even).
TEST(ElementWidths, ClassesFollowModuleAndRatioWithTiesToEven) {
    struct Case {
        int32_t Module;
        double Ratio;
        TElementWidths Expected;
    };
    const Case cases[] = {
        {1, 2.0, {1, 2, 3, 4}}, {3, 2.0, {3, 6, 9, 12}}, {1, 2.5, {1, 2, 3, 4}},
        {1, 3.5, {1, 4, 6, 8}}, {1, 3.0, {1, 3, 4, 6}},  {2, 0.0, {2, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const TElementWidths w = InitElementWidths(c.Module, c.Ratio);
        EXPECT_EQ(w.W0, c.Expected.W0) << c.Module << "/" << c.Ratio;
        EXPECT_EQ(w.W1, c.Expected.W1) << c.Module << "/" << c.Ratio;
        EXPECT_EQ(w.W2, c.Expected.W2) << c.Module << "/" << c.Ratio;
        EXPECT_EQ(w.W3, c.Expected.W3) << c.Module << "/" << c.Ratio;
    }
}

TEST(ElementWidths, EveryCodeDecodesToItsKindAndClass) {
    const TElementWidths w = InitElementWidths(2, 3.0); // 2, 6, 9, 12
    struct Case {
        char16_t Code;
        TElementKind Kind;
        int32_t Width;
    };
    const Case cases[] = {
        {u'0', ekSpace, 2},        {u'1', ekSpace, 6},      {u'2', ekSpace, 9},
        {u'3', ekSpace, 12},       {u'5', ekBar, 2},        {u'6', ekBar, 6},
        {u'7', ekBar, 9},          {u'8', ekBar, 12},       {u'I', ekBar, 2},
        {u'A', ekShortBar, 2},     {u'B', ekShortBar, 6},   {u'D', ekShortBar, 12},
        {u'T', ekAscender, 2},     {u'H', ekTracker, 2},    {u'L', ekDescender, 2},
        {u'4', ekUpperHalf, 2},    {u'9', ekLowerHalf, 2},  {u'a', ekCappedSpace, 2},
        {u'd', ekCappedSpace, 12}, {u'f', ekNotchedBar, 2}, {u'i', ekNotchedBar, 12},
    };
    for (const Case& c : cases) {
        int32_t width = -1;
        // The kind starts as ekTracker, which only the 'H' case expects, so every other case
        // proves DecodeElement wrote the kind.
        TElementKind kind = ekTracker;
        DecodeElement(w, c.Code, width, kind);
        EXPECT_EQ(kind, c.Kind) << char(c.Code);
        EXPECT_EQ(width, c.Width) << char(c.Code);
    }
}

TEST(ElementWidths, CodesOutsideTheAlphabetOccupyNothing) {
    const TElementWidths w = InitElementWidths(1, 2.0);
    for (char16_t code : {u'E', u'J', u'e', u'x', u'\0'}) {
        int32_t width = 99;
        // Both outputs start at values that no unknown code should leave, so each check proves
        // DecodeElement overwrote the output.
        TElementKind kind = ekBar;
        DecodeElement(w, code, width, kind);
        EXPECT_EQ(width, 0) << int(code);
        EXPECT_EQ(kind, ekSpace) << int(code);
    }
    // The unknown 'E' adds 0, so only the two one-module bars count: 1 + 0 + 1.
    EXPECT_EQ(PatternWidth(u"5E5", 1, 2.0), 2);
}

TEST(PatternWidth, SumsTheElementWidths) {
    // At module 1 and ratio 2, the codes 5 0 5 1 6 0 6 0 5 give 1+1+1+2+2+1+2+1+1 = 12. At module
    // 2 and ratio 3, the same codes give 2+2+2+6+6+2+6+2+2 = 30.
    EXPECT_EQ(PatternWidth(u"505160605", 1, 2.0), 12);
    EXPECT_EQ(PatternWidth(u"505160605", 2, 3.0), 30);
    EXPECT_EQ(PatternWidth(u"", 3, 2.0), 0);
    EXPECT_EQ(PatternWidth(u"49HLTI", 1, 9.0), 6); // always one module wide
}
