// What the EAN/UPC family shares: published properties, the quiet-zone settings and the
// composite link, and the retail text layout (taCustom) as it lands on a canvas. Then the
// full-size symbols EAN-13, EAN-8 and UPC-A: check digits, zero-filling, validation, the
// left-half parities and the retail layout description, and the symbols read back by a scanner.

#include "UPCTestSupport.h"

#include "barcode/upcean/pEAN13.h"
#include "barcode/upcean/pEAN5.h"
#include "barcode/upcean/pEAN8.h"
#include "barcode/upcean/pUPCA.h"
#include "barcode/upcean/pUPCE.h"
#include "platform/Image.h"
#include "platform/Published.h"
#include "tests/support/Render.h"
#include "tests/support/ZXingReader.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace stavora {
namespace {

using test::DrawRecorded;
using test::PaintedRect;
using test::Utf8;

std::vector<std::string> TextsOut(const TRecordingCanvas& Canvas) {
    std::vector<std::string> texts;
    for (const TCanvasCall* call : Canvas.CallsOf(ccTextOut))
        texts.push_back(Utf8(call->Text));
    return texts;
}

const TCanvasCall* TextOutOf(const TRecordingCanvas& Canvas, const char* Text) {
    for (const TCanvasCall* call : Canvas.CallsOf(ccTextOut))
        if (Utf8(call->Text) == Text) return call;
    return nullptr;
}

// An EAN-13 laid out the retail way: 5901234123457.
void MakeRetail(TBarcode1D_UPC& Barcode, const char* Text) {
    Barcode.SetBarcode(Str(Text));
    Barcode.SetDisplayText(dtFullEncoded);
    Barcode.SetTextAlignment(taCustom);
}

// ---- Published properties ----

TEST(UPCFamily, EveryMemberIsRegistered) {
    for (const char* className :
         {"TBarcode1D_UPCA", "TBarcode1D_EAN13", "TBarcode1D_EAN8", "TBarcode1D_UPCE", "TBarcode1D_UPCE0",
          "TBarcode1D_UPCE1", "TBarcode1D_EAN2", "TBarcode1D_EAN5"}) {
        std::unique_ptr<TBarcode1D> barcode = CreateBarcode(className);
        ASSERT_NE(barcode, nullptr) << className;
        EXPECT_EQ(barcode->ClassName(), className);
    }
    EXPECT_FALSE(IsBarcodeClassRegistered("TBarcode1D_UPC"));
}

TEST(UPCFamily, QuietZoneSettingsReadAndWriteByName) {
    TBarcode1D_EAN13 ean;
    String text;
    ASSERT_TRUE(GetPropertyText(&ean, "ShowQuietZoneMark", text));
    EXPECT_EQ(text, u"False");
    ASSERT_TRUE(GetPropertyText(&ean, "RightQuietZoneSpacing", text));
    EXPECT_EQ(text, u"1");
    SetPropertyText(&ean, "showquietzonemark", u"True");
    SetPropertyText(&ean, "LeftQuietZoneSpacing", u"4");
    EXPECT_TRUE(ean.ShowQuietZoneMark());
    EXPECT_EQ(ean.LeftQuietZoneSpacing(), 4);
}

// ---- Change protocol and the composite link ----

struct CompositeLog {
    std::vector<std::string> Calls;
    int32_t OnChangeCount = 0;
    void Attach(TBarcode1D_UPC& Barcode) {
        Barcode.SetOnChangeForComposite([this](TComponent*) { Calls.push_back("clear"); },
                                        [this](TComponent*) { Calls.push_back("change"); });
        Barcode.OnChange = [this](TComponent*) { ++OnChangeCount; };
    }
};

TEST(UPCFamily, QuietZoneSettingsTellTheCompositeAndRedrawSilently) {
    struct Case {
        const char* Name;
        void (*Set)(TBarcode1D_UPC&, int32_t);
        int32_t Initial, Other;
    };
    const Case cases[] = {
        {"ShowQuietZoneMark", [](TBarcode1D_UPC& B, int32_t V) { B.SetShowQuietZoneMark(V != 0); }, 0, 1},
        {"LeftQuietZoneSpacing", [](TBarcode1D_UPC& B, int32_t V) { B.SetLeftQuietZoneSpacing(V); }, 1, 3},
        {"RightQuietZoneSpacing", [](TBarcode1D_UPC& B, int32_t V) { B.SetRightQuietZoneSpacing(V); }, 1, 3},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.Name);
        TBarcode1D_EAN13 ean;
        CompositeLog log;
        log.Attach(ean);
        C.Set(ean, C.Initial);
        C.Set(ean, C.Other);
        C.Set(ean, C.Other);
        EXPECT_EQ(log.Calls, std::vector<std::string>({"clear", "change"}));
        EXPECT_EQ(log.OnChangeCount, 0);

        // While the component is being loaded the composite hears nothing.
        log.Calls.clear();
        ean.BeginLoading();
        C.Set(ean, C.Initial);
        EXPECT_TRUE(log.Calls.empty());
    }
}

