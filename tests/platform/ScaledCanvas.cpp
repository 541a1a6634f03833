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

struct Drawn {
    TBitmap Plain, Large;
};

// The symbol of Name at 1:1 and at Factor, both at (2, 2) of a white bitmap.
void Draw(const char16_t* Name, int32_t Angle, int32_t Factor, Drawn& Out) {
    const TCatalogueEntry* Row = FindCatalogueRow(Name);
    ASSERT_NE(Row, nullptr);
    std::unique_ptr<TBarcode1D> Symbol = CreateBarcode(Row->ClassType, nullptr);
    ASSERT_NE(Symbol, nullptr);
    for (const TPropertyDefine& d : CatalogueProperties(*Row))
        if (d.PropType != ptTitle)
            ApplyPropertyValue(*Symbol, d, d.DefaultValue, [&](const String&) { return String(); });
    int32_t w = 0, h = 0, sw = 0, sh = 0;
    ASSERT_EQ(Symbol->DrawToSize(w, h, sw, sh, &Out.Plain.Canvas(), 0, 0, Angle, 0, 0), 0);
    Out.Plain.SetSize(w + 4, h + 4);
    Out.Large.SetSize((w + 4) * Factor, (h + 4) * Factor);
    ASSERT_EQ(Symbol->DrawTo(&Out.Plain.Canvas(), 2, 2, 0, 0, Angle), 0);
    TScaledCanvas Scaled(Out.Large, Factor, Out.Plain.DPI());
    ASSERT_EQ(Symbol->DrawTo(&Scaled, 2, 2, 0, 0, Angle), 0);
}

// Pixels of Large that differ from the plain pixel they enlarge.
int Differences(const Drawn& d, int32_t Factor, int& Inked) {
    int Different = 0;
    Inked = 0;
    for (int32_t y = 0; y < d.Large.Height(); ++y)
        for (int32_t x = 0; x < d.Large.Width(); ++x) {
            const TColor Large = d.Large.Pixel(x, y);
            Different += Large != d.Plain.Pixel(x / Factor, y / Factor) ? 1 : 0;
            Inked += Large != clWhite ? 1 : 0;
        }
    return Different;
}

} // namespace

TEST(ScaledCanvas, BarsAreTheSameBlocksAndOnlyTheTextIsDrawnAnew) {
    const char16_t* const Names[] = {u"Code-128",           u"EAN-13", u"Codabar", u"PostNet",
                                     u"PharmacodeOneTrack", u"ITF-14", u"RM4SCC"};
    for (const char16_t* Name : Names) {
        for (const int32_t Angle : {0, 90}) {
            SCOPED_TRACE(StringToUtf8(Name) + " at " + std::to_string(Angle));
            Drawn d;
            Draw(Name, Angle, 3, d);
            if (HasFatalFailure()) return;
            int Inked = 0;
            const int Different = Differences(d, 3, Inked);
            EXPECT_GT(Inked, 0);
            // Text is a small part of a symbol; bars and spaces are exact blocks.
            EXPECT_LT(Different, Inked / 4) << Different << " of " << Inked;
        }
    }
}

TEST(ScaledCanvas, WithoutTextTheSymbolIsExactlyTheEnlargedBitmap) {
    const TCatalogueEntry* Row = FindCatalogueRow(u"Code39");
    ASSERT_NE(Row, nullptr);
    for (const int32_t Factor : {1, 2, 4}) {
        SCOPED_TRACE(Factor);
        std::unique_ptr<TBarcode1D> Symbol = CreateBarcode(Row->ClassType, nullptr);
        SetPropertyText(Symbol.get(), "DisplayText", u"dtNone");
        SetPropertyText(Symbol.get(), "Barcode", u"SCALED-39");
        TBitmap Plain, Large;
        int32_t w = 0, h = 0, sw = 0, sh = 0;
        ASSERT_EQ(Symbol->DrawToSize(w, h, sw, sh, &Plain.Canvas(), 0, 0, 0, 0, 0), 0);
        Plain.SetSize(w, h);
        Large.SetSize(w * Factor, h * Factor);
        ASSERT_EQ(Symbol->DrawTo(&Plain.Canvas(), 0, 0), 0);
        {
            TScaledCanvas Scaled(Large, Factor, Plain.DPI());
            ASSERT_EQ(Symbol->DrawTo(&Scaled, 0, 0), 0);
        }
        int Wrong = 0, Bars = 0;
        for (int32_t y = 0; y < Large.Height(); ++y)
            for (int32_t x = 0; x < Large.Width(); ++x) {
                Wrong += Large.Pixel(x, y) != Plain.Pixel(x / Factor, y / Factor) ? 1 : 0;
                Bars += Large.Pixel(x, y) == clBlack ? 1 : 0;
            }
        EXPECT_EQ(Wrong, 0);
        EXPECT_GT(Bars, Large.Width() * Large.Height() / 4);
    }
}

TEST(ScaledCanvas, TextIsMeasuredAtTheLayoutsSizeAndDrawnLarger) {
    TBitmap Target;
    Target.SetSize(300, 120);
    TScaledCanvas Scaled(Target, 3, 96);
    TBitmap Plain;
    Plain.SetSize(100, 40);
    TFont Font;
    Font.SetSize(10);
    Scaled.SetFont(Font);
    Plain.Canvas().SetFont(Font);
    EXPECT_EQ(Scaled.TextWidth(u"12345"), Plain.Canvas().TextWidth(u"12345"));
    EXPECT_EQ(Scaled.TextHeight(u"12345"), Plain.Canvas().TextHeight(u"12345"));
    EXPECT_EQ(Scaled.SelectedFont().Height, Plain.Canvas().SelectedFont().Height);
    Scaled.TextOut(2, 2, u"12345", {});
    Plain.Canvas().TextOut(2, 2, u"12345", {});
    // The ink spans about three times the width.
    const auto InkedColumns = [](const TBitmap& b) {
        int Columns = 0;
        for (int32_t x = 0; x < b.Width(); ++x)
            for (int32_t y = 0; y < b.Height(); ++y)
                if (b.Pixel(x, y) != clWhite) {
                    ++Columns;
                    break;
                }
        return Columns;
    };
    const int Large = InkedColumns(Target), Small = InkedColumns(Plain);
    EXPECT_GT(Large, Small * 5 / 2);
    EXPECT_LT(Large, Small * 7 / 2);
}
