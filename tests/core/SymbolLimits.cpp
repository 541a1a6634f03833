// The symbol limits: every size, position, spacing and resolution a caller can ask for is
// either laid out or refused with -2 and a message naming the size, never overflowed.
// (The sanitizer build turns any overflow here into a failure.)
#include "Fixture.h"
#include "barcode/component/pBarcode1D.h"
#include "barcode/core/pSymbolLimits.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <climits>

using namespace stavora;
using namespace stavora::test;

namespace {

struct LimitCase {
    const char* What;
    std::function<void(FixtureSymbology&, TBarcodeSettings&)> Setup;
    String Text;
    int32_t Left, BarHeight, HDPI, VDPI;
    std::string Refusal; // "" when the layout succeeds
};

int32_t LayOut(const LimitCase& c, TBarcodeParameters& P) {
    FixtureSymbology symbology;
    TBarcodeSettings settings = symbology.Settings();
    c.Setup(symbology, settings);
    TRecordingCanvas canvas;
    return CalculateLayout(&canvas, Text(c.Text), settings, P, c.Left, 0, c.BarHeight, c.HDPI, c.VDPI,
                           nullptr);
}

} // namespace

TEST(SymbolLimits, EveryOversizedRequestIsRefusedWithItsSize) {
    const auto none = [](FixtureSymbology&, TBarcodeSettings&) {};
    const LimitCase cases[] = {
        {"bars exactly at the limit", [](auto&, auto& s) { s.Module = 1024, s.Height = 4096; }, u"1", 0, 0, 0,
         0, ""},
        {"one row more", [](auto&, auto& s) { s.Module = 1024, s.Height = 4097; }, u"1", 0, 0, 0, 0,
         "Symbol too large: bar height 4195328 px (limit 4194304 px)"},
        // The printed EAN-13 of the first report: 205810 modules of 116145 printer pixels.
        {"height times module", [](auto&, auto& s) { s.Module = 116145, s.Height = 205810; }, u"1", 0, 0, 0,
         0, "Symbol too large: bar height 23903802450 px (limit 4194304 px)"},
        {"the most negative bar height", none, u"1", 0, INT_MIN, 0, 0,
         "Symbol too large: bar height 2147483648 px (limit 4194304 px)"},
        {"wide element", [](auto&, auto& s) { s.Module = 1048577, s.Height = 1; }, u"1", 0, 0, 0, 0,
         "Symbol too large: element width 4194308 px (limit 4194304 px)"},
        {"elements", [](auto& y, auto&) { y.PatternPerChar = u"5"; }, String(100001, u'1'), 0, 0, 0, 0,
         "Symbol too large: 100001 elements (limit 100000)"},
        // Refused before encoding, where the elements would have been counted.
        {"characters", [](auto& y, auto&) { y.PatternPerChar = u"5"; }, String(200001, u'1'), 0, 0, 0, 0,
         "Symbol too large: 200001 characters (limit 200000)"},
        {"pattern width", [](auto&, auto& s) { s.Module = 1000; }, String(5000, u'1'), 0, 0, 0, 0,
         "Symbol too large: pattern width 10000000 px (limit 4194304 px)"},
        {"quiet zone", [](auto& y, auto& s) { y.LeftSpacing = INT_MAX, s.Module = 2; }, u"1", 0, 0, 0, 0,
         "Symbol too large: symbol width 4294967298 px (limit 4194304 px)"},
        {"text spacing", [](auto&, auto& s) { s.TextCSpacing = INT_MAX, s.Module = 2; }, u"1", 0, 0, 0, 0,
         "Symbol too large: text spacing 4294967294 px (limit 4194304 px)"},
        // Four characters of 6 units with three gaps of 4,000,000.
        {"text width",
         [](auto&, auto& s) { s.TextCSpacing = 2000000, s.Module = 2, s.DisplayText = dtBarcode; }, u"1234",
         0, 0, 0, 0, "Symbol too large: text width 12000024 px (limit 4194304 px)"},
        {"position", none, u"1", INT_MAX, 0, 0, 0,
         "Symbol position out of range: 2147483647, 0 px (limit 268435456)"},
        // 2 x 30 units; on a device with far more rows than columns each unit is many rows.
        {"resolutions far apart", none, u"1", 0, 0, 1, 1 << 20,
         "Symbol too large: 2 \u00d7 31457280 px (limit 4194304 px a side)"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.What);
        (void)TakeSymbolRefusal();
        TBarcodeParameters P;
        const int32_t result = LayOut(c, P);
        EXPECT_EQ(result, c.Refusal.empty() ? rcSuccess : rcFailure);
        EXPECT_EQ(TakeSymbolRefusal(), c.Refusal);
    }
}