TEST(UPCFamily, ChangesElsewhereReachTheCompositeToo) {
    TBarcode1D_UPCA upc;
    CompositeLog log;
    log.Attach(upc);
    upc.SetBarcode(u"123");
    upc.SetTextAlignment(taCustom);
    upc.SetModule(3); // the module does not change the composite's layout in modules
    EXPECT_EQ(log.Calls, std::vector<std::string>({"clear", "change", "clear", "change"}));
}

TEST(UPCFamily, HidingTheMarkErasesItFromTheImage) {
    TImage image;
    image.SetBounds(300, 150);
    TBarcode1D_EAN13 ean;
    MakeRetail(ean, "590123412345");
    ean.SetShowQuietZoneMark(true);
    ean.SetImage(&image);
    const TRect withMark = ean.LockedRect();
    ean.SetShowQuietZoneMark(false);
    const TRect withoutMark = ean.LockedRect();
    ASSERT_LT(withoutMark.Right, withMark.Right);
    for (int32_t X = withoutMark.Right; X < withMark.Right; ++X)
        for (int32_t Y = withMark.Top; Y < withMark.Bottom; ++Y)
            ASSERT_EQ(image.Bitmap().Pixel(X, Y), clWhite) << X << "," << Y;
}

TEST(UPCFamily, AssignCopiesTheQuietZoneSettingsBetweenMembersOnly) {
    TBarcode1D_EAN13 source;
    source.SetBarcode(u"4006381333931");
    source.SetAutoCheckDigit(false);
    source.SetShowQuietZoneMark(true);
    source.SetLeftQuietZoneSpacing(3);
    source.SetRightQuietZoneSpacing(4);

    TBarcode1D_EAN8 dest;
    CompositeLog log;
    log.Attach(dest);
    dest.Assign(&source);
    EXPECT_TRUE(dest.ShowQuietZoneMark());
    EXPECT_EQ(dest.LeftQuietZoneSpacing(), 3);
    EXPECT_EQ(dest.RightQuietZoneSpacing(), 4);
    EXPECT_EQ(dest.Barcode(), u"4006381333931");
    EXPECT_FALSE(dest.AutoCheckDigit());
    // The copy is announced to the composite once, around the whole of it.
    EXPECT_EQ(log.Calls, std::vector<std::string>({"clear", "change"}));

    TBarcode1D plain;
    try {
        dest.Assign(&plain);
        FAIL() << "a plain barcode was assigned";
    } catch (const EBarcode1DError& E) {
        EXPECT_STREQ(E.what(), "Cannot assign a TBarcode1D to a TBarcode1D_EAN8");
    }
    try {
        dest.Assign(nullptr);
        FAIL() << "nil was assigned";
    } catch (const EBarcode1DError& E) {
        EXPECT_STREQ(E.what(), "Cannot assign a nil to a TBarcode1D_EAN8");
    }
    // Into a plain barcode only the common settings go.
    source.AssignTo(&plain);
    EXPECT_EQ(plain.Barcode(), u"4006381333931");
}

TEST(UPCFamily, SymbolSizeForACompositeIsInModules) {
    TRecordingCanvas canvas;
    TBarcode1D_EAN13 ean;
    MakeRetail(ean, "590123412345");
    ean.SetShowQuietZoneMark(true);
    int32_t width = -1, leftOffset = -1, rightOffset = -1, newHeight = -1;
    EXPECT_EQ(ean.GetSymbolSize(&canvas, 2, 0, 100, 0, 0, width, leftOffset, rightOffset, newHeight), 0);
    EXPECT_TRUE(ean.Verified());
    EXPECT_EQ(width, 95);
    // "5" is 6 pixels, ">" too: each quiet zone is 6 + 1 + one module of 2 pixels.
    EXPECT_EQ(leftOffset, 7);
    EXPECT_EQ(rightOffset, 7);
    EXPECT_EQ(newHeight, 100);

    // A module below 1 cannot give a width in modules.
    for (int32_t module : {0, -1}) {
        EXPECT_EQ(ean.GetSymbolSize(&canvas, module, 0, 100, 0, 0, width, leftOffset, rightOffset, newHeight),
                  -2);
        EXPECT_EQ(width, 0);
    }

    ean.SetBarcode(u"12A");
    EXPECT_EQ(ean.GetSymbolSize(&canvas, 2, 0, 100, 0, 0, width, leftOffset, rightOffset, newHeight), 3);
    EXPECT_FALSE(ean.Verified());
}

