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
    std::vector<std::string> Texts;
    for (const TCanvasCall* Call : Canvas.CallsOf(ccTextOut))
        Texts.push_back(Utf8(Call->Text));
    return Texts;
}

const TCanvasCall* TextOutOf(const TRecordingCanvas& Canvas, const char* Text) {
    for (const TCanvasCall* Call : Canvas.CallsOf(ccTextOut))
        if (Utf8(Call->Text) == Text) return Call;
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
    for (const char* ClassName :
         {"TBarcode1D_UPCA", "TBarcode1D_EAN13", "TBarcode1D_EAN8", "TBarcode1D_UPCE", "TBarcode1D_UPCE0",
          "TBarcode1D_UPCE1", "TBarcode1D_EAN2", "TBarcode1D_EAN5"}) {
        std::unique_ptr<TBarcode1D> Barcode = CreateBarcode(ClassName);
        ASSERT_NE(Barcode, nullptr) << ClassName;
        EXPECT_EQ(Barcode->ClassName(), ClassName);
    }
    EXPECT_FALSE(IsBarcodeClassRegistered("TBarcode1D_UPC"));
}

TEST(UPCFamily, QuietZoneSettingsReadAndWriteByName) {
    TBarcode1D_EAN13 Ean;
    String Text;
    ASSERT_TRUE(GetPropertyText(&Ean, "ShowQuietZoneMark", Text));
    EXPECT_EQ(Text, u"False");
    ASSERT_TRUE(GetPropertyText(&Ean, "RightQuietZoneSpacing", Text));
    EXPECT_EQ(Text, u"1");
    SetPropertyText(&Ean, "showquietzonemark", u"True");
    SetPropertyText(&Ean, "LeftQuietZoneSpacing", u"4");
    EXPECT_TRUE(Ean.ShowQuietZoneMark());
    EXPECT_EQ(Ean.LeftQuietZoneSpacing(), 4);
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
    const Case Cases[] = {
        {"ShowQuietZoneMark", [](TBarcode1D_UPC& B, int32_t V) { B.SetShowQuietZoneMark(V != 0); }, 0, 1},
        {"LeftQuietZoneSpacing", [](TBarcode1D_UPC& B, int32_t V) { B.SetLeftQuietZoneSpacing(V); }, 1, 3},
        {"RightQuietZoneSpacing", [](TBarcode1D_UPC& B, int32_t V) { B.SetRightQuietZoneSpacing(V); }, 1, 3},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TBarcode1D_EAN13 Ean;
        CompositeLog Log;
        Log.Attach(Ean);
        C.Set(Ean, C.Initial);
        C.Set(Ean, C.Other);
        C.Set(Ean, C.Other);
        EXPECT_EQ(Log.Calls, std::vector<std::string>({"clear", "change"}));
        EXPECT_EQ(Log.OnChangeCount, 0);

        // While the component is being loaded the composite hears nothing.
        Log.Calls.clear();
        Ean.BeginLoading();
        C.Set(Ean, C.Initial);
        EXPECT_TRUE(Log.Calls.empty());
    }
}

TEST(UPCFamily, ChangesElsewhereReachTheCompositeToo) {
    TBarcode1D_UPCA Upc;
    CompositeLog Log;
    Log.Attach(Upc);
    Upc.SetBarcode(u"123");
    Upc.SetTextAlignment(taCustom);
    Upc.SetModule(3); // the module does not change the composite's layout in modules
    EXPECT_EQ(Log.Calls, std::vector<std::string>({"clear", "change", "clear", "change"}));
}

TEST(UPCFamily, HidingTheMarkErasesItFromTheImage) {
    TImage Image;
    Image.SetBounds(300, 150);
    TBarcode1D_EAN13 Ean;
    MakeRetail(Ean, "590123412345");
    Ean.SetShowQuietZoneMark(true);
    Ean.SetImage(&Image);
    const TRect WithMark = Ean.LockedRect();
    Ean.SetShowQuietZoneMark(false);
    const TRect WithoutMark = Ean.LockedRect();
    ASSERT_LT(WithoutMark.Right, WithMark.Right);
    for (int32_t X = WithoutMark.Right; X < WithMark.Right; ++X)
        for (int32_t Y = WithMark.Top; Y < WithMark.Bottom; ++Y)
            ASSERT_EQ(Image.Bitmap().Pixel(X, Y), clWhite) << X << "," << Y;
}

