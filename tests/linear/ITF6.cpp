// ITF-6, ITF-14 and ITF-16: the bearer frame and side spacings checked in pixels at 0 and
// 90 degrees, the text kept outside the frame, and a scanner reading ITF-14. Their lengths,
// check digits and grouped texts are tested with the other fixed-length codes.
#include "barcode/linear/pITF14.h"
#include "barcode/linear/pITF16.h"
#include "barcode/linear/pITF6.h"
#include "platform/Bitmap.h"
#include "tests/linear/LinearTestSupport.h"
#include "tests/support/Render.h"
#include "tests/support/ZXingReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace stavora;

namespace {

using test::ShownText;

TEST(ITF, ITF6ShowsItsTextUnformatted) {
    TBarcode1D_ITF6 itf6;
    itf6.SetBarcode(u"123");
    itf6.SetDisplayText(dtBarcode);
    EXPECT_EQ(ShownText(itf6), u"123");
    itf6.SetDisplayText(dtFullEncoded);
    EXPECT_EQ(ShownText(itf6), u"000123");
}

TEST(ITF, DefaultsAndRegistration) {
    struct Case {
        const char* ClassName;
        bool AutoCheckDigit;
    };
    for (const Case& c :
         {Case{"TBarcode1D_ITF6", false}, Case{"TBarcode1D_ITF14", true}, Case{"TBarcode1D_ITF16", true}}) {
        SCOPED_TRACE(c.ClassName);
        std::unique_ptr<TBarcode1D> b = CreateBarcode(c.ClassName);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->ClassName(), c.ClassName);
        auto& itf = dynamic_cast<TBarcode1D_ITF6&>(*b);
        EXPECT_EQ(itf.BearerBars(), bbFourSides);
        EXPECT_EQ(itf.BearerWidth(), 3);
        EXPECT_EQ(itf.LeftSpacing(), 10);
        EXPECT_EQ(itf.RightSpacing(), 10);
        EXPECT_EQ(itf.AutoCheckDigit(), c.AutoCheckDigit);
    }
}

TEST(ITF, IgnoresInvalidBearerAndSpacingValues) {
    TBarcode1D_ITF14 b;
    EXPECT_NO_THROW(b.SetBearerWidth(0));
    EXPECT_NO_THROW(SetPropertyText(&b, "BearerWidth", u"-2"));
    EXPECT_EQ(b.BearerWidth(), 3);
    b.SetLeftSpacing(-1);
    SetPropertyText(&b, "RightSpacing", u"-5");
    EXPECT_EQ(b.LeftSpacing(), 10);
    EXPECT_EQ(b.RightSpacing(), 10);
    // Zero spacing is a valid value; so is a new bearer width.
    SetPropertyText(&b, "LeftSpacing", u"0");
    SetPropertyText(&b, "BearerWidth", u"5");
    SetPropertyText(&b, "BearerBars", u"bbTopBottom");
    EXPECT_EQ(b.LeftSpacing(), 0);
    EXPECT_EQ(b.BearerWidth(), 5);
    EXPECT_EQ(b.BearerBars(), bbTopBottom);
}

TEST(ITF, BearerAndSpacingSettersDoNotAnnounceAChange) {
    TBarcode1D_ITF14 b;
    int32_t changes = 0;
    b.OnChange = [&](TComponent*) { ++changes; };
    b.SetBearerBars(bbTopBottom);
    b.SetBearerWidth(4);
    b.SetLeftSpacing(12);
    b.SetRightSpacing(12);
    b.SetDisplayText(dtBarcode);
    b.SetSplitText(true);
    EXPECT_EQ(changes, 0);
    b.SetBarcode(u"1");
    EXPECT_EQ(changes, 1);
}

TEST(ITF, AssignCopiesBearersWithinTheFamily) {
    TBarcode1D_ITF14 source;
    source.SetBarcode(u"1234567890123");
    source.SetBearerBars(bbTopBottom);
    source.SetBearerWidth(5);
    source.SetLeftSpacing(11);
    source.SetRightSpacing(12);
    source.SetSplitText(true);

    TBarcode1D_ITF14 same;
    same.Assign(&source);
    EXPECT_EQ(same.BearerBars(), bbTopBottom);
    EXPECT_EQ(same.BearerWidth(), 5);
    EXPECT_EQ(same.LeftSpacing(), 11);
    EXPECT_EQ(same.RightSpacing(), 12);
    EXPECT_TRUE(same.SplitText());
    EXPECT_EQ(same.FullEncoded(), u"12345678901231");

    // ITF-6 takes any of the family; the check digit setting travels with the barcode.
    TBarcode1D_ITF6 itf6;
    itf6.Assign(&source);
    EXPECT_EQ(itf6.BearerWidth(), 5);
    EXPECT_EQ(itf6.RightSpacing(), 12);
    EXPECT_TRUE(itf6.AutoCheckDigit());

    TBarcode1D_ITF16 itf16;
    try {
        itf16.Assign(&source);
        FAIL() << "ITF-16 must refuse an ITF-14 source";
    } catch (const EBarcode1DError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TBarcode1D_ITF14 to a TBarcode1D_ITF16");
    }
    EXPECT_EQ(itf16.BearerWidth(), 3);
    EXPECT_THROW(source.Assign(&itf6), EBarcode1DError);
}