TEST(UPCFamily, DrawsIntoACompositeFrameReadably) {
    TBarcode1D_EAN13 ean;
    ean.SetBarcode(u"590123412345");
    TBitmap bitmap;
    bitmap.SetSize(320, 200);
    // The composite owns the background; the symbol sits at Offset inside its frame.
    TCustomRotation frame{Point(320, 200), Point(40, 30), 96, 96};
    EXPECT_EQ(ean.DrawToComposite(&bitmap.Canvas(), 2, 0, 0, 0, clBlack, clWhite, &frame, false, 120), 0);
    EXPECT_TRUE(ean.Verified());
    int32_t firstDark = -1;
    for (int32_t X = 0; X < bitmap.Width() && firstDark < 0; ++X)
        if (bitmap.Pixel(X, 90) == clBlack) firstDark = X;
    EXPECT_EQ(firstDark, 40);
    const test::DecodedSymbol read = test::ReadBarcode(bitmap);
    EXPECT_EQ(read.Format, "EAN-13");
    EXPECT_EQ(read.Text, "5901234123457");

    ean.SetBarcode(u"59012341234X");
    EXPECT_EQ(ean.DrawToComposite(&bitmap.Canvas(), 2, 0, 0, 0, clBlack, clWhite, nullptr, false, 120), 12);
    EXPECT_FALSE(ean.Verified());
}

// ---- Quiet zones ----

TEST(UPCFamily, QuietZonesHoldOnlyTheirTexts) {
    struct Case {
        const char* Name;
        TDisplayText Display;
        TTextAlignment Alignment;
        bool Mark;
        int32_t LeftWidth, RightWidth;
    };
    // Module 2, fixed glyphs 6 pixels wide; spacings 1 and 3 modules.
    const Case cases[] = {
        {"number system only", dtFullEncoded, taCustom, false, 6 + 1 + 2, 0},
        {"with the mark", dtFullEncoded, taCustom, true, 6 + 1 + 2, 6 + 1 + 6},
        {"as typed, still custom", dtBarcode, taCustom, true, 6 + 1 + 2, 6 + 1 + 6},
        {"no text", dtNone, taCustom, true, 0, 0},
        {"other alignment", dtFullEncoded, taCenter, true, 0, 0},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.Name);
        TRecordingCanvas canvas;
        TBarcode1D_EAN13 ean;
        MakeRetail(ean, "590123412345");
        ean.SetDisplayText(C.Display);
        ean.SetTextAlignment(C.Alignment);
        ean.SetShowQuietZoneMark(C.Mark);
        ean.SetRightQuietZoneSpacing(3);
        const TBarcodeCustomParameters layout = DrawRecorded(ean, canvas, 2);
        EXPECT_EQ(layout.LeftQuietZone_Width, C.LeftWidth);
        EXPECT_EQ(layout.RightQuietZone_Width, C.RightWidth);
        EXPECT_EQ(layout.Symbol_Width, C.LeftWidth + 190 + C.RightWidth);
    }
}

// ---- The retail text layout ----

