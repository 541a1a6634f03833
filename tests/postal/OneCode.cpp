// USPS 4-state customer barcode: the published sample symbols bar by bar, the position
// and length rules, the Tracking/Routing views of the text, the split human-readable text,
// and the four bar heights on the real canvas.

#include "barcode/postal/pOneCode.h"
#include "platform/Bitmap.h"
#include "platform/Image.h"
#include "platform/Published.h"
#include "tests/postal/PostalTestSupport.h"
#include "tests/support/Render.h"

#include <gmock/gmock.h>

namespace stavora {
using namespace test;
namespace {

// The standard writes bars as A(scender), D(escender), F(ull) and T(racker).
String FromStandardLetters(std::string_view letters) {
    String codes;
    for (char c : letters)
        codes += c == 'A' ? u'T' : c == 'D' ? u'L' : c == 'F' ? u'I' : u'H';
    return codes;
}

TEST(OneCode, EncodesPublishedSamplesBarByBar) {
    struct Case {
        String barcode;
        String bars;
        String fullEncoded;
    };
    const String sample = u"01234567094987654321";
    const Case cases[] = {
        {u"20704987654321654321123456789",
         u"TLLTHTHTIHHTIHITITTHIIHLLTHILHTILILLTIHTITTLLHIHLLHLLHLHTLTITIHII",
         u"20704987654321654321123456789"},
        {sample, FromStandardLetters("ATTFATTDTTADTAATTDTDTATTDAFDDFADFDFTFFFFFTATFAAAATDFFTDAADFTFDTDT"),
         sample},
        {sample + u"01234",
         FromStandardLetters("DTTAFADDTTFTDTFTFDTDDADADAFADFATDDFTAAAFDTTADFAAATDFDTDFADDDTDFFT"),
         sample + u"01234"},
        {sample + u"012345678",
         FromStandardLetters("ADFTTAFDTTTTFATTADTAAATFTFTATDAAAFDDADATATDTDTTDFDTDATADADTDFFTFA"),
         sample + u"012345678"},
        {sample + u"01234567891",
         FromStandardLetters("AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA"),
         sample + u"01234567891"},
    };
    TBarcode1D_OneCode b;
    for (const Case& c : cases) {
        String full;
        const String pattern = b.Encode(c.barcode, true, full);
        ASSERT_EQ(pattern.size(), 130u) << Utf8(c.barcode);
        EXPECT_EQ(BarsOf(pattern), c.bars) << Utf8(c.barcode);
        EXPECT_EQ(full, c.fullEncoded) << Utf8(c.barcode);
        for (size_t i = 1; i < pattern.size(); i += 2)
            ASSERT_EQ(pattern[i], u'0') << "gap after bar " << i / 2 + 1;
        // AutoCheckDigit makes no difference: the frame check sequence is always there.
        String fullWithout;
        EXPECT_EQ(b.Encode(c.barcode, false, fullWithout), pattern);
    }
    // All bars and gaps are one module, whatever the ratio.
    String full;
    const String pattern = b.Encode(cases[0].barcode, true, full);
    EXPECT_EQ(PatternWidth(pattern, 1, 2.0), 130);
    EXPECT_EQ(PatternWidth(pattern, 3, 3.5), 390);
}

TEST(OneCode, ShortRoutingCodesArePaddedButKeepTheirPlainValue) {
    TBarcode1D_OneCode b;
    const String tracking = u"00040123456200800001";
    String full5, full4, full1, full7, full10;
    // Five digits get the offset 1, so "01234" carries the value 1235 as does the plain "1235".
    const String fiveDigits = b.Encode(tracking + u"01234", true, full5);
    EXPECT_EQ(b.Encode(tracking + u"1235", true, full4), fiveDigits);
    EXPECT_EQ(full5, tracking + u"01234");
    EXPECT_EQ(full4, tracking + u"01235");

    b.Encode(tracking + u"7", true, full1);
    b.Encode(tracking + u"1234567", true, full7);
    b.Encode(tracking + u"1234567890", true, full10);
    EXPECT_EQ(full1, tracking + u"00007");
    EXPECT_EQ(full7, tracking + u"001234567");
    EXPECT_EQ(full10, tracking + u"01234567890");
}

TEST(OneCode, ValidatesLengthAndPositions) {
    struct Case {
        String text;
        int32_t result;
    };
    const String ok = u"00040123456200800001";
    const Case cases[] = {
        {ok, 0},
        {ok + u"12345678901", 0},
        {ok.substr(0, 19), rcInvalidLength},
        {ok + u"123456789012", rcInvalidLength},
        {u"5" + ok.substr(1), 0},
        {u"6" + ok.substr(1), 1},
        {u"A" + ok.substr(1), 1},
        {u"01" + ok.substr(2), 2},
        {u"007" + ok.substr(3), 0},
        {u"005" + ok.substr(3), 3},
        {u"006" + ok.substr(3), 3},
        {u"008" + ok.substr(3), 3},
        {u"009" + ok.substr(3), 3},
        {ok.substr(0, 19) + u"x", 20},
        {ok + u"123-5", 24},
    };
    TBarcode1D_OneCode b;
    for (const Case& c : cases)
        EXPECT_EQ(Validate(b, c.text), c.result) << Utf8(c.text);
}

TEST(OneCode, InvalidTextReachesTheEvents) {
    TBarcode1D_OneCode b;
    int32_t index = 0;
    char16_t badChar = 0;
    String badLength;
    b.OnInvalidChar = [&](TComponent*, int32_t i, char16_t c) { index = i, badChar = c; };
    b.OnInvalidLength = [&](TComponent*, const String& text) { badLength = text; };

    b.SetTracking(u"123"); // padded to 12300000000000000000
    EXPECT_EQ(b.Barcode(), u"12300000000000000000");
    EXPECT_EQ(b.FullEncoded(), u"");
    EXPECT_EQ(index, 2);
    EXPECT_EQ(badChar, u'2');

    b.SetRouting(u"123456789012");
    EXPECT_EQ(b.FullEncoded(), u"");
    EXPECT_EQ(badLength, u"12300000000000000000123456789012");
}

TEST(OneCode, TrackingAndRoutingAreViewsOfTheBarcode) {
    TBarcode1D_OneCode b;
    EXPECT_EQ(b.Tracking(), u"");
    EXPECT_EQ(b.Routing(), u"");

    // Routing on a short text pads the tracking part first.
    b.SetBarcode(u"0004");
    b.SetRouting(u"12345");
    EXPECT_EQ(b.Barcode(), u"0004000000000000000012345");
    EXPECT_EQ(b.Tracking(), u"00040000000000000000");
    EXPECT_EQ(b.Routing(), u"12345");

    // A longer tracking code is cut to 20 characters; the routing code stays.
    b.SetTracking(u"0123456789012345678999");
    EXPECT_EQ(b.Barcode(), u"0123456789012345678912345");

    b.SetRouting(u"");
    EXPECT_EQ(b.Barcode(), u"01234567890123456789");
    EXPECT_EQ(b.Routing(), u"");

    // A 20-digit barcode encodes with an empty routing code.
    b.SetTracking(u"00040123456200800001");
    EXPECT_EQ(b.FullEncoded(), u"00040123456200800001");

    // Equal values change nothing, so nothing is announced.
    int changes = 0;
    b.OnChange = [&](TComponent*) { ++changes; };
    b.SetTracking(u"00040123456200800001");
    b.SetRouting(u"");
    EXPECT_EQ(changes, 0);
    b.SetRouting(u"987654321");
    EXPECT_EQ(changes, 1);
}

TEST(OneCode, SplitsTheShownText) {
    struct Case {
        TOneCodeSplitTextMode mode;
        String text;
        String shown;
    };
    const Case cases[] = {
        {stmNone, u"20704987654321654321123456789", u"20704987654321654321123456789"},
        {stmMID6SN9, u"20704987654321654321123456789", u"20 704 987654 321654321 123456789"},
        {stmMID9SN6, u"20704987654321654321123456789", u"20 704 987654321 654321 123456789"},
        {stmMID6SN9, u"00040123456200800001", u"00 040 123456 200800001 "},
        {stmMID9SN6, u"00040123456200800001", u"00 040 123456200 800001 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TBarcode1D_OneCode::SplitDisplayText(c.text, c.mode), c.shown) << Utf8(c.text);
}

TEST(OneCode, SplitAppliesToWhicheverTextIsShown) {
    TBarcode1D_OneCode b;
    b.SetTracking(u"00040123456200800001");
    b.SetRouting(u"1234");
    b.SetSplitText(stmMID6SN9);
    String prepared, printed;
    b.OnDrawText = [&](TComponent*, TCanvas*, TDrawTextStep step, TBarcodeCustomParameters& p, bool&, TPoint&,
                       TPoint&, int32_t*&) { (step == dtsPrepare ? prepared : printed) = p.Text; };
    TBitmap bitmap;
    b.SetDisplayText(dtBarcode);
    ASSERT_EQ(test::RenderSymbol(b, bitmap), 0);
    EXPECT_EQ(prepared, u"00 040 123456 200800001 1234");
    EXPECT_EQ(printed, prepared);

    b.SetDisplayText(dtFullEncoded);
    ASSERT_EQ(test::RenderSymbol(b, bitmap), 0);
    EXPECT_EQ(prepared, u"00 040 123456 200800001 01234");
}

TEST(OneCode, SplitTextRedrawsOnlyWhenTextIsShown) {
    TImage image;
    image.SetBounds(400, 300);
    TBarcode1D_OneCode b;
    b.SetTracking(u"00040123456200800001");
    b.SetImage(&image);
    int draws = 0;
    b.OnDrawBarcode = [&](TComponent*, TCanvas*, const TBarcodeCustomParameters&) { ++draws; };

    ASSERT_EQ(b.DisplayText(), dtNone);
    b.SetSplitText(stmMID9SN6);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(b.SplitText(), stmMID9SN6);

    b.SetDisplayText(dtBarcode);
    draws = 0;
    b.SetSplitText(stmMID6SN9);
    EXPECT_EQ(draws, 1);
    b.SetSplitText(stmMID6SN9);
    EXPECT_EQ(draws, 1) << "an equal value does nothing";
}

TEST(OneCode, PublishesTrackingRoutingAndSplitTextByName) {
    std::unique_ptr<TBarcode1D> b = CreateBarcode("TBarcode1D_OneCode");
    ASSERT_TRUE(b);
    SetPropertyText(b.get(), "Tracking", u"20704987654321654321");
    SetPropertyText(b.get(), "Routing", u"123456789");
    SetPropertyText(b.get(), "SplitText", u"stmMID9SN6");
    SetPropertyText(b.get(), "TextCSpacing", u"3");
    EXPECT_EQ(b->Barcode(), u"20704987654321654321123456789");
    EXPECT_EQ(b->TextCSpacing(), 3);
    String text;
    ASSERT_TRUE(GetPropertyText(b.get(), "SplitText", text));
    EXPECT_EQ(text, u"stmMID9SN6");
    ASSERT_TRUE(GetPropertyText(b.get(), "Routing", text));
    EXPECT_EQ(text, u"123456789");
    for (const char* hidden : {"Barcode", "AutoCheckDigit", "Ratio", "TextHSpacing"})
        EXPECT_FALSE(GetPropertyText(b.get(), hidden, text)) << hidden;
    EXPECT_TRUE(b->IsHeightModulated());
}

TEST(OneCode, AssignCarriesSplitTextAndRefusesOtherClasses) {
    TBarcode1D_OneCode source, dest;
    source.SetTracking(u"00040123456200800001");
    source.SetSplitText(stmMID6SN9);
    dest.Assign(&source);
    EXPECT_EQ(dest.SplitText(), stmMID6SN9);
    EXPECT_EQ(dest.Barcode(), source.Barcode());

    TBarcode1D plain;
    EXPECT_THROW(dest.Assign(&plain), EBarcode1DError);
}

TEST(OneCode, DrawsFourBarHeights) {
    TBarcode1D_OneCode b;
    b.SetTracking(u"20704987654321654321");
    b.SetRouting(u"123456789");
    TBitmap bitmap;
    const int32_t q = 20, module = 2;
    ASSERT_EQ(test::RenderSymbol(b, bitmap, module, 0, q), 0);
    ASSERT_EQ(bitmap.Width() - 2 * q, 130 * module);
    const int32_t h = bitmap.Height() - 2 * q;
    ASSERT_GE(h, 30);

    // Read every bar back from its rows: the upper, middle and lower third.
    const int32_t upper = q + h / 6, middle = q + h / 2, lower = q + h - 1 - h / 6;
    String read;
    for (int32_t bar = 0; bar < 65; ++bar) {
        const int32_t x = q + bar * 2 * module;
        for (int32_t dx = 0; dx < module; ++dx) {
            ASSERT_EQ(bitmap.Pixel(x + dx, middle), clBlack) << "bar " << bar + 1;
            ASSERT_EQ(bitmap.Pixel(x + module + dx, middle), clWhite) << "gap after bar " << bar + 1;
        }
        const bool up = bitmap.Pixel(x, upper) == clBlack, down = bitmap.Pixel(x, lower) == clBlack;
        read += up ? (down ? u'I' : u'T') : (down ? u'L' : u'H');
    }
    EXPECT_EQ(read, u"TLLTHTHTIHHTIHITITTHIIHLLTHILHTILILLTIHTITTLLHIHLLHLLHLHTLTITIHII");

    // Exact edges: bar 1 ascender, bar 2 descender, bar 5 tracker, bar 9 full.
    struct Edge {
        int32_t bar, firstRow, lastRow;
    };
    const Edge edges[] = {
        {1, 0, 2 * h / 3 - 1},
        {2, h / 3, h - 1},
        {5, h / 3, h / 3 + h / 3 - 1},
        {9, 0, h - 1},
    };
    for (const Edge& e : edges) {
        const int32_t x = q + (e.bar - 1) * 2 * module;
        EXPECT_EQ(bitmap.Pixel(x, q + e.firstRow), clBlack) << "bar " << e.bar;
        EXPECT_EQ(bitmap.Pixel(x, q + e.lastRow), clBlack) << "bar " << e.bar;
        if (e.firstRow > 0) {
            EXPECT_EQ(bitmap.Pixel(x, q + e.firstRow - 1), clWhite) << "bar " << e.bar;
        }
        if (e.lastRow < h - 1) {
            EXPECT_EQ(bitmap.Pixel(x, q + e.lastRow + 1), clWhite) << "bar " << e.bar;
        }
    }
}

} // namespace
} // namespace stavora
