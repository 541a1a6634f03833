// EAN-2 and EAN-5 add-ons: zero-filling, the parities that carry their checksum, validation
// and the layout of their digits over the whole symbol.

#include "UPCTestSupport.h"

#include "barcode/upcean/pEAN2.h"
#include "barcode/upcean/pEAN5.h"

#include <memory>

namespace stavora {
namespace {

using test::Utf8;

TEST(EANAddOns, ParitiesCarryTheChecksum) {
    struct Case {
        const char* ClassName;
        const char* Barcode;
        const char* FullEncoded;
        const char* Parities;
    };
    const Case cases[] = {
        {"TBarcode1D_EAN2", "12", "12", "AA"},          // 12 mod 4 = 0
        {"TBarcode1D_EAN2", "5", "05", "AB"},           // 1
        {"TBarcode1D_EAN2", "10", "10", "BA"},          // 2
        {"TBarcode1D_EAN2", "99", "99", "BB"},          // 3
        {"TBarcode1D_EAN5", "12345", "12345", "BABAA"}, // 3 x 9 + 9 x 6 = 81: checksum 1
        {"TBarcode1D_EAN5", "52495", "52495", "BABAA"}, // 3 x 14 + 9 x 11 = 141: 1
        {"TBarcode1D_EAN5", "0", "00000", "BBAAA"},     // 0
        {"TBarcode1D_EAN5", "90000", "90000", "ABABA"}, // 27: 7
        {"TBarcode1D_EAN5", "1", "00001", "BAAAB"},     // 3
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(std::string(C.ClassName) + " " + C.Barcode);
        auto barcode = test::MakeUPC(C.ClassName);
        String fullEncoded;
        const String pattern = barcode->Encode(Str(C.Barcode), true, fullEncoded);
        EXPECT_EQ(Utf8(fullEncoded), C.FullEncoded);
        const size_t digits = fullEncoded.size();
        EXPECT_EQ(PatternWidth(pattern, 1, 2.0), int32_t(4 + 7 * digits + 2 * (digits - 1)));
        EXPECT_EQ(test::Parities(pattern, 3, digits, 6), C.Parities);
    }
}

TEST(EANAddOns, PatternsSeparateTheDigits) {
    String fullEncoded;
    TBarcode1D_EAN2 ean2;
    EXPECT_EQ(ean2.Encode(u"12", true, fullEncoded), u"506"
                                                     u"1615"
                                                     u"05"
                                                     u"1516");
    TBarcode1D_EAN5 ean5;
    EXPECT_EQ(ean5.Encode(u"12345", true, fullEncoded), u"506"
                                                        u"0616"
                                                        u"05"
                                                        u"1516"
                                                        u"05"
                                                        u"0535"
                                                        u"05"
                                                        u"0526"
                                                        u"05"
                                                        u"0625");
}

TEST(EANAddOns, InvalidTextsAreReportedWithTheirPosition) {
    const test::InvalidTextCase cases[] = {
        {"TBarcode1D_EAN2", "123", true, -1, 0},
        {"TBarcode1D_EAN5", "123456", true, -1, 0},
        {"TBarcode1D_EAN5", "12a", true, 3, u'a'},
        {"TBarcode1D_EAN2", "", true, -1, 0}, // nothing is not "00"
        // An add-on has no check digit to type: a third digit would be lost, not drawn.
        {"TBarcode1D_EAN2", "123", false, -1, 0},
        {"TBarcode1D_EAN5", "123456", false, -1, 0},
        {"TBarcode1D_EAN5", "12345", false, 0, 0},
    };
    for (const test::InvalidTextCase& C : cases)
        test::ExpectValidation(C);
}

std::vector<std::pair<std::string, TPoint>> TextsOut(const TRecordingCanvas& Canvas) {
    std::vector<std::pair<std::string, TPoint>> texts;
    for (const TCanvasCall* call : Canvas.CallsOf(ccTextOut))
        texts.emplace_back(Utf8(call->Text), call->Points[0]);
    return texts;
}

// The digits end with the bars; the mark follows after the spacing. Glyphs 6 x 10.
TEST(EANAddOns, DigitsSpreadOverTheWholeSymbolRightAligned) {
    TRecordingCanvas canvas;
    TBarcode1D_EAN5 ean5;
    ean5.SetBarcode(u"12345");
    ean5.SetDisplayText(dtBarcode);
    ean5.SetTextAlignment(taCustom);
    ean5.SetShowQuietZoneMark(true);
    // Module 2: bars 94 wide, ">" zone 6 + 1 + 2; digits over 7..94, gaps of 14.
    TBarcodeCustomParameters layout = test::DrawRecorded(ean5, canvas, 2);
    EXPECT_EQ(layout.LeftQuietZone_Width, 0);
    EXPECT_EQ(layout.RightQuietZone_Width, 9);
    EXPECT_EQ(TextsOut(canvas), (std::vector<std::pair<std::string, TPoint>>{{"12345", Point(8, 170)},
                                                                             {">", Point(94 + 2, 170)}}));
    EXPECT_EQ(canvas.CallsOf(ccTextOut)[0]->Dx, std::vector<int32_t>({20, 20, 20, 20, 0}));

    // The add-on keeps the text position it is given: its digits may stand above the bars.
    canvas.Clear();
    ean5.SetTextPosition(tpTopOut);
    ean5.SetShowQuietZoneMark(false);
    layout = test::DrawRecorded(ean5, canvas, 2);
    EXPECT_EQ(layout.TextPosition, tpTopOut);
    EXPECT_EQ(layout.Symbol_Width, 94);
    EXPECT_EQ(TextsOut(canvas), (std::vector<std::pair<std::string, TPoint>>{{"12345", Point(8, 0)}}));

    // Module 1, "5" shown zero-filled: digits over 4..20, the last one ending with the bars.
    canvas.Clear();
    TBarcode1D_EAN2 ean2;
    ean2.SetBarcode(u"5");
    ean2.SetDisplayText(dtBarcode);
    ean2.SetTextAlignment(taCustom);
    layout = test::DrawRecorded(ean2, canvas, 1);
    EXPECT_EQ(layout.Symbol_Width, 20);
    EXPECT_EQ(TextsOut(canvas), (std::vector<std::pair<std::string, TPoint>>{{"05", Point(4, 80)}}));
    EXPECT_EQ(canvas.CallsOf(ccTextOut)[0]->Dx, std::vector<int32_t>({10, 0}));
}

} // namespace
} // namespace stavora
