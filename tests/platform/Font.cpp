// Fonts: change notification to the owner, device fonts made for a resolution and an
// angle, the rounding of MulDiv, system colours and the canvas font.
#include "platform/Font.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

using namespace stavora;

namespace {

// Wraps a TFont and counts its OnChange calls. The hook captures this, so the count lives in the
// object that built it; a copied or moved CountingFont would still report to the original.
struct CountingFont {
    TFont Font;
    int Changes = 0;
    CountingFont() {
        // The hook also checks that the sender is this very font, so a notification carrying any
        // other font fails the test.
        Font.OnChange = [this](TFont& Sender) {
            EXPECT_EQ(&Sender, &Font);
            ++Changes;
        };
    }
};

} // namespace

TEST(FontNotification, EachSetterNotifiesOnceOnlyWhenTheValueChanges) {
    struct Case {
        const char* Name;
        std::function<void(TFont&)> Change;
        std::function<void(TFont&)> Same;
    };
    // Each Same writes the value a fresh TFont already holds (Tahoma, 8, black, the default
    // charset, no style), since it must not notify. Each Change writes a different value.
    const Case cases[] = {
        {"Name", [](TFont& f) { f.SetName(u"Arial"); }, [](TFont& f) { f.SetName(u"Tahoma"); }},
        {"Size", [](TFont& f) { f.SetSize(12); }, [](TFont& f) { f.SetSize(8); }},
        {"Color", [](TFont& f) { f.SetColor(clRed); }, [](TFont& f) { f.SetColor(clBlack); }},
        {"Charset", [](TFont& f) { f.SetCharset(0); }, [](TFont& f) { f.SetCharset(DefaultCharset); }},
        {"Style", [](TFont& f) { f.SetStyle(TFontStyles{}.Include(fsBold)); },
         [](TFont& f) { f.SetStyle(TFontStyles{}); }},
    };
    // The order matters. Same first shows an equal value is silent, the first Change notifies
    // once, and repeating that Change stays at one because the value no longer differs.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        CountingFont f;
        k.Same(f.Font);
        EXPECT_EQ(f.Changes, 0);
        k.Change(f.Font);
        EXPECT_EQ(f.Changes, 1);
        k.Change(f.Font);
        EXPECT_EQ(f.Changes, 1);
    }
}

TEST(FontNotification, AssignNotifiesOnceAndCopiesKeepTheirOwnHook) {
    TFont source;
    source.SetName(u"DejaVu Serif");
    source.SetSize(14);
    source.SetColor(clRed);
    source.SetStyle(TFontStyles{}.Include(fsItalic).Include(fsUnderline));

    CountingFont target;
    // Assign copies every attribute at once, yet the owner hears of it once, not once per changed
    // attribute.
    target.Font.Assign(source);
    EXPECT_EQ(target.Changes, 1);
    EXPECT_TRUE(target.Font.SameAttributes(source));

    target.Font = source; // operator= is Assign: notified once more, the hook stays
    EXPECT_EQ(target.Changes, 2);

    // A copy takes the attributes, not the owner's hook: changing it tells nobody.
    TFont copy(target.Font);
    EXPECT_TRUE(copy.SameAttributes(source));
    EXPECT_FALSE(copy.OnChange);
    copy.SetSize(30);
    EXPECT_EQ(target.Changes, 2);
    EXPECT_FALSE(copy.SameAttributes(source));
}

