// Canada Post binary code: the letter and digit values packed into 28 bits, the bit cells
// with their wide gaps and the parity opening bar, validation, and the drawn cells.

#include "barcode/postal/pCPCBin.h"
#include "platform/Bitmap.h"
#include "tests/postal/PostalTestSupport.h"
#include "tests/support/Render.h"

#include <gmock/gmock.h>

namespace stavora {
using namespace test;
namespace {

// This is the default bar colour (checked in DefaultsAndRegistration), and the colour the drawn
// cells are compared against.
constexpr TColor kLightBar = 0xC0D0FF;

// Cells of a bit string written most significant first: "5" or "0", each with its gap.
String Cells(const char* Bits) {
    String s;
    for (const char* p = Bits; *p; ++p)
        s += String(1, *p == '1' ? u'5' : u'0') + u"1";
    return s;
}

TEST(CPCBin, Patterns) {
    struct Case {
        String Text;
        String Pattern;
    };
    const Case cases[] = {
        // $230CBF0: twelve 1 bits, no opening bar.
        {u"L3B4T9", Cells("0010001100001100101111110000") + u"5"},
        // $3207AC2: eleven 1 bits, so an opening bar makes the count of bars even.
        {u"K1A0B1", u"51" + Cells("0011001000000111101011000010") + u"5"},
    };
    TBarcode1D_CPCBin b;
    for (const Case& c : cases) {
        String full;
        EXPECT_EQ(b.Encode(c.Text, true, full), c.Pattern) << Utf8(c.Text);
        EXPECT_EQ(full, c.Text);
    }
    String full;
    // Both give an empty pattern. D is also refused at position 1 in Validation.
    EXPECT_EQ(b.Encode(u"L3B4T", true, full), u"") << "shorter than six";
    EXPECT_EQ(b.Encode(u"L3D4T9", true, full), u"") << "no number for an invalid letter";
}

TEST(CPCBin, PairValues) {
    struct Case {
        String Text;
        int32_t Value;
    };
    // Expected values are built from fields shifted to bits 20, 12, 8 and 0, so a mismatch points
    // to the field that differs.
    const Case cases[] = {
        {u"L3B4T9", 0x230CBF0},
        {u"X9A0A0", (0x84 << 20) | (0x07 << 12) | (0x0A << 8) | 0x7A},
        {u"X4A0X0", (0x44 << 20) | (0x07 << 12) | (0x0A << 8) | 0x11},
        {u"N0A0V3", (0xB0 << 20) | (0x07 << 12) | (0x0A << 8) | 0x13},
        {u"Z5P0W8",
         (0x50 << 20) | (0x1C << 12) | (0x0A << 8) | 0xD0}, // high letters keep only $10 of themselves
        {u"X8Y9X2", (0xCC << 20) | (0x0E << 12) | (0x0E << 8) | 0x1C},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TBarcode1D_CPCBin::PostalCodeValue(c.Text), c.Value) << Utf8(c.Text);
}

TEST(CPCBin, Validation) {
    struct Case {
        String Text;
        int32_t Result;
    };
    // Results give the 1-based position of the first refused character: letters belong at 1, 3 and
    // 5, digits at 2, 4 and 6. D, O, U and lowercase letters are refused.
    const Case cases[] = {
        {u"L3B4T9", 0},
        {u"Y9Z0X1", 0},
        {u"L3B4T", rcInvalidLength},
        {u"L3B4T9X", rcInvalidLength},
        {u"", rcInvalidLength},
        {u"D3B4T9", 1},
        {u"l3B4T9", 1},
        {u"LLB4T9", 2},
        {u"L3O4T9", 3},
        {u"L3BAT9", 4},
        {u"L3B4U9", 5},
        {u"L3B4T ", 6},
    };
    TBarcode1D_CPCBin b;
    for (const Case& c : cases)
        EXPECT_EQ(Validate(b, c.Text), c.Result) << Utf8(c.Text);

    // Through the component, the refusal reports position 3 with its character and leaves
    // FullEncoded empty.
    const TReportedInvalid rejected = ReportedInvalid(b, u"L3Q4T9");
    EXPECT_EQ(rejected.FullEncoded, u"");
    EXPECT_EQ(rejected.Index, 3);
    EXPECT_EQ(rejected.Char, u'Q');
}

TEST(CPCBin, RatioWidensOnlyTheGaps) {
    TBarcode1D_CPCBin b;
    String full;
    const String pattern = b.Encode(u"L3B4T9", true, full);
    // Each of the 28 cells is one bar module plus Ratio gap modules, and a 1-module closing bar
    // follows: 28*3+1 = 85, and 28*4+1 = 113 at ratio 3. The opening bar of K1A0B1 adds a cell:
    // 29*4+1 = 117.
    EXPECT_EQ(PatternWidth(pattern, 1, 2.0), 28 * 3 + 1);
    EXPECT_EQ(PatternWidth(pattern, 1, 3.0), 28 * 4 + 1);
    const String odd = b.Encode(u"K1A0B1", true, full);
    EXPECT_EQ(PatternWidth(odd, 1, 3.0), 29 * 4 + 1);
}

TEST(CPCBin, CellsOnTheCanvas) {
    TBarcode1D_CPCBin b;
    b.SetBarcode(u"L3B4T9");
    b.SetRatio(3.0);
    TBitmap bitmap;
    // At ratio 3 a cell is 8 pixels: 2 of bar and 6 of gap.
    const int32_t q = 20, module = 2, cell = (1 + 3) * module;
    ASSERT_EQ(test::RenderSymbol(b, bitmap, module, 0, q), 0);
    // 113 modules give 226 pixels, plus 40 of margin: 266.
    ASSERT_EQ(bitmap.Width(), (28 * 4 + 1) * module + 2 * q);
    const int32_t y = bitmap.Height() / 2;

    const uint32_t value = 0x230CBF0;
    for (int32_t i = 0; i < 28; ++i) {
        // Cell 0 reads bit 27, so the bits run most significant first.
        const bool one = (value >> (27 - i)) & 1;
        const int32_t x = q + i * cell;
        for (int32_t dx = 0; dx < module; ++dx)
            EXPECT_EQ(bitmap.Pixel(x + dx, y), one ? kLightBar : clWhite) << "cell " << i;
        for (int32_t dx = module; dx < cell; ++dx)
            EXPECT_EQ(bitmap.Pixel(x + dx, y), clWhite) << "gap " << i;
    }
    // After the 28 cells comes the closing bar, one module wide.
    EXPECT_EQ(bitmap.Pixel(q + 28 * cell, y), kLightBar) << "closing bar";
    EXPECT_EQ(bitmap.Pixel(q + 28 * cell + module, y), clWhite);
}

TEST(CPCBin, DefaultsAndRegistration) {
    auto b = CreateBarcode("TBarcode1D_CPCBin");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ClassName(), "TBarcode1D_CPCBin");
    EXPECT_EQ(b->BarColor(), kLightBar);
    EXPECT_EQ(b->Ratio(), 2.0);
    EXPECT_FALSE(b->IsHeightModulated());

    // Both text choices show the postal code as entered.
    b->SetBarcode(u"K1A0B1");
    b->SetDisplayText(dtFullEncoded);
    // dtFullEncoded adds nothing to the six characters.
    EXPECT_EQ(b->FullEncoded(), u"K1A0B1");
}

} // namespace
} // namespace stavora