TEST(UPCFamily, AssignCopiesTheQuietZoneSettingsBetweenMembersOnly) {
    TBarcode1D_EAN13 Source;
    Source.SetBarcode(u"4006381333931");
    Source.SetAutoCheckDigit(false);
    Source.SetShowQuietZoneMark(true);
    Source.SetLeftQuietZoneSpacing(3);
    Source.SetRightQuietZoneSpacing(4);

    TBarcode1D_EAN8 Dest;
    CompositeLog Log;
    Log.Attach(Dest);
    Dest.Assign(&Source);
    EXPECT_TRUE(Dest.ShowQuietZoneMark());
    EXPECT_EQ(Dest.LeftQuietZoneSpacing(), 3);
    EXPECT_EQ(Dest.RightQuietZoneSpacing(), 4);
    EXPECT_EQ(Dest.Barcode(), u"4006381333931");
    EXPECT_FALSE(Dest.AutoCheckDigit());
    // The copy is announced to the composite once, around the whole of it.
    EXPECT_EQ(Log.Calls, std::vector<std::string>({"clear", "change"}));

    TBarcode1D Plain;
    try {
        Dest.Assign(&Plain);
        FAIL() << "a plain barcode was assigned";
    } catch (const EBarcode1DError& E) {
        EXPECT_STREQ(E.what(), "Cannot assign a TBarcode1D to a TBarcode1D_EAN8");
    }
    try {
        Dest.Assign(nullptr);
        FAIL() << "nil was assigned";
    } catch (const EBarcode1DError& E) {
        EXPECT_STREQ(E.what(), "Cannot assign a nil to a TBarcode1D_EAN8");
    }
    // Into a plain barcode only the common settings go.
    Source.AssignTo(&Plain);
    EXPECT_EQ(Plain.Barcode(), u"4006381333931");
}

TEST(UPCFamily, SymbolSizeForACompositeIsInModules) {
    TRecordingCanvas Canvas;
    TBarcode1D_EAN13 Ean;
    MakeRetail(Ean, "590123412345");
    Ean.SetShowQuietZoneMark(true);
    int32_t Width = -1, LeftOffset = -1, RightOffset = -1, NewHeight = -1;
    EXPECT_EQ(Ean.GetSymbolSize(&Canvas, 2, 0, 100, 0, 0, Width, LeftOffset, RightOffset, NewHeight), 0);
    EXPECT_TRUE(Ean.Verified());
    EXPECT_EQ(Width, 95);
    // "5" is 6 pixels, ">" too: each quiet zone is 6 + 1 + one module of 2 pixels.
    EXPECT_EQ(LeftOffset, 7);
    EXPECT_EQ(RightOffset, 7);
    EXPECT_EQ(NewHeight, 100);

    // A module below 1 cannot give a width in modules.
    for (int32_t Module : {0, -1}) {
        EXPECT_EQ(Ean.GetSymbolSize(&Canvas, Module, 0, 100, 0, 0, Width, LeftOffset, RightOffset, NewHeight),
                  -2);
        EXPECT_EQ(Width, 0);
    }

    Ean.SetBarcode(u"12A");
    EXPECT_EQ(Ean.GetSymbolSize(&Canvas, 2, 0, 100, 0, 0, Width, LeftOffset, RightOffset, NewHeight), 3);
    EXPECT_FALSE(Ean.Verified());
}