// ---- The bearer frame in pixels ----

constexpr int32_t kQuiet = 20;
constexpr int32_t kLines = 4 + 7 * 14 + 4; // start, seven digit pairs, stop: 106 modules

// A frame pixel (x along the bars, y across them) on the bitmap RenderSymbol drew at
// (kQuiet, kQuiet); at 90 degrees the frame's x axis runs upward.
TPoint ToDevice(int32_t Angle, int32_t TotalWidth, int32_t x, int32_t y) {
    if (Angle == 90) return {kQuiet + y, kQuiet + TotalWidth - 1 - x};
    return {kQuiet + x, kQuiet + y};
}

struct Region {
    const char* Name;
    int32_t X1, Y1, X2, Y2; // inclusive, frame pixels
    TColor Color;
};

void ExpectRegion(const TBitmap& Bitmap, int32_t Angle, int32_t TotalWidth, const Region& r) {
    int32_t wrong = 0;
    TPoint first;
    for (int32_t y = r.Y1; y <= r.Y2; ++y)
        for (int32_t x = r.X1; x <= r.X2; ++x) {
            const TPoint d = ToDevice(Angle, TotalWidth, x, y);
            if (Bitmap.Pixel(d.x, d.y) != r.Color && wrong++ == 0) first = {x, y};
        }
    EXPECT_EQ(wrong, 0) << r.Name << ": first wrong frame pixel (" << first.x << ", " << first.y << ")";
}

TEST(ITF, BearerFrameAndSpacingsInPixels) {
    constexpr int32_t H = 40;
    constexpr int32_t B = 3;
    for (int32_t angle : {0, 90}) {
        for (TBearerBars bearers : {bbFourSides, bbTopBottom}) {
            SCOPED_TRACE(std::to_string(angle) +
                         (bearers == bbFourSides ? " degrees, four sides" : " degrees, top/bottom"));
            TBarcode1D_ITF14 b;
            b.SetBarcode(u"1234567890123");
            b.SetHeight(H);
            b.SetBearerBars(bearers);
            TBitmap bitmap;
            ASSERT_EQ(test::RenderSymbol(b, bitmap, 1, angle, kQuiet), 0);

            // Only four-side bearers widen the spacings.
            const int32_t side = bearers == bbFourSides ? 10 + B : 10;
            const int32_t W = side + kLines + side;
            const int32_t lines = side;             // first element: the start's narrow bar
            const int32_t stop = side + kLines - 4; // the stop's wide bar, space, narrow bar
            std::vector<Region> regions = {
                {"top bearer", 0, 0, W - 1, B - 1, clBlack},
                {"bottom bearer", 0, H - B, W - 1, H - 1, clBlack},
                {"start bar", lines, B, lines, H - B - 1, clBlack},
                {"start space", lines + 1, B, lines + 1, H - B - 1, clWhite},
                {"start bar 2", lines + 2, B, lines + 2, H - B - 1, clBlack},
                {"stop wide bar", stop, B, stop + 1, H - B - 1, clBlack},
                {"stop space", stop + 2, B, stop + 2, H - B - 1, clWhite},
                {"stop bar", stop + 3, B, stop + 3, H - B - 1, clBlack},
                {"left spacing", side - 10, B, side - 1, H - B - 1, clWhite},
                {"right spacing", W - side, B, W - side + 9, H - B - 1, clWhite},
                {"outside left", -1, -1, -1, H, clWhite},
                {"outside right", W, -1, W, H, clWhite},
                {"outside top", -1, -1, W, -1, clWhite},
                {"outside bottom", -1, H, W, H, clWhite},
            };
            if (bearers == bbFourSides) {
                regions.push_back({"left bearer", 0, 0, B - 1, H - 1, clBlack});
                regions.push_back({"right bearer", W - B, 0, W - 1, H - 1, clBlack});
            } else {
                regions.push_back({"no left bearer", 0, B, B - 1, H - B - 1, clWhite});
                regions.push_back({"no right bearer", W - B, B, W - 1, H - B - 1, clWhite});
            }
            for (const Region& r : regions)
                ExpectRegion(bitmap, angle, W, r);
        }
    }
}

// Rows of one frame column: the index of the last black pixel of the run that starts at
// `from` going in `step`, and whether any non-white pixel lies beyond the white gap.
int32_t RunEnd(const TBitmap& Bitmap, int32_t x, int32_t From, int32_t Step) {
    int32_t y = From;
    while (y + Step >= 0 && y + Step < Bitmap.Height() && Bitmap.Pixel(x, y + Step) == clBlack)
        y += Step;
    return y;
}