// EAN-13 5901234123457 at module 2, bars 180 high, glyphs 6 x 10: the text band is rows
// 170..179; the number system takes 9 pixels of quiet zone, so the pattern starts at x 9;
// the digit areas are 86 wide after the 6-pixel start guard and the 6-pixel centre.
TEST(UPCFamily, Ean13DigitsStandBetweenTheGuards) {
    TRecordingCanvas canvas;
    TBarcode1D_EAN13 ean;
    MakeRetail(ean, "590123412345");
    const TBarcodeCustomParameters layout = DrawRecorded(ean, canvas, 2);
    EXPECT_EQ(layout.Text, u"5901234123457");
    EXPECT_EQ(layout.TextPosition, tpBottomOut);
    EXPECT_EQ(layout.Total_Height, 180);

    EXPECT_EQ(TextsOut(canvas), std::vector<std::string>({"5", "901234", "123457"}));
    const TCanvasCall* numberSystem = TextOutOf(canvas, "5");
    EXPECT_EQ(numberSystem->Points[0], Point(0, 170));
    // Each group centred in its area less one module on each side: 82 pixels, gaps of 9.
    const TCanvasCall* left = TextOutOf(canvas, "901234");
    EXPECT_EQ(left->Points[0], Point(17, 170));
    EXPECT_EQ(left->Dx, std::vector<int32_t>({15, 15, 15, 15, 15, 0}));
    const TCanvasCall* right = TextOutOf(canvas, "123457");
    EXPECT_EQ(right->Points[0], Point(109, 170));

    // The digit areas are cut out through the whole text height, the rest only from the
    // middle of the text down: the guards reach half-way into the text.
    EXPECT_TRUE(PaintedRect(canvas, 16, 170, 99, 179));
    EXPECT_TRUE(PaintedRect(canvas, 108, 170, 191, 179));
    EXPECT_TRUE(PaintedRect(canvas, 0, 175, 198, 179));
    EXPECT_FALSE(PaintedRect(canvas, 0, 170, 198, 179));
}

TEST(UPCFamily, WiderTextMarginsNarrowTheDigitSpansSymmetrically) {
    TRecordingCanvas canvas;
    TBarcode1D_EAN13 ean;
    MakeRetail(ean, "590123412345");
    ean.SetTextHSpacing(2);
    DrawRecorded(ean, canvas, 2);
    // The left area 15..100 less 4 pixels a side: 78 wide, gaps of 8, one pixel spare each end.
    const TCanvasCall* left = TextOutOf(canvas, "901234");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Points[0], Point(20, 170));
    EXPECT_EQ(left->Dx, std::vector<int32_t>({14, 14, 14, 14, 14, 0}));
    EXPECT_EQ(TextOutOf(canvas, "123457")->Points[0], Point(112, 170));
}

TEST(UPCFamily, CustomLayoutAlwaysShowsTheFullEncodedDigits) {
    TRecordingCanvas canvas;
    TBarcode1D_UPCA upc;
    MakeRetail(upc, "1234");
    upc.SetDisplayText(dtBarcode);
    DrawRecorded(upc, canvas, 1);
    EXPECT_EQ(TextsOut(canvas), std::vector<std::string>({"0", "00000", "01234", "8"}));

    // Other alignments leave the text to the engine: as typed, no quiet-zone texts.
    canvas.Clear();
    upc.SetTextAlignment(taCenter);
    DrawRecorded(upc, canvas, 1);
    EXPECT_EQ(TextsOut(canvas), std::vector<std::string>({"1234"}));
}

TEST(UPCFamily, QuietZoneDigitsUseTheExtraFontSizeUnlessLarger) {
    // UPC-A at module 1: "0" and "5" in the quiet zones, each 6 + 1 + 1 wide.
    struct Case {
        int32_t ExtraFontSize;
        int32_t QuietHeight; // device font height at 96 DPI
    };
    // The sizes compare by magnitude; a negative size is kept and gives a cell height.
    for (const Case C : {Case{0, -11}, Case{7, -9}, Case{-7, 9}, Case{12, -11}, Case{-12, -11}}) {
        SCOPED_TRACE(C.ExtraFontSize);
        TRecordingCanvas canvas;
        TBarcode1D_UPCA upc;
        MakeRetail(upc, "01234567890");
        upc.SetExtraFontSize(C.ExtraFontSize);
        const TBarcodeCustomParameters layout = DrawRecorded(upc, canvas, 1);
        EXPECT_EQ(TextsOut(canvas), std::vector<std::string>({"0", "12345", "67890", "5"}));
        EXPECT_EQ(TextOutOf(canvas, "0")->Font.Height, C.QuietHeight);
        EXPECT_EQ(TextOutOf(canvas, "5")->Font.Height, C.QuietHeight);
        EXPECT_EQ(TextOutOf(canvas, "12345")->Font.Height, -11);
        EXPECT_EQ(TextOutOf(canvas, "67890")->Font.Height, -11);
        // The check digit follows the bars after one module of blank, bottom-aligned.
        EXPECT_EQ(TextOutOf(canvas, "5")->Points[0], Point(8 + 95 + 1, 80));
        EXPECT_EQ(layout.Symbol_Width, 8 + 95 + 8);
        // The first and last digits' bars belong to the start and stop parts: their areas
        // are the 36 modules after 10 of start and after the centre.
        EXPECT_TRUE(PaintedRect(canvas, 8 + 10 + 1, 80, 8 + 10 + 36 - 2, 89));
        EXPECT_TRUE(PaintedRect(canvas, 8 + 10 + 36 + 3 + 1, 80, 8 + 10 + 36 + 3 + 36 - 2, 89));
    }
}