TEST(UPCFamily, DrawsIntoACompositeFrameReadably) {
    TBarcode1D_EAN13 Ean;
    Ean.SetBarcode(u"590123412345");
    TBitmap Bitmap;
    Bitmap.SetSize(320, 200);
    // The composite owns the background; the symbol sits at Offset inside its frame.
    TCustomRotation Frame{Point(320, 200), Point(40, 30), 96, 96};
    EXPECT_EQ(Ean.DrawToComposite(&Bitmap.Canvas(), 2, 0, 0, 0, clBlack, clWhite, &Frame, false, 120), 0);
    EXPECT_TRUE(Ean.Verified());
    int32_t FirstDark = -1;
    for (int32_t X = 0; X < Bitmap.Width() && FirstDark < 0; ++X)
        if (Bitmap.Pixel(X, 90) == clBlack) FirstDark = X;
    EXPECT_EQ(FirstDark, 40);
    const test::DecodedSymbol Read = test::ReadBarcode(Bitmap);
    EXPECT_EQ(Read.Format, "EAN-13");
    EXPECT_EQ(Read.Text, "5901234123457");

    Ean.SetBarcode(u"59012341234X");
    EXPECT_EQ(Ean.DrawToComposite(&Bitmap.Canvas(), 2, 0, 0, 0, clBlack, clWhite, nullptr, false, 120), 12);
    EXPECT_FALSE(Ean.Verified());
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
    const Case Cases[] = {
        {"number system only", dtFullEncoded, taCustom, false, 6 + 1 + 2, 0},
        {"with the mark", dtFullEncoded, taCustom, true, 6 + 1 + 2, 6 + 1 + 6},
        {"as typed, still custom", dtBarcode, taCustom, true, 6 + 1 + 2, 6 + 1 + 6},
        {"no text", dtNone, taCustom, true, 0, 0},
        {"other alignment", dtFullEncoded, taCenter, true, 0, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TRecordingCanvas Canvas;
        TBarcode1D_EAN13 Ean;
        MakeRetail(Ean, "590123412345");
        Ean.SetDisplayText(C.Display);
        Ean.SetTextAlignment(C.Alignment);
        Ean.SetShowQuietZoneMark(C.Mark);
        Ean.SetRightQuietZoneSpacing(3);
        const TBarcodeCustomParameters Layout = DrawRecorded(Ean, Canvas, 2);
        EXPECT_EQ(Layout.LeftQuietZone_Width, C.LeftWidth);
        EXPECT_EQ(Layout.RightQuietZone_Width, C.RightWidth);
        EXPECT_EQ(Layout.Symbol_Width, C.LeftWidth + 190 + C.RightWidth);
    }
}

// ---- The retail text layout ----

// EAN-13 5901234123457 at module 2, bars 180 high, glyphs 6 x 10: the text band is rows
// 170..179; the number system takes 9 pixels of quiet zone, so the pattern starts at x 9;
// the digit areas are 86 wide after the 6-pixel start guard and the 6-pixel centre.
TEST(UPCFamily, Ean13DigitsStandBetweenTheGuards) {
    TRecordingCanvas Canvas;
    TBarcode1D_EAN13 Ean;
    MakeRetail(Ean, "590123412345");
    const TBarcodeCustomParameters Layout = DrawRecorded(Ean, Canvas, 2);
    EXPECT_EQ(Layout.Text, u"5901234123457");
    EXPECT_EQ(Layout.TextPosition, tpBottomOut);
    EXPECT_EQ(Layout.Total_Height, 180);

    EXPECT_EQ(TextsOut(Canvas), std::vector<std::string>({"5", "901234", "123457"}));
    const TCanvasCall* NumberSystem = TextOutOf(Canvas, "5");
    EXPECT_EQ(NumberSystem->Points[0], Point(0, 170));
    // Each group centred in its area less one module on each side: 82 pixels, gaps of 9.
    const TCanvasCall* Left = TextOutOf(Canvas, "901234");
    EXPECT_EQ(Left->Points[0], Point(17, 170));
    EXPECT_EQ(Left->Dx, std::vector<int32_t>({15, 15, 15, 15, 15, 0}));
    const TCanvasCall* Right = TextOutOf(Canvas, "123457");
    EXPECT_EQ(Right->Points[0], Point(109, 170));

    // The digit areas are cut out through the whole text height, the rest only from the
    // middle of the text down: the guards reach half-way into the text.
    EXPECT_TRUE(PaintedRect(Canvas, 16, 170, 99, 179));
    EXPECT_TRUE(PaintedRect(Canvas, 108, 170, 191, 179));
    EXPECT_TRUE(PaintedRect(Canvas, 0, 175, 198, 179));
    EXPECT_FALSE(PaintedRect(Canvas, 0, 170, 198, 179));
}

TEST(UPCFamily, WiderTextMarginsNarrowTheDigitSpansSymmetrically) {
    TRecordingCanvas Canvas;
    TBarcode1D_EAN13 Ean;
    MakeRetail(Ean, "590123412345");
    Ean.SetTextHSpacing(2);
    DrawRecorded(Ean, Canvas, 2);
    // The left area 15..100 less 4 pixels a side: 78 wide, gaps of 8, one pixel spare each end.
    const TCanvasCall* Left = TextOutOf(Canvas, "901234");
    ASSERT_NE(Left, nullptr);
    EXPECT_EQ(Left->Points[0], Point(20, 170));
    EXPECT_EQ(Left->Dx, std::vector<int32_t>({14, 14, 14, 14, 14, 0}));
    EXPECT_EQ(TextOutOf(Canvas, "123457")->Points[0], Point(112, 170));
}

TEST(UPCFamily, CustomLayoutAlwaysShowsTheFullEncodedDigits) {
    TRecordingCanvas Canvas;
    TBarcode1D_UPCA Upc;
    MakeRetail(Upc, "1234");
    Upc.SetDisplayText(dtBarcode);
    DrawRecorded(Upc, Canvas, 1);
    EXPECT_EQ(TextsOut(Canvas), std::vector<std::string>({"0", "00000", "01234", "8"}));

    // Other alignments leave the text to the engine: as typed, no quiet-zone texts.
    Canvas.Clear();
    Upc.SetTextAlignment(taCenter);
    DrawRecorded(Upc, Canvas, 1);
    EXPECT_EQ(TextsOut(Canvas), std::vector<std::string>({"1234"}));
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
        TRecordingCanvas Canvas;
        TBarcode1D_UPCA Upc;
        MakeRetail(Upc, "01234567890");
        Upc.SetExtraFontSize(C.ExtraFontSize);
        const TBarcodeCustomParameters Layout = DrawRecorded(Upc, Canvas, 1);
        EXPECT_EQ(TextsOut(Canvas), std::vector<std::string>({"0", "12345", "67890", "5"}));
        EXPECT_EQ(TextOutOf(Canvas, "0")->Font.Height, C.QuietHeight);
        EXPECT_EQ(TextOutOf(Canvas, "5")->Font.Height, C.QuietHeight);
        EXPECT_EQ(TextOutOf(Canvas, "12345")->Font.Height, -11);
        EXPECT_EQ(TextOutOf(Canvas, "67890")->Font.Height, -11);
        // The check digit follows the bars after one module of blank, bottom-aligned.
        EXPECT_EQ(TextOutOf(Canvas, "5")->Points[0], Point(8 + 95 + 1, 80));
        EXPECT_EQ(Layout.Symbol_Width, 8 + 95 + 8);
        // The first and last digits' bars belong to the start and stop parts: their areas
        // are the 36 modules after 10 of start and after the centre.
        EXPECT_TRUE(PaintedRect(Canvas, 8 + 10 + 1, 80, 8 + 10 + 36 - 2, 89));
        EXPECT_TRUE(PaintedRect(Canvas, 8 + 10 + 36 + 3 + 1, 80, 8 + 10 + 36 + 3 + 36 - 2, 89));
    }
}