TEST(SymbolLimits, BitmapsAreRefusedByPixelsAndByTheirSides) {
    EXPECT_EQ(BitmapRefusal(8000, 4000), "");
    EXPECT_EQ(BitmapRefusal(126720, 3801), "Symbol too large: 126720 \u00d7 3801 px (limit 32 megapixels)");
    EXPECT_EQ(BitmapRefusal(5000000, 1), "Symbol too large: 5000000 \u00d7 1 px (limit 4194304 px a side)");
    // A refusal is taken once.
    NoteSymbolRefusal("x");
    EXPECT_EQ(TakeSymbolRefusal(), "x");
    EXPECT_EQ(TakeSymbolRefusal(), "");
}

TEST(SymbolLimits, ProductsAndAnglesSaturateInsteadOfOverflowing) {
    EXPECT_EQ(SaturatedProduct(205810, 116145), INT_MAX);
    EXPECT_EQ(SaturatedProduct(-2147483647 - 1, 10), INT_MIN);
    EXPECT_EQ(SaturatedProduct(-300, 7), -2100);
    // An angle of any size makes a font turned the same way: whole turns beyond ten drop out.
    TFont font;
    EXPECT_EQ(MakeDeviceFont(font, 96, 450).Escapement, 4500);
    EXPECT_EQ(MakeDeviceFont(font, 96, -90).Escapement, -900);
    EXPECT_EQ(MakeDeviceFont(font, 96, INT_MIN).Escapement, -8480); // -2147483648 degrees = -848 (mod 3600)
}

TEST(SymbolLimits, JustifyingOverAnImplausibleRateStaysInRange) {
    // A text rate near zero asks for an enormous room: the advances saturate, nothing wraps.
    TRecordingCanvas canvas;
    int32_t start = 0;
    std::vector<int32_t> dx(4);
    JustifyText(canvas, u"1234", 10, 40, 0, start, dx, 1e-300);
    EXPECT_EQ(start, 10);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_GT(dx[k], 700000000);
    std::vector<int32_t> one(1);
    JustifyText(canvas, u"1", INT_MAX - 5, 40, 0, start, one, 1e-300);
    EXPECT_EQ(start, INT_MAX);
}

// A text beyond the longest symbol the limits allow is refused before it is encoded, with its
// length, by every symbology that takes a text that long; shorter texts are encoded in time
// linear in their length (the suite's timeout catches one that is not).
TEST(SymbolLimits, TextsBeyondEverySymbolAreRefusedBeforeEncoding) {
    const String digits(10000000, u'1');
    for (const std::string& className : RegisteredBarcodeClasses()) {
        SCOPED_TRACE(className);
        std::unique_ptr<TBarcode1D> symbol = CreateBarcode(className);
        ASSERT_NE(symbol, nullptr);
        bool lengthRefused = false;
        symbol->OnInvalidLength = [&](TComponent*, const String&) { lengthRefused = true; };
        symbol->SetBarcode(digits);
        int32_t width = 0, height = 0, symbolWidth = 0, symbolHeight = 0;
        EXPECT_FALSE(symbol->Size(width, height, symbolWidth, symbolHeight));
        if (!lengthRefused) {
            EXPECT_EQ(symbol->SizeRefusal(), "Symbol too large: 10000000 characters (limit 200000)");
        }
        EXPECT_EQ(symbol->FullEncoded(), u"");
    }
    // A hundred million characters cost no more than their copy.
    std::unique_ptr<TBarcode1D> code128 = CreateBarcode("TBarcode1D_Code128");
    ASSERT_NE(code128, nullptr);
    code128->SetBarcode(String(100000000, u'7'));
    EXPECT_EQ(code128->FullEncoded(), u"");
    EXPECT_EQ(code128->SizeRefusal(), "Symbol too large: 100000000 characters (limit 200000)");
}

TEST(SymbolLimits, TheLongestTextsWithinTheLimitsAreEncodedOrRefusedByElements) {
    // Clocked-35 lays its digits out last to first: 80,000 of them make 960,011 elements.
    std::unique_ptr<TBarcode1D> clocked35 = CreateBarcode("TBarcode1D_Clocked35");
    ASSERT_NE(clocked35, nullptr);
    clocked35->SetBarcode(String(80000, u'3'));
    int32_t width = 0, height = 0, symbolWidth = 0, symbolHeight = 0;
    EXPECT_FALSE(clocked35->Size(width, height, symbolWidth, symbolHeight));
    EXPECT_EQ(clocked35->SizeRefusal(), "Symbol too large: 960011 elements (limit 100000)");
    clocked35->SetBarcode(String(MaxSymbolCharacters, u'3'));
    EXPECT_FALSE(clocked35->Size(width, height, symbolWidth, symbolHeight));
    EXPECT_EQ(clocked35->SizeRefusal(), "Symbol too large: 2400011 elements (limit 100000)");
}
