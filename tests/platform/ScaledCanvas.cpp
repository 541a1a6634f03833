// A symbol drawn through TScaledCanvas is the plain bitmap's symbol with every pixel a
// Factor x Factor block, except the text, which is drawn again with a larger font: checked
// for symbologies of each family, upright and turned a right angle, and on a turned text.
#include "platform/ScaledCanvas.h"
#include "barcode/component/pBarcode1D.h"
#include "catalogue/pApplyProperty.h"
#include "catalogue/pCatalogue.h"
#include "platform/Bitmap.h"
#include "platform/Published.h"

#include <gtest/gtest.h>

using namespace stavora;

namespace {

// Drawn holds two renderings of one symbol: Plain at 1:1, and Large drawn through a TScaledCanvas
// onto a bitmap that is Factor times as large on each side.
struct Drawn {
    TBitmap Plain, Large;
};

// The symbol of Name at 1:1 and at Factor, both at (2, 2) of a white bitmap.
void Draw(const char16_t* Name, int32_t Angle, int32_t Factor, Drawn& Out) {
    const TCatalogueEntry* row = FindCatalogueRow(Name);
    ASSERT_NE(row, nullptr);
    std::unique_ptr<TBarcode1D> symbol = CreateBarcode(row->ClassType, nullptr);
    ASSERT_NE(symbol, nullptr);
    // Every property except titles gets its catalogue default, so each name is drawn with its
    // default settings.
    for (const TPropertyDefine& d : CatalogueProperties(*row))
        if (d.PropType != ptTitle)
            ApplyPropertyValue(*symbol, d, d.DefaultValue, [&](const String&) { return String(); });
    int32_t w = 0, h = 0, sw = 0, sh = 0;
    // DrawToSize is used here only to fill w and h for the given angle. The bitmaps are sized
    // after it, from those values.
    ASSERT_EQ(symbol->DrawToSize(w, h, sw, sh, &Out.Plain.Canvas(), 0, 0, Angle, 0, 0), 0);
    // The symbol is drawn at (2, 2) with a 2-pixel white border on each side. For example, w = 100
    // and h = 50 give a 104 x 54 plain bitmap, and with Factor 3 a 312 x 162 large one.
    Out.Plain.SetSize(w + 4, h + 4);
    // Large is exactly Factor times each side, so every plain pixel has one Factor x Factor block,
    // which Differences finds by integer division.
    Out.Large.SetSize((w + 4) * Factor, (h + 4) * Factor);
    ASSERT_EQ(symbol->DrawTo(&Out.Plain.Canvas(), 2, 2, 0, 0, Angle), 0);
    // The scaled canvas takes the plain bitmap's DPI, and the same (2, 2) is passed below. The
    // checks expect the drawing to land at (6, 6) of Large when Factor is 3.
    TScaledCanvas scaled(Out.Large, Factor, Out.Plain.DPI());
    ASSERT_EQ(symbol->DrawTo(&scaled, 2, 2, 0, 0, Angle), 0);
}

// Pixels of Large that differ from the plain pixel they enlarge.
int Differences(const Drawn& d, int32_t Factor, int& Inked) {
    int different = 0;
    Inked = 0;
    for (int32_t y = 0; y < d.Large.Height(); ++y)
        for (int32_t x = 0; x < d.Large.Width(); ++x) {
            // Plain pixel (x / Factor, y / Factor) is the one this pixel enlarges. For example, x
            // = 7 with Factor 3 maps to plain column 2.
            const TColor large = d.Large.Pixel(x, y);
            different += large != d.Plain.Pixel(x / Factor, y / Factor) ? 1 : 0;
            // Inked counts non-white Large pixels; it is the scale for how many differences the
            // caller tolerates.
            Inked += large != clWhite ? 1 : 0;
        }
    return different;
}

} // namespace

TEST(ScaledCanvas, BarsAreTheSameBlocksAndOnlyTheTextIsDrawnAnew) {
    const char16_t* const names[] = {u"Code-128",           u"EAN-13", u"Codabar", u"PostNet",
                                     u"PharmacodeOneTrack", u"ITF-14", u"RM4SCC"};
    for (const char16_t* name : names) {
        for (const int32_t angle : {0, 90}) {
            SCOPED_TRACE(StringToUtf8(name) + " at " + std::to_string(angle));
            Drawn d;
            Draw(name, angle, 3, d);
            // An ASSERT inside Draw returns only from Draw. This stops the test before Differences
            // reads bitmaps that may never have been sized or drawn.
            if (HasFatalFailure()) return;
            int inked = 0;
            const int different = Differences(d, 3, inked);
            // With no ink, the tolerance inked / 4 would be 0.
            EXPECT_GT(inked, 0);
            // Text is a small part of a symbol; bars and spaces are exact blocks.
            EXPECT_LT(different, inked / 4) << different << " of " << inked;
        }
    }
}