TEST(UPCFamily, QuietZoneTextsTurnWithTheSymbol) {
    TRecordingCanvas Canvas;
    TBarcode1D_UPCA Upc;
    MakeRetail(Upc, "01234567890");
    Upc.SetExtraFontSize(7);
    Upc.SetOrientation(boBottomTop);
    DrawRecorded(Upc, Canvas, 1);
    ASSERT_EQ(TextsOut(Canvas), std::vector<std::string>({"0", "12345", "67890", "5"}));
    for (const TCanvasCall* Call : Canvas.CallsOf(ccTextOut))
        EXPECT_EQ(Call->Font.Escapement, 900) << Utf8(Call->Text);
    EXPECT_EQ(TextOutOf(Canvas, "0")->Font.Height, -9);
}

TEST(UPCFamily, Ean8ShowsOnlyTheQuietZoneMarks) {
    TRecordingCanvas Canvas;
    TBarcode1D_EAN8 Ean;
    MakeRetail(Ean, "9638507");
    DrawRecorded(Ean, Canvas, 1);
    EXPECT_EQ(TextsOut(Canvas), std::vector<std::string>({"9638", "5074"}));

    Canvas.Clear();
    Ean.SetShowQuietZoneMark(true);
    Ean.SetLeftQuietZoneSpacing(2);
    const TBarcodeCustomParameters Layout = DrawRecorded(Ean, Canvas, 1);
    EXPECT_EQ(TextsOut(Canvas), std::vector<std::string>({"<", "9638", "5074", ">"}));
    EXPECT_EQ(Layout.LeftQuietZone_Width, 6 + 1 + 2);
    EXPECT_EQ(TextOutOf(Canvas, "<")->Points[0], Point(0, 80));
    EXPECT_EQ(TextOutOf(Canvas, ">")->Points[0], Point(9 + 67 + 1, 80));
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
    TBarcode1D_EAN13 Ean;
    MakeRetail(Ean, "590123412345");
    Ean.SetHeight(60);
    TBarcodeCustomParameters Layout;
    Ean.OnDrawBarcode = [&Layout](TComponent*, TCanvas*, const TBarcodeCustomParameters& P) { Layout = P; };
    TBitmap Bitmap;
    ASSERT_EQ(test::RenderSymbol(Ean, Bitmap, 2, 0, 20), 0);
    const int32_t Bars = 20 + Layout.Symbol_H_Offset + Layout.LeftQuietZone_Width;
    const int32_t Bottom = 20 + Layout.Total_Height;
    ASSERT_EQ(Layout.Total_Height, 120);
    // Start guard at 0..1; the second digit, a 9 in set A, has its first bar at modules 6..7.
    const int32_t GuardEnd = BarEnd(Bitmap, Bars, 20);
    const int32_t DigitEnd = BarEnd(Bitmap, Bars + 12, 20);
    EXPECT_LT(DigitEnd, GuardEnd - 2);
    EXPECT_LT(GuardEnd, Bottom - 2);
    EXPECT_EQ(BarEnd(Bitmap, Bars + 2 * 46, 20), GuardEnd); // centre guard
    EXPECT_EQ(BarEnd(Bitmap, Bars + 2 * 94, 20), GuardEnd); // end guard
    EXPECT_EQ(Bitmap.Pixel(Bars, Bottom - 1), clWhite);
}