TEST(UPCFamily, QuietZoneTextsTurnWithTheSymbol) {
    TRecordingCanvas canvas;
    TBarcode1D_UPCA upc;
    MakeRetail(upc, "01234567890");
    upc.SetExtraFontSize(7);
    upc.SetOrientation(boBottomTop);
    DrawRecorded(upc, canvas, 1);
    ASSERT_EQ(TextsOut(canvas), std::vector<std::string>({"0", "12345", "67890", "5"}));
    for (const TCanvasCall* call : canvas.CallsOf(ccTextOut))
        EXPECT_EQ(call->Font.Escapement, 900) << Utf8(call->Text);
    EXPECT_EQ(TextOutOf(canvas, "0")->Font.Height, -9);
}

TEST(UPCFamily, Ean8ShowsOnlyTheQuietZoneMarks) {
    TRecordingCanvas canvas;
    TBarcode1D_EAN8 ean;
    MakeRetail(ean, "9638507");
    DrawRecorded(ean, canvas, 1);
    EXPECT_EQ(TextsOut(canvas), std::vector<std::string>({"9638", "5074"}));

    canvas.Clear();
    ean.SetShowQuietZoneMark(true);
    ean.SetLeftQuietZoneSpacing(2);
    const TBarcodeCustomParameters layout = DrawRecorded(ean, canvas, 1);
    EXPECT_EQ(TextsOut(canvas), std::vector<std::string>({"<", "9638", "5074", ">"}));
    EXPECT_EQ(layout.LeftQuietZone_Width, 6 + 1 + 2);
    EXPECT_EQ(TextOutOf(canvas, "<")->Points[0], Point(0, 80));
    EXPECT_EQ(TextOutOf(canvas, ">")->Points[0], Point(9 + 67 + 1, 80));
}

// ---- On the real canvas ----

// Rows from the top at which column X of the bitmap stops being black.
int32_t BarEnd(const TBitmap& Bitmap, int32_t X, int32_t Top) {
    int32_t Y = Top;
    while (Y < Bitmap.Height() && Bitmap.Pixel(X, Y) == clBlack)
        ++Y;
    return Y;
}

TEST(UPCFamily, GuardsReachHalfWayIntoTheText) {
    TBarcode1D_EAN13 ean;
    MakeRetail(ean, "590123412345");
    ean.SetHeight(60);
    TBarcodeCustomParameters layout;
    ean.OnDrawBarcode = [&layout](TComponent*, TCanvas*, const TBarcodeCustomParameters& P) { layout = P; };
    TBitmap bitmap;
    ASSERT_EQ(test::RenderSymbol(ean, bitmap, 2, 0, 20), 0);
    const int32_t bars = 20 + layout.Symbol_H_Offset + layout.LeftQuietZone_Width;
    const int32_t bottom = 20 + layout.Total_Height;
    ASSERT_EQ(layout.Total_Height, 120);
    // Start guard at 0..1; the second digit, a 9 in set A, has its first bar at modules 6..7.
    const int32_t guardEnd = BarEnd(bitmap, bars, 20);
    const int32_t digitEnd = BarEnd(bitmap, bars + 12, 20);
    EXPECT_LT(digitEnd, guardEnd - 2);
    EXPECT_LT(guardEnd, bottom - 2);
    EXPECT_EQ(BarEnd(bitmap, bars + 2 * 46, 20), guardEnd); // centre guard
    EXPECT_EQ(BarEnd(bitmap, bars + 2 * 94, 20), guardEnd); // end guard
    EXPECT_EQ(bitmap.Pixel(bars, bottom - 1), clWhite);
}