// With DisplayText dtNone nothing is drawn anew, so at factors 1, 2 and 4 every Large pixel must
// equal its plain pixel.
TEST(ScaledCanvas, WithoutTextTheSymbolIsExactlyTheEnlargedBitmap) {
    const TCatalogueEntry* row = FindCatalogueRow(u"Code39");
    ASSERT_NE(row, nullptr);
    for (const int32_t factor : {1, 2, 4}) {
        SCOPED_TRACE(factor);
        std::unique_ptr<TBarcode1D> symbol = CreateBarcode(row->ClassType, nullptr);
        SetPropertyText(symbol.get(), "DisplayText", u"dtNone");
        SetPropertyText(symbol.get(), "Barcode", u"SCALED-39");
        TBitmap plain, large;
        int32_t w = 0, h = 0, sw = 0, sh = 0;
        ASSERT_EQ(symbol->DrawToSize(w, h, sw, sh, &plain.Canvas(), 0, 0, 0, 0, 0), 0);
        // There is no margin here: the symbol is drawn at (0, 0) and plain is exactly w x h.
        plain.SetSize(w, h);
        large.SetSize(w * factor, h * factor);
        ASSERT_EQ(symbol->DrawTo(&plain.Canvas(), 0, 0), 0);
        {
            // The braces end the scaled canvas, so its destructor has run before large is read.
            TScaledCanvas scaled(large, factor, plain.DPI());
            ASSERT_EQ(symbol->DrawTo(&scaled, 0, 0), 0);
        }
        int wrong = 0, bars = 0;
        for (int32_t y = 0; y < large.Height(); ++y)
            for (int32_t x = 0; x < large.Width(); ++x) {
                wrong += large.Pixel(x, y) != plain.Pixel(x / factor, y / factor) ? 1 : 0;
                bars += large.Pixel(x, y) == clBlack ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0);
        // Black must cover over a quarter of the area, so two nearly blank bitmaps cannot pass by
        // agreeing on white.
        EXPECT_GT(bars, large.Width() * large.Height() / 4);
    }
}

// At factor 3 the scaled canvas reports the same text width, text height and font height as a
// plain canvas, yet its glyphs cover about three times as many columns.
TEST(ScaledCanvas, TextIsMeasuredAtTheLayoutsSizeAndDrawnLarger) {
    TBitmap target;
    target.SetSize(300, 120);
    // The target is the plain 100 x 40 bitmap times 3.
    TScaledCanvas scaled(target, 3, 96);
    TBitmap plain;
    plain.SetSize(100, 40);
    TFont font;
    font.SetSize(10);
    scaled.SetFont(font);
    plain.Canvas().SetFont(font);
    // Equal measures let a layout computed against the scaled canvas place the text where it would
    // go at 1:1.
    EXPECT_EQ(scaled.TextWidth(u"12345"), plain.Canvas().TextWidth(u"12345"));
    EXPECT_EQ(scaled.TextHeight(u"12345"), plain.Canvas().TextHeight(u"12345"));
    EXPECT_EQ(scaled.SelectedFont().Height, plain.Canvas().SelectedFont().Height);
    scaled.TextOut(2, 2, u"12345", {});
    plain.Canvas().TextOut(2, 2, u"12345", {});
    // The ink spans about three times the width.
    const auto inkedColumns = [](const TBitmap& b) {
        int columns = 0;
        for (int32_t x = 0; x < b.Width(); ++x)
            for (int32_t y = 0; y < b.Height(); ++y)
                if (b.Pixel(x, y) != clWhite) {
                    ++columns;
                    // The break counts each inked column once, however many inked pixels it has.
                    break;
                }
        return columns;
    };
    const int large = inkedColumns(target), small = inkedColumns(plain);
    // Integer bounds: a plain width of 30 columns requires large to be above 75 and below 105.
    EXPECT_GT(large, small * 5 / 2);
    EXPECT_LT(large, small * 7 / 2);
}