bool AnyInk(const TBitmap& Bitmap, int32_t Y1, int32_t Y2) {
    for (int32_t y = std::min(Y1, Y2); y <= std::max(Y1, Y2); ++y)
        for (int32_t x = 0; x < Bitmap.Width(); ++x)
            if (Bitmap.Pixel(x, y) != clWhite) return true;
    return false;
}

TEST(ITF, InTextIsDrawnOutsideTheBearerFrame) {
    struct Case {
        TTextPosition In, Out;
    };
    for (const Case& c : {Case{tpBottomIn, tpBottomOut}, Case{tpTopIn, tpTopOut}}) {
        SCOPED_TRACE(c.In == tpBottomIn ? "bottom" : "top");
        TBitmap in, out;
        TBarcode1D_ITF14 b;
        b.SetBarcode(u"1234567890123");
        b.SetHeight(40);
        b.SetDisplayText(dtFullEncoded);
        b.SetSplitText(true);
        b.SetTextPosition(c.Out);
        ASSERT_EQ(test::RenderSymbol(b, out, 2, 0, kQuiet), 0);
        b.SetTextPosition(c.In);
        ASSERT_EQ(test::RenderSymbol(b, in, 2, 0, kQuiet), 0);
        EXPECT_EQ(b.TextPosition(), c.In);

        // "In" looks exactly like "Out".
        ASSERT_EQ(in.Width(), out.Width());
        ASSERT_EQ(in.Height(), out.Height());
        int32_t differing = 0;
        for (int32_t y = 0; y < in.Height(); ++y)
            for (int32_t x = 0; x < in.Width(); ++x)
                differing += in.Pixel(x, y) != out.Pixel(x, y);
        EXPECT_EQ(differing, 0);

        // The left bearer and the first bar (13 modules in) both end where the frame
        // ends; beyond it only the text band, with the text in it.
        const bool bottom = c.In == tpBottomIn;
        const int32_t firstRow = kQuiet;
        const int32_t lastRow = in.Height() - kQuiet - 1;
        const int32_t frameEdge =
            bottom ? RunEnd(in, kQuiet + 1, firstRow, 1) : RunEnd(in, kQuiet + 1, lastRow, -1);
        EXPECT_EQ(in.Pixel(kQuiet + 1, bottom ? firstRow : lastRow), clBlack);
        EXPECT_EQ(RunEnd(in, kQuiet + 26, bottom ? firstRow : lastRow, bottom ? 1 : -1), frameEdge);
        const int32_t symbolWidth = 2 * (13 + kLines + 13);
        for (int32_t x = kQuiet; x < kQuiet + symbolWidth; ++x)
            ASSERT_EQ(in.Pixel(x, frameEdge), clBlack) << "frame edge row at x " << x;
        const int32_t bandStart = frameEdge + (bottom ? 1 : -1);
        const int32_t bandEnd = bottom ? lastRow : firstRow;
        ASSERT_NE(bandStart, bandEnd);
        EXPECT_EQ(in.Pixel(kQuiet + 1, bandStart), clWhite);
        EXPECT_TRUE(AnyInk(in, bandStart, bandEnd));
    }
}

TEST(ITF, NoBearerWhenTheTextLeavesNoBarArea) {
    for (int32_t height : {1, 40}) {
        SCOPED_TRACE(height);
        TBarcode1D_ITF14 b;
        b.SetBarcode(u"1234567890123");
        b.SetDisplayText(dtFullEncoded);
        b.SetHeight(height);
        int32_t drawBarcodeCalls = 0;
        b.OnDrawBarcode = [&](TComponent*, TCanvas*, const TBarcodeCustomParameters&) { ++drawBarcodeCalls; };
        TBitmap bitmap;
        ASSERT_EQ(test::RenderSymbol(b, bitmap, 2, 0, kQuiet), 0);
        EXPECT_EQ(drawBarcodeCalls, height == 1 ? 0 : 1);
        // The left bearer column is inked only when a frame is drawn.
        EXPECT_EQ(bitmap.Pixel(kQuiet + 1, bitmap.Height() / 2) == clBlack, height != 1);
    }
}

TEST(ITF, ScannerReadsITF14InItsFrame) {
    struct Case {
        TBearerBars Bearers;
        TDisplayText Display;
        int32_t Module;
    };
    for (const Case& c : {Case{bbFourSides, dtNone, 2}, Case{bbTopBottom, dtFullEncoded, 2},
                          Case{bbFourSides, dtFullEncoded, 3}}) {
        SCOPED_TRACE(c.Module);
        TBarcode1D_ITF14 b;
        b.SetBarcode(u"1234567890123");
        b.SetBearerBars(c.Bearers);
        b.SetDisplayText(c.Display);
        b.SetHeight(40);
        TBitmap bitmap;
        ASSERT_EQ(test::RenderSymbol(b, bitmap, c.Module), 0);
        const test::DecodedSymbol read = test::ReadBarcode(bitmap);
        ASSERT_TRUE(read.Valid);
        EXPECT_EQ(read.Format, "ITF");
        EXPECT_EQ(read.Text, "12345678901231");
    }
}

} // namespace