// Draws a sheet of retail symbols; with STAVORA_SCREENSHOT_DIR set it is saved there as
// upcean.png for a look by eye.
TEST(UPCFamily, RetailSheet) {
    constexpr int32_t Module = 3;
    // Digits about as wide as the seven modules they stand under, as on packaging.
    TFont font;
    font.SetSize(16);
    TBitmap sheet;
    sheet.SetSize(940, 600);
    TCanvas& canvas = sheet.Canvas();

    auto place = [&](TBarcode1D_UPC& Barcode, const char* Text, int32_t Left, int32_t Top, int32_t Height) {
        MakeRetail(Barcode, Text);
        Barcode.SetTextFont(font);
        Barcode.SetHeight(Height);
        int32_t totalWidth = 0, totalHeight = 0, symbolWidth = 0, symbolHeight = 0;
        EXPECT_EQ(Barcode.DrawToSize(totalWidth, totalHeight, symbolWidth, symbolHeight, &canvas, Module), 0);
        EXPECT_EQ(Barcode.DrawTo(&canvas, Left, Top, Module), 0);
        return totalWidth;
    };

    // EAN-13 with a five-digit add-on whose digits stand above its bars, level with the
    // top of the main symbol's bars; the add-on's bars end where the digit bars end.
    TBarcode1D_EAN13 ean13;
    int32_t textTop = 0;
    ean13.OnDrawText = [&textTop](TComponent*, TCanvas*, TDrawTextStep Step, TBarcodeCustomParameters&, bool&,
                                  TPoint& LeftTop, TPoint&, int32_t*&) {
        if (Step == dtsClear) textTop = LeftTop.y;
    };
    const int32_t ean13Width = place(ean13, "590123412345", 30, 40, 70);
    TBarcode1D_EAN5 addOn;
    MakeRetail(addOn, "52495");
    addOn.SetTextFont(font);
    addOn.SetTextPosition(tpTopOut);
    addOn.SetShowQuietZoneMark(true);
    EXPECT_EQ(addOn.DrawTo(&canvas, 30 + ean13Width + 9 * Module, 40, Module, -textTop), 0);

    TBarcode1D_UPCA upcA;
    upcA.SetExtraFontSize(11);
    place(upcA, "03600029145", 30, 330, 70);
    TBarcode1D_UPCE upcE;
    upcE.SetExtraFontSize(11);
    place(upcE, "0425261", 420, 330, 70);
    TBarcode1D_EAN8 ean8;
    ean8.SetShowQuietZoneMark(true);
    place(ean8, "9638507", 670, 330, 60);

    if (const char* dir = std::getenv("STAVORA_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(sheet.SaveToFile((std::filesystem::path(dir) / "upcean.png").string()));
    }
}

// ---- The full-size symbols ----

TEST(FullSizeSymbols, FullEncodedTextIsZeroFilledWithTheCheckDigit) {
    const test::FullEncodedCase cases[] = {
        {"TBarcode1D_UPCA", "12345678901", true, "123456789012"},
        {"TBarcode1D_EAN13", "123456789012", true, "1234567890128"},
        {"TBarcode1D_EAN8", "1234567", true, "12345670"},
        {"TBarcode1D_UPCA", "1234", true, "000000012348"},
        {"TBarcode1D_EAN13", "400638133393", true, "4006381333931"},
        // The number as printed, check digit included, with the digit computed or typed.
        {"TBarcode1D_EAN13", "5901234123457", true, "5901234123457"},
        {"TBarcode1D_EAN13", "4006381333931", false, "4006381333931"},
        {"TBarcode1D_UPCA", "036000291452", true, "036000291452"},
        {"TBarcode1D_UPCA", "036000291452", false, "036000291452"},
        {"TBarcode1D_EAN8", "96385074", true, "96385074"},
        {"TBarcode1D_EAN8", "96385074", false, "96385074"},
    };
    for (const test::FullEncodedCase& C : cases)
        test::ExpectFullEncoded(C);
}

TEST(FullSizeSymbols, InvalidTextsAreReportedWithTheirPosition) {
    const test::InvalidTextCase cases[] = {
        {"TBarcode1D_EAN13", "12345678901280", true, -1, 0},
        {"TBarcode1D_EAN13", "12345678901285", false, -1, 0},
        {"TBarcode1D_UPCA", "1234567890123", true, -1, 0},
        {"TBarcode1D_EAN8", "123456700", true, -1, 0},
        // A typed check digit is verified and reported at its position, and a shorter text
        // without the computed check digit is not zero-filled into another number.
        {"TBarcode1D_EAN13", "5901234123458", true, 13, u'8'},
        {"TBarcode1D_EAN13", "4006381333932", false, 13, u'2'},
        {"TBarcode1D_UPCA", "036000291453", true, 12, u'3'},
        {"TBarcode1D_EAN8", "12345678", true, 8, u'8'},
        {"TBarcode1D_EAN8", "123", false, -1, 0},
        {"TBarcode1D_UPCA", "", false, -1, 0},
        // Nothing is no number: an empty text is not zero-filled, with or without the digit.
        {"TBarcode1D_UPCA", "", true, -1, 0},
        {"TBarcode1D_EAN13", "", true, -1, 0},
        {"TBarcode1D_EAN13", "590123412345", false, -1, 0},
        {"TBarcode1D_EAN13", "A23", true, 1, u'A'},
        {"TBarcode1D_EAN13", "12345678901x", true, 12, u'x'},
        {"TBarcode1D_UPCA", "123 5", true, 4, u' '},
        {"TBarcode1D_EAN8", "1234567-", false, 8, u'-'},
    };
    for (const test::InvalidTextCase& C : cases)
        test::ExpectValidation(C);
}

TEST(FullSizeSymbols, PatternsHaveTheStandardStructure) {
    struct Case {
        const char* ClassName;
        const char* Barcode;
        int32_t Modules;
        size_t LeftDigits;
        const char* LeftParities;
    };
    const Case cases[] = {
        {"TBarcode1D_UPCA", "12345678901", 95, 6, "AAAAAA"},
        {"TBarcode1D_EAN13", "590123412345", 95, 6, "ABBAAB"}, // parities of first digit 5
        {"TBarcode1D_EAN13", "712345678901", 95, 6, "ABABAB"}, // and of 7
        {"TBarcode1D_EAN8", "9638507", 67, 4, "AAAA"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.ClassName);
        auto barcode = test::MakeUPC(C.ClassName);
        String fullEncoded;
        const String pattern = barcode->Encode(Str(C.Barcode), true, fullEncoded);
        EXPECT_EQ(PatternWidth(pattern, 1, 2.0), C.Modules);
        EXPECT_EQ(pattern.substr(0, 3), u"505");
        EXPECT_EQ(test::Parities(pattern, 3, C.LeftDigits, 4), C.LeftParities);
        EXPECT_EQ(pattern.substr(3 + 4 * C.LeftDigits, 5), u"05050");
        EXPECT_EQ(pattern.substr(pattern.size() - 3), u"505");
    }
}

TEST(FullSizeSymbols, AnEan13WithFirstDigitZeroIsAUpcA) {
    TBarcode1D_EAN13 ean;
    TBarcode1D_UPCA upc;
    String eanText, upcText;
    EXPECT_EQ(ean.Encode(u"003600029145", true, eanText), upc.Encode(u"03600029145", true, upcText));
    EXPECT_EQ(eanText, u"0" + upcText);
}

TEST(FullSizeSymbols, TheNumberAsPrintedDrawsTheSameBarsAsItsDigitsWithoutTheCheckDigit) {
    for (bool autoCheckDigit : {true, false}) {
        TBarcode1D_UPCA upc;
        String typed, computed;
        EXPECT_EQ(upc.Encode(u"036000291452", autoCheckDigit, typed),
                  upc.Encode(u"03600029145", true, computed));
        EXPECT_EQ(typed, computed);
    }
}

TEST(FullSizeSymbols, CustomLayoutDescribesAreasAndTexts) {
    struct Case {
        const char* ClassName;
        const char* Barcode;
        bool Mark;
        int32_t Start, Left, Center, Right, Stop;
        const char *NumberSystem, *LeftText, *RightText, *TailText;
    };
    const Case cases[] = {
        {"TBarcode1D_UPCA", "03600029145", false, 10, 36, 3, 36, 10, "0", "36000", "29145", "2"},
        {"TBarcode1D_UPCA", "03600029145", true, 10, 36, 3, 36, 10, "0", "36000", "29145", "2"},
        {"TBarcode1D_EAN13", "590123412345", false, 3, 43, 3, 43, 3, "5", "901234", "123457", ""},
        {"TBarcode1D_EAN13", "590123412345", true, 3, 43, 3, 43, 3, "5", "901234", "123457", ">"},
        {"TBarcode1D_EAN8", "9638507", false, 3, 29, 3, 29, 3, "", "9638", "5074", ""},
        {"TBarcode1D_EAN8", "9638507", true, 3, 29, 3, 29, 3, "<", "9638", "5074", ">"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(std::string(C.ClassName) + (C.Mark ? " with marks" : ""));
        auto barcode = test::MakeUPC(C.ClassName);
        barcode->SetShowQuietZoneMark(C.Mark);
        String fullEncoded;
        // At module 2 every width doubles.
        const String pattern = barcode->Encode(Str(C.Barcode), true, fullEncoded);
        TCustomAlignmentDefine define;
        EXPECT_TRUE(
            barcode->GetCustomAlignment(fullEncoded, dtFullEncoded, taCustom, pattern, 2.0, 2, define));
        EXPECT_EQ(define.CustomAlignmentType, catDoubleZone);
        EXPECT_EQ(define.StartWidth, 2 * C.Start);
        EXPECT_EQ(define.LeftWidth, 2 * C.Left);
        EXPECT_EQ(define.CenterWidth, 2 * C.Center);
        EXPECT_EQ(define.RightWidth, 2 * C.Right);
        EXPECT_EQ(define.StopWidth, 2 * C.Stop);
        EXPECT_EQ(Utf8(define.NumberSystem), C.NumberSystem);
        EXPECT_EQ(Utf8(define.LeftText), C.LeftText);
        EXPECT_EQ(Utf8(define.RightText), C.RightText);
        EXPECT_EQ(Utf8(define.TailText), C.TailText);

        // The layout applies only to a text shown with taCustom.
        EXPECT_FALSE(barcode->GetCustomAlignment(fullEncoded, dtNone, taCustom, pattern, 2.0, 2, define));
        EXPECT_FALSE(barcode->GetCustomAlignment(fullEncoded, dtBarcode, taJustify, pattern, 2.0, 2, define));
        EXPECT_FALSE(barcode->GetCustomAlignment(String(), dtBarcode, taCustom, pattern, 2.0, 2, define));
    }
}

TEST(FullSizeSymbols, OtherRatiosWidenTheWideElements) {
    // All zeros: left digits 0 in set A (3 2 1 1 modules), right in set C (3 2 1 1). At ratio
    // 3.0 the 2- and 3-module elements become 3 and 4 wide: 9 per digit instead of 7.
    TBarcode1D_EAN13 ean;
    ean.SetBarcode(u"0");
    ean.SetRatio(3.0);
    TRecordingCanvas canvas;
    int32_t totalWidth = 0, totalHeight = 0, symbolWidth = 0, symbolHeight = 0;
    EXPECT_EQ(ean.DrawToSize(totalWidth, totalHeight, symbolWidth, symbolHeight, &canvas, 1), 0);
    EXPECT_EQ(symbolWidth, 3 + 6 * 9 + 5 + 6 * 9 + 3);
}

// ---- Read back by a scanner ----

struct ReadCase {
    const char* ClassName;
    std::string Barcode;
    const char* Format;
};

void ExpectReadBack(const ReadCase& C, TTextAlignment Alignment, int32_t Module) {
    SCOPED_TRACE(std::string(C.ClassName) + " " + C.Barcode);
    auto barcode = test::MakeUPC(C.ClassName);
    barcode->SetBarcode(Str(C.Barcode.c_str()));
    barcode->SetDisplayText(dtFullEncoded);
    barcode->SetTextAlignment(Alignment);
    barcode->SetHeight(40);
    TBitmap bitmap;
    ASSERT_EQ(test::RenderSymbol(*barcode, bitmap, Module), 0);
    const std::string fullEncoded = Utf8(barcode->FullEncoded());
    ASSERT_EQ(fullEncoded.substr(fullEncoded.size() - 1 - C.Barcode.size(), C.Barcode.size()), C.Barcode);
    const test::DecodedSymbol read = test::ReadBarcode(bitmap);
    EXPECT_TRUE(read.Valid);
    EXPECT_EQ(read.Format, C.Format);
    // A scanner reports an EAN-13 beginning with 0 as the UPC-A it equals.
    EXPECT_EQ(read.Text, std::string(C.Format) == "UPC-A" && fullEncoded.size() == 13 ? fullEncoded.substr(1)
                                                                                      : fullEncoded);
}

TEST(FullSizeSymbols, ScannerReadsWhatWasEncoded) {
    const ReadCase cases[] = {
        {"TBarcode1D_UPCA", "03600029145", "UPC-A"},    {"TBarcode1D_UPCA", "12345678901", "UPC-A"},
        {"TBarcode1D_EAN8", "9638507", "EAN-8"},        {"TBarcode1D_EAN8", "1234567", "EAN-8"},
        {"TBarcode1D_EAN13", "400638133393", "EAN-13"},
    };
    for (const ReadCase& C : cases) {
        ExpectReadBack(C, taCustom, 2);
        ExpectReadBack(C, taCenter, 3);
    }
}

TEST(FullSizeSymbols, ScannerReadsTheFirstDigitFromEveryParityPattern) {
    for (char first = '0'; first <= '9'; ++first)
        ExpectReadBack(
            {"TBarcode1D_EAN13", std::string(1, first) + "71234567890", first == '0' ? "UPC-A" : "EAN-13"},
            taCustom, 2);
}

} // namespace
} // namespace stavora