TEST(DeviceFonts, MulDivRoundsHalfAwayFromZeroWithA64BitProduct) {
    struct Case {
        int32_t Number, Numerator, Denominator, Expected;
    };
    // Worked case: 8 * 96 = 768, and 768 / 72 = 10.67, which rounds to 11. For 1 << 30 times 4,
    // the product 2^32 fits in 64 bits, but divided by 2 it gives 2^31, which no int32 holds, so
    // the result is -1.
    const Case cases[] = {
        {8, 96, 72, 11},                      // 10.67
        {9, 96, 72, 12},                      // exactly 12
        {10, 300, 72, 42},                    // 41.67
        {1, 1, 2, 1},                         // a half rounds up...
        {-1, 1, 2, -1},                       // ...and away from zero when negative
        {7, -1, 2, -4},                       // -3.5
        {-7, -1, 2, 4},                       // both negative
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, // the product needs 64 bits
        {1 << 30, 4, 2, -1},                  // the result does not fit: -1
        {5, 3, 0, -1},                        // no denominator: -1
        {0, 5, 7, 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(MulDiv(k.Number, k.Numerator, k.Denominator), k.Expected)
            << k.Number << " * " << k.Numerator << " / " << k.Denominator;
}

TEST(DeviceFonts, HeightFollowsTheResolutionAndEscapementTheAngle) {
    TFont font;
    font.SetName(u"DejaVu Sans Mono");
    font.SetSize(10);
    font.SetColor(RGB(1, 2, 3));
    font.SetCharset(0);
    font.SetStyle(TFontStyles{}.Include(fsBold));

    // A point size becomes pixels as Size * DPI / 72 through the same rounding, made negative.
    // Here 10 * 96 / 72 = 13.33, giving -13.
    const TDeviceFont screen = MakeDeviceFont(font, 96, 0);
    EXPECT_EQ(screen.Height, -13);
    EXPECT_EQ(screen.Escapement, 0);
    EXPECT_EQ(screen.Name, u"DejaVu Sans Mono");
    EXPECT_EQ(screen.Color, RGB(1, 2, 3));
    EXPECT_EQ(screen.Charset, 0);
    EXPECT_TRUE(screen.Style.Contains(fsBold));

    // 10 * 600 / 72 = 83.33, giving -83. The angle in degrees becomes escapement in tenths of a
    // degree: 270 gives 2700.
    const TDeviceFont printed = MakeDeviceFont(font, 600, 270);
    EXPECT_EQ(printed.Height, -83); // 83.33
    EXPECT_EQ(printed.Escapement, 2700);
}

TEST(DeviceFonts, CanvasFontIsSelectedForTheCanvasResolution) {
    TRecordingCanvas canvas(300, 600);
    // The height uses the vertical resolution, not the horizontal 300: 8 * 600 / 72 = 66.67,
    // giving -67. Likewise 12 points gives 12 * 600 / 72 = 100.
    EXPECT_EQ(canvas.SelectedFont().Height, -67); // the default 8 points at 600 DPI vertically

    TFont font;
    font.SetSize(12);
    canvas.SetFont(font);
    EXPECT_EQ(canvas.Font().Size(), 12);
    EXPECT_EQ(canvas.SelectedFont().Height, -100);

    TDeviceFont other;
    other.Height = -5;
    // SelectFont hands back the font that was selected before, so passing that result back in
    // restores the earlier state, as the last check shows.
    const TDeviceFont previous = canvas.SelectFont(other);
    EXPECT_EQ(previous.Height, -100);
    EXPECT_EQ(canvas.SelectedFont(), other);
    EXPECT_EQ(canvas.SelectFont(previous), other);
}

TEST(Colors, SystemColoursResolveAndRgbColoursStay) {
    struct Case {
        TColor Color, Expected;
    };
    // Values with the high byte set are looked up as system colours. An index with no entry
    // resolves to black, while plain RGB values pass through unchanged.
    const Case cases[] = {
        {RGB(12, 34, 56), RGB(12, 34, 56)},
        {clWhite, clWhite},
        {TColor(0xFF000005), clWhite},            // window
        {TColor(0xFF000008), clBlack},            // window text
        {TColor(0xFF00000F), RGB(240, 240, 240)}, // button face
        {TColor(0xFF00000E), clWhite},            // highlighted text
        {TColor(0xFF0000FE), clBlack},            // no such system colour
    };
    for (const Case& k : cases)
        EXPECT_EQ(ColorToRGB(k.Color), k.Expected) << std::hex << k.Color;
}