// Draws a sheet of retail symbols; with STAVORA_SCREENSHOT_DIR set it is saved there as
// upcean.png for a look by eye.
TEST(UPCFamily, RetailSheet) {
    constexpr int32_t Module = 3;
    // Digits about as wide as the seven modules they stand under, as on packaging.
    TFont Font;
    Font.SetSize(16);
    TBitmap Sheet;
    Sheet.SetSize(940, 600);
    TCanvas& Canvas = Sheet.Canvas();

    auto Place = [&](TBarcode1D_UPC& Barcode, const char* Text, int32_t Left, int32_t Top, int32_t Height) {
        MakeRetail(Barcode, Text);
        Barcode.SetTextFont(Font);
        Barcode.SetHeight(Height);
        int32_t TotalWidth = 0, TotalHeight = 0, SymbolWidth = 0, SymbolHeight = 0;
        EXPECT_EQ(Barcode.DrawToSize(TotalWidth, TotalHeight, SymbolWidth, SymbolHeight, &Canvas, Module), 0);
        EXPECT_EQ(Barcode.DrawTo(&Canvas, Left, Top, Module), 0);
        return TotalWidth;
    };

    // EAN-13 with a five-digit add-on whose digits stand above its bars, level with the
    // top of the main symbol's bars; the add-on's bars end where the digit bars end.
    TBarcode1D_EAN13 Ean13;
    int32_t TextTop = 0;
    Ean13.OnDrawText = [&TextTop](TComponent*, TCanvas*, TDrawTextStep Step, TBarcodeCustomParameters&, bool&,
                                  TPoint& LeftTop, TPoint&, int32_t*&) {
        if (Step == dtsClear) TextTop = LeftTop.y;
    };
    const int32_t Ean13Width = Place(Ean13, "590123412345", 30, 40, 70);
    TBarcode1D_EAN5 AddOn;
    MakeRetail(AddOn, "52495");
    AddOn.SetTextFont(Font);
    AddOn.SetTextPosition(tpTopOut);
    AddOn.SetShowQuietZoneMark(true);
    EXPECT_EQ(AddOn.DrawTo(&Canvas, 30 + Ean13Width + 9 * Module, 40, Module, -TextTop), 0);

    TBarcode1D_UPCA UpcA;
    UpcA.SetExtraFontSize(11);
    Place(UpcA, "03600029145", 30, 330, 70);
    TBarcode1D_UPCE UpcE;
    UpcE.SetExtraFontSize(11);
    Place(UpcE, "0425261", 420, 330, 70);
    TBarcode1D_EAN8 Ean8;
    Ean8.SetShowQuietZoneMark(true);
    Place(Ean8, "9638507", 670, 330, 60);

    if (const char* Dir = std::getenv("STAVORA_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(Dir);
        EXPECT_TRUE(Sheet.SaveToFile((std::filesystem::path(Dir) / "upcean.png").string()));
    }
}

// ---- The full-size symbols ----

TEST(FullSizeSymbols, FullEncodedTextIsZeroFilledWithTheCheckDigit) {
    const test::FullEncodedCase Cases[] = {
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
    for (const test::FullEncodedCase& C : Cases)
        test::ExpectFullEncoded(C);
}

TEST(FullSizeSymbols, InvalidTextsAreReportedWithTheirPosition) {
    const test::InvalidTextCase Cases[] = {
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
    for (const test::InvalidTextCase& C : Cases)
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
    const Case Cases[] = {
        {"TBarcode1D_UPCA", "12345678901", 95, 6, "AAAAAA"},
        {"TBarcode1D_EAN13", "590123412345", 95, 6, "ABBAAB"}, // parities of first digit 5
        {"TBarcode1D_EAN13", "712345678901", 95, 6, "ABABAB"}, // and of 7
        {"TBarcode1D_EAN8", "9638507", 67, 4, "AAAA"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.ClassName);
        auto Barcode = test::MakeUPC(C.ClassName);
        String FullEncoded;
        const String Pattern = Barcode->Encode(Str(C.Barcode), true, FullEncoded);
        EXPECT_EQ(PatternWidth(Pattern, 1, 2.0), C.Modules);
        EXPECT_EQ(Pattern.substr(0, 3), u"505");
        EXPECT_EQ(test::Parities(Pattern, 3, C.LeftDigits, 4), C.LeftParities);
        EXPECT_EQ(Pattern.substr(3 + 4 * C.LeftDigits, 5), u"05050");
        EXPECT_EQ(Pattern.substr(Pattern.size() - 3), u"505");
    }
}

TEST(FullSizeSymbols, AnEan13WithFirstDigitZeroIsAUpcA) {
    TBarcode1D_EAN13 Ean;
    TBarcode1D_UPCA Upc;
    String EanText, UpcText;
    EXPECT_EQ(Ean.Encode(u"003600029145", true, EanText), Upc.Encode(u"03600029145", true, UpcText));
    EXPECT_EQ(EanText, u"0" + UpcText);
}

TEST(FullSizeSymbols, TheNumberAsPrintedDrawsTheSameBarsAsItsDigitsWithoutTheCheckDigit) {
    for (bool AutoCheckDigit : {true, false}) {
        TBarcode1D_UPCA Upc;
        String Typed, Computed;
        EXPECT_EQ(Upc.Encode(u"036000291452", AutoCheckDigit, Typed),
                  Upc.Encode(u"03600029145", true, Computed));
        EXPECT_EQ(Typed, Computed);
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
    const Case Cases[] = {
        {"TBarcode1D_UPCA", "03600029145", false, 10, 36, 3, 36, 10, "0", "36000", "29145", "2"},
        {"TBarcode1D_UPCA", "03600029145", true, 10, 36, 3, 36, 10, "0", "36000", "29145", "2"},
        {"TBarcode1D_EAN13", "590123412345", false, 3, 43, 3, 43, 3, "5", "901234", "123457", ""},
        {"TBarcode1D_EAN13", "590123412345", true, 3, 43, 3, 43, 3, "5", "901234", "123457", ">"},
        {"TBarcode1D_EAN8", "9638507", false, 3, 29, 3, 29, 3, "", "9638", "5074", ""},
        {"TBarcode1D_EAN8", "9638507", true, 3, 29, 3, 29, 3, "<", "9638", "5074", ">"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::string(C.ClassName) + (C.Mark ? " with marks" : ""));
        auto Barcode = test::MakeUPC(C.ClassName);
        Barcode->SetShowQuietZoneMark(C.Mark);
        String FullEncoded;
        // At module 2 every width doubles.
        const String Pattern = Barcode->Encode(Str(C.Barcode), true, FullEncoded);
        TCustomAlignmentDefine Define;
        EXPECT_TRUE(
            Barcode->GetCustomAlignment(FullEncoded, dtFullEncoded, taCustom, Pattern, 2.0, 2, Define));
        EXPECT_EQ(Define.CustomAlignmentType, catDoubleZone);
        EXPECT_EQ(Define.StartWidth, 2 * C.Start);
        EXPECT_EQ(Define.LeftWidth, 2 * C.Left);
        EXPECT_EQ(Define.CenterWidth, 2 * C.Center);
        EXPECT_EQ(Define.RightWidth, 2 * C.Right);
        EXPECT_EQ(Define.StopWidth, 2 * C.Stop);
        EXPECT_EQ(Utf8(Define.NumberSystem), C.NumberSystem);
        EXPECT_EQ(Utf8(Define.LeftText), C.LeftText);
        EXPECT_EQ(Utf8(Define.RightText), C.RightText);
        EXPECT_EQ(Utf8(Define.TailText), C.TailText);

        // The layout applies only to a text shown with taCustom.
        EXPECT_FALSE(Barcode->GetCustomAlignment(FullEncoded, dtNone, taCustom, Pattern, 2.0, 2, Define));
        EXPECT_FALSE(Barcode->GetCustomAlignment(FullEncoded, dtBarcode, taJustify, Pattern, 2.0, 2, Define));
        EXPECT_FALSE(Barcode->GetCustomAlignment(String(), dtBarcode, taCustom, Pattern, 2.0, 2, Define));
    }
}

TEST(FullSizeSymbols, OtherRatiosWidenTheWideElements) {
    // All zeros: left digits 0 in set A (3 2 1 1 modules), right in set C (3 2 1 1). At ratio
    // 3.0 the 2- and 3-module elements become 3 and 4 wide: 9 per digit instead of 7.
    TBarcode1D_EAN13 Ean;
    Ean.SetBarcode(u"0");
    Ean.SetRatio(3.0);
    TRecordingCanvas Canvas;
    int32_t TotalWidth = 0, TotalHeight = 0, SymbolWidth = 0, SymbolHeight = 0;
    EXPECT_EQ(Ean.DrawToSize(TotalWidth, TotalHeight, SymbolWidth, SymbolHeight, &Canvas, 1), 0);
    EXPECT_EQ(SymbolWidth, 3 + 6 * 9 + 5 + 6 * 9 + 3);
}

// ---- Read back by a scanner ----

struct ReadCase {
    const char* ClassName;
    std::string Barcode;
    const char* Format;
};

void ExpectReadBack(const ReadCase& C, TTextAlignment Alignment, int32_t Module) {
    SCOPED_TRACE(std::string(C.ClassName) + " " + C.Barcode);
    auto Barcode = test::MakeUPC(C.ClassName);
    Barcode->SetBarcode(Str(C.Barcode.c_str()));
    Barcode->SetDisplayText(dtFullEncoded);
    Barcode->SetTextAlignment(Alignment);
    Barcode->SetHeight(40);
    TBitmap Bitmap;
    ASSERT_EQ(test::RenderSymbol(*Barcode, Bitmap, Module), 0);
    const std::string FullEncoded = Utf8(Barcode->FullEncoded());
    ASSERT_EQ(FullEncoded.substr(FullEncoded.size() - 1 - C.Barcode.size(), C.Barcode.size()), C.Barcode);
    const test::DecodedSymbol Read = test::ReadBarcode(Bitmap);
    EXPECT_TRUE(Read.Valid);
    EXPECT_EQ(Read.Format, C.Format);
    // A scanner reports an EAN-13 beginning with 0 as the UPC-A it equals.
    EXPECT_EQ(Read.Text, std::string(C.Format) == "UPC-A" && FullEncoded.size() == 13 ? FullEncoded.substr(1)
                                                                                      : FullEncoded);
}

TEST(FullSizeSymbols, ScannerReadsWhatWasEncoded) {
    const ReadCase Cases[] = {
        {"TBarcode1D_UPCA", "03600029145", "UPC-A"},    {"TBarcode1D_UPCA", "12345678901", "UPC-A"},
        {"TBarcode1D_EAN8", "9638507", "EAN-8"},        {"TBarcode1D_EAN8", "1234567", "EAN-8"},
        {"TBarcode1D_EAN13", "400638133393", "EAN-13"},
    };
    for (const ReadCase& C : Cases) {
        ExpectReadBack(C, taCustom, 2);
        ExpectReadBack(C, taCenter, 3);
    }
}

TEST(FullSizeSymbols, ScannerReadsTheFirstDigitFromEveryParityPattern) {
    for (char First = '0'; First <= '9'; ++First)
        ExpectReadBack(
            {"TBarcode1D_EAN13", std::string(1, First) + "71234567890", First == '0' ? "UPC-A" : "EAN-13"},
            taCustom, 2);
}

} // namespace
} // namespace stavora
