// The output operations: the picture control, any canvas, the printer and the clipboard, in
// their forms on the component's own barcode and with explicit text or bytes.
#include "tests/component/Fixtures.h"

#include "barcode/core/pCommon1D.h"
#include "platform/Clipboard.h"
#include "platform/Image.h"
#include "platform/Printer.h"
#include "tests/support/Render.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace stavora {
namespace {

using test::clBlue;
using test::Column;
using test::FillWhite;
using test::InkBounds;
using test::Row;
using test::TDigitsBarcode;

// "12" with its check digit 3: three digits, 10 modules: bars at 0-1, 3-4, 6-7 and 9.
constexpr const char* Pattern12 = "BB.BB.BB.B";

// Records the layout each drawing ends with.
struct LastLayout {
    // The layout passed to the most recent OnDrawBarcode call, and how many calls there were.
    TBarcodeCustomParameters P;
    int Count = 0;
    // Replaces any OnDrawBarcode handler already set, and captures this, so the LastLayout must
    // outlive every drawing of b.
    void Attach(TBarcode1D& b) {
        b.OnDrawBarcode = [this](TComponent*, TCanvas*, const TBarcodeCustomParameters& p) {
            P = p;
            ++Count;
        };
    }
};

// With Height 20 and "12" plus its check digit, the symbol is 10 modules by 20 pixels. Offset by
// the margins, it covers Rect(3, 4, 13, 24), written left, top, right, bottom.
TEST(ImageOutput, DrawsAtTheMarginsAndRecordsTheRectangle) {
    TImage image;
    image.SetBounds(60, 40);
    TDigitsBarcode b;
    b.SetHeight(20);
    b.SetBarcode(u"12");
    b.SetLeftMargin(3);
    b.SetTopMargin(4);
    b.SetImage(&image);
    EXPECT_EQ(image.Bitmap().Width(), 60) << "an empty picture is sized to the control";
    EXPECT_EQ(b.LockedRect(), Rect(3, 4, 13, 24));
    EXPECT_EQ(InkBounds(image.Bitmap()), Rect(3, 4, 13, 24));
    // Row 10, columns 3 to 12, is the symbol's ten modules.
    EXPECT_EQ(Row(image.Bitmap(), 10, 3, 12), Pattern12);
}

TEST(ImageOutput, SizeGivesTheImageExtentAcrossVerticalOrientations) {
    TDigitsBarcode b;
    b.SetHeight(20);
    b.SetBarcode(u"12");
    int32_t w = 0, h = 0, sw = 0, sh = 0;
    ASSERT_TRUE(b.Size(w, h, sw, sh)) << "measures without an image";
    // The first two values are the image extent and the last two the symbol's own size. They match
    // while the symbol is horizontal.
    EXPECT_EQ((std::array{w, h, sw, sh}), (std::array{10, 20, 10, 20}));

    b.SetOrientation(boBottomTop);
    ASSERT_TRUE(b.Size(w, h, sw, sh));
    // A vertical orientation swaps only the image extent; the symbol stays 10 by 20.
    EXPECT_EQ((std::array{w, h, sw, sh}), (std::array{20, 10, 10, 20}));

    // Drawn at 90 degrees the bars run across the image, the first one at the bottom.
    TImage image;
    image.SetBounds(40, 30);
    b.SetImage(&image);
    EXPECT_EQ(b.LockedRect(), Rect(0, 0, 20, 10));
    EXPECT_EQ(InkBounds(image.Bitmap()), Rect(0, 0, 20, 10));
    // Each column reads the pattern reversed, bottom to top. Row 0 is the closing one-module bar
    // and rows 8 and 9 are the first two-module bar.
    EXPECT_EQ(Column(image.Bitmap(), 0, 0, 9), "B.BB.BB.BB");
    EXPECT_EQ(Column(image.Bitmap(), 19, 0, 9), "B.BB.BB.BB");
}

TEST(ImageOutput, StretchFitsTheImageLessTheMarginAndBarcodeWidth) {
    TImage image;
    image.SetBounds(300, 150);
    TDigitsBarcode b;
    b.SetBarcode(u"12");
    b.SetLeftMargin(5);
    b.SetStretch(true);
    b.SetBarcodeWidth(-10);
    b.SetImage(&image);
    // 300 - 5 - 10 = 285 pixels wide, the full image height (StretchTextHeight).
    EXPECT_EQ(b.LockedRect(), Rect(5, 0, 290, 150));
    EXPECT_EQ(InkBounds(image.Bitmap()), Rect(5, 0, 290, 150));
    const std::string row = Row(image.Bitmap(), 75);
    // Five white margin pixels, then the first bar at column 5.
    EXPECT_EQ(row.substr(0, 6), ".....B");
    // Column 289 is the last bar pixel, and the remaining ten columns are the BarcodeWidth gap.
    EXPECT_EQ(row.substr(289, 11), "B..........");
    int32_t w = 0, h = 0, sw = 0, sh = 0;
    ASSERT_TRUE(b.Size(w, h, sw, sh));
    EXPECT_EQ((std::array{w, h}), (std::array{285, 150}));

    // A positive BarcodeWidth is the width itself; vertical orientations stretch along the height.
    b.SetBarcodeWidth(100);
    // With a positive width, right = LeftMargin 5 + 100.
    EXPECT_EQ(b.LockedRect(), Rect(5, 0, 105, 150));
    // BarcodeWidth is reset first so that only BarcodeHeight shrinks the vertical symbol across
    // the bars.
    b.SetBarcodeWidth(0);
    b.SetOrientation(boTopBottom);
    b.SetBarcodeHeight(-20);
    // Along the bars: image height 150 - TopMargin 0; across: 300 - LeftMargin 5 - 20.
    EXPECT_EQ(b.LockedRect(), Rect(5, 0, 280, 150));
    EXPECT_EQ(InkBounds(image.Bitmap()), Rect(5, 0, 280, 150));
}

TEST(ImageOutput, StretchTextHeightChoosesBetweenScalingAndALaidOutBarHeight) {
    for (const bool scaleText : {false, true}) {
        SCOPED_TRACE(scaleText ? "StretchTextHeight on" : "StretchTextHeight off");
        TImage image;
        image.SetBounds(300, 150);
        TDigitsBarcode b;
        LastLayout layout;
        layout.Attach(b);
        b.SetBarcode(u"12");
        b.SetStretch(true);
        b.SetStretchTextHeight(scaleText);
        b.SetBarcodeHeight(60);
        b.SetImage(&image);
        EXPECT_EQ(b.LockedRect(), Rect(0, 0, 300, 60));
        EXPECT_EQ(InkBounds(image.Bitmap()), Rect(0, 0, 300, 60));
        // Off: the bars are laid out 60 high; on: at Height x Module, then scaled to 60.
        EXPECT_EQ(layout.P.Symbol_Height, scaleText ? 90 : 60);
    }
}

TEST(ImageOutput, ClearFillsTheStretchedRectangleOnly) {
    TImage image;
    image.SetBounds(100, 50);
    TDigitsBarcode b;
    b.SetBarcode(u"12");
    b.SetHeight(20);
    b.SetImage(&image);
    // Without Stretch, Clear only measures and reports success. Pixel (0, 0) is still the first
    // bar.
    EXPECT_TRUE(b.Clear(true)) << "measured, nothing to erase without Stretch";
    EXPECT_EQ(image.Bitmap().Pixel(0, 0), clBlack);

    b.SetStretch(true);
    b.SetBarcodeWidth(40);
    b.SetBarcodeHeight(30);
    image.Canvas().Brush.Color = clRed;
    b.SetSpaceColor(clBlue);
    // With Stretch, Clear fills exactly the 40 by 30 stretched rectangle. Red counts as ink for
    // InkBounds, so the box shows the fill.
    EXPECT_TRUE(b.Clear(false)); // the canvas brush
    EXPECT_EQ(InkBounds(image.Bitmap()), Rect(0, 0, 40, 30));
    EXPECT_EQ(image.Bitmap().Pixel(0, 0), clRed);
    EXPECT_EQ(image.Bitmap().Pixel(39, 29), clRed);
    EXPECT_TRUE(b.Clear(true)); // the space colour
    EXPECT_EQ(image.Bitmap().Pixel(39, 29), clBlue);

    TDigitsBarcode noImage;
    noImage.SetBarcode(u"12");
    // Without an image, Clear returns false.
    EXPECT_FALSE(noImage.Clear(true));
}

TEST(CanvasOutput, NegativeHeightIsDevicePixelsPositiveIsModules) {
    TDigitsBarcode b;
    b.SetBarcode(u"12");
    const struct {
        int32_t Height;
        int32_t Rows;
    } cases[] = {{-40, 40}, {40, 80}, {0, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Height);
        TBitmap bitmap;
        bitmap.SetSize(40, 200);
        ASSERT_EQ(b.DrawTo(&bitmap.Canvas(), 0, 0, 2, c.Height), 0);
        EXPECT_EQ(InkBounds(bitmap), Rect(0, 0, 20, c.Rows));
    }
    EXPECT_EQ(b.Height(), 90) << "the override is for this drawing only";
}

TEST(CanvasOutput, AngleMinusOneMeansOrientationOnlyInTheOwnForm) {
    TDigitsBarcode b;
    b.SetBarcode(u"12");
    b.SetOrientation(boBottomTop);
    LastLayout layout;
    layout.Attach(b);
    TBitmap bitmap;
    bitmap.SetSize(200, 200);
    // The own form turns by the orientation: boBottomTop gives Alpha pi/2.
    ASSERT_EQ(b.DrawTo(&bitmap.Canvas(), 50, 50), 0);
    EXPECT_DOUBLE_EQ(layout.P.Alpha, std::numbers::pi / 2);
    // In the explicit form, an Angle of -1 is taken literally as minus one degree.
    ASSERT_EQ(b.DrawTo(&bitmap.Canvas(), 50, 50, u"12", true, clBlack, clWhite, {}, 2, 1, 0, -1), 0);
    EXPECT_DOUBLE_EQ(layout.P.Alpha, -std::numbers::pi / 180);

    int32_t tw = 0, th = 0, sw = 0, sh = 0;
    ASSERT_EQ(b.DrawToSize(tw, th, sw, sh, &bitmap.Canvas()), 0);
    // The turned box is one pixel wider and higher than the 90 by 10 symbol, giving 91 by 11. The
    // symbol size stays 10 by 90.
    EXPECT_EQ((std::array{tw, th, sw, sh}), (std::array{91, 11, 10, 90}));
    ASSERT_EQ(b.DrawToSize(tw, th, sw, sh, &bitmap.Canvas(), u"12", true, {}, 2, 1, 0, -1), 0);
    EXPECT_EQ((std::array{sw, sh}), (std::array{10, 90}));
    EXPECT_LT(tw, 20) << "nearly upright, not turned by 90 degrees";
    EXPECT_GT(th, 89);
}

TEST(CanvasOutput, OwnFormUsesTheImageCanvasWhenGivenNone) {
    TDigitsBarcode b;
    b.SetBarcode(u"12");
    // With no canvas and no image, DrawTo still returns 0 after laying out.
    EXPECT_EQ(b.DrawTo(nullptr, 0, 0), 0) << "no image: laid out, nothing drawn";
    int32_t tw = 0, th = 0, sw = 0, sh = 0;
    EXPECT_EQ(b.DrawToSize(tw, th, sw, sh, nullptr, 0), 0) << "Module 0 means the property";
    EXPECT_EQ((std::array{tw, th}), (std::array{10, 90}));

    TImage image;
    image.SetBounds(100, 100);
    b.SetImage(&image);
    b.SetLocked(true);
    // Clears what SetImage drew, so InkBounds shows only the next drawing.
    FillWhite(image.Bitmap());
    // Module 1 and a height of -10 pixels give a 10 by 10 symbol at (30, 5) on the image canvas.
    ASSERT_EQ(b.DrawTo(nullptr, 30, 5, 1, -10), 0);
    EXPECT_EQ(InkBounds(image.Bitmap()), Rect(30, 5, 40, 15));
}

TEST(CanvasOutput, ExplicitFormsUseTheirArgumentsAndLeaveTheComponentAlone) {
    TDigitsBarcode b;
    b.SetBarcode(u"9x");
    ASSERT_FALSE(b.Verified());
    TBitmap bitmap;
    bitmap.SetSize(40, 40);
    TBarcodeTextDefine none;
    // The component's "9x" is invalid, yet the explicit form draws its own "12" at Module 1 and
    // height 10, so it covers 10 by 10 from (2, 3).
    ASSERT_EQ(b.DrawTo(&bitmap.Canvas(), 2, 3, u"12", true, clRed, clBlue, none, 2, 1, 10, 0), 0);
    std::string colours;
    for (int32_t x = 2; x <= 11; ++x)
        colours += bitmap.Pixel(x, 5) == clRed ? 'B' : bitmap.Pixel(x, 5) == clBlue ? '.' : '?';
    EXPECT_EQ(colours, Pattern12) << "red bars, blue spaces";
    EXPECT_EQ(InkBounds(bitmap), Rect(2, 3, 12, 13));
    EXPECT_FALSE(b.Verified()) << "the explicit forms do not touch the component's state";

    // Without a canvas the explicit form only lays out.
    EXPECT_EQ(b.DrawTo(nullptr, 0, 0, u"12", true, clRed, clBlue, none, 2, 1, 10, 0), 0);
    // An invalid explicit text returns the 1-based position of the bad character: 'a' is the
    // second.
    EXPECT_EQ(b.DrawTo(nullptr, 0, 0, u"1a", true, clRed, clBlue, none, 2, 1, 10, 0), 2);

    // AutoCheckDigit off: "12" alone, 7 modules.
    int32_t tw = 0, th = 0, sw = 0, sh = 0;
    ASSERT_EQ(b.DrawToSize(tw, th, sw, sh, &bitmap.Canvas(), u"12", false, none, 2, 1, 10, 0), 0);
    // Two digits without the check digit give 3 times 2 + 1 = 7 modules.
    EXPECT_EQ((std::array{tw, th}), (std::array{7, 10}));
}

TEST(CanvasOutput, TheDataFormsPassBytesByANegativeRatio) {
    // 0x80 shows as the euro sign only when it is read as a byte.
    TBarcode1D b;
    String shown;
    b.OnDrawText = [&](TComponent*, TCanvas*, TDrawTextStep Step, TBarcodeCustomParameters& p, bool&, TPoint&,
                       TPoint&, int32_t*&) {
        // Captures the text passed to the prepare step, which is the text that would be shown.
        if (Step == dtsPrepare) shown = p.Text;
    };
    TBitmap bitmap;
    bitmap.SetSize(100, 100);
    TBarcodeTextDefine text;
    text.DisplayText = dtBarcode;
    // 0x80 followed by 'A'.
    const AnsiString data{char(0x80), 'A'};
    const struct {
        const char* Name;
        std::function<int32_t()> Run;
        const char16_t* Shown;
    } cases[] = {
        {"Data, Ratio 2",
         [&] { return b.DrawTo(&bitmap.Canvas(), 0, 0, data, true, clBlack, clWhite, text, 2, 1, 0, 0); },
         u"\u20ACA"},
        {"Data, Ratio 0 is text",
         [&] { return b.DrawTo(&bitmap.Canvas(), 0, 0, data, true, clBlack, clWhite, text, 0, 1, 0, 0); },
         u"\u0080A"},
        {"Barcode, Ratio -2",
         [&] {
             return b.DrawTo(&bitmap.Canvas(), 0, 0, BytesToString(data), true, clBlack, clWhite, text, -2, 1,
                             0, 0);
         },
         u"\u20ACA"},
        {"Barcode, Ratio 2",
         [&] {
             return b.DrawTo(&bitmap.Canvas(), 0, 0, BytesToString(data), true, clBlack, clWhite, text, 2, 1,
                             0, 0);
         },
         u"\u0080A"},
        {"DrawToSize data",
         [&] {
             int32_t a, c, d, e;
             return b.DrawToSize(a, c, d, e, &bitmap.Canvas(), data, true, text, 2, 1, 0, 0);
         },
         u"\u20ACA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        shown.clear();
        EXPECT_EQ(c.Run(), 0);
        EXPECT_EQ(shown, c.Shown);
    }

    // |Ratio| sets the wide elements: at 3 each digit is a 3-module bar and a space.
    TDigitsBarcode digits;
    int32_t tw = 0, th = 0, sw = 0, sh = 0;
    // "1" with its check digit 1 is two digits of 3 + 1 modules each, plus the closing bar: 9. The
    // sign of Ratio does not change this.
    ASSERT_EQ(digits.DrawToSize(tw, th, sw, sh, &bitmap.Canvas(), AnsiString("1"), true, {}, 3, 1, 10, 0), 0);
    EXPECT_EQ(sw, 9);
    ASSERT_EQ(digits.DrawToSize(tw, th, sw, sh, &bitmap.Canvas(), u"1", true, {}, -3, 1, 10, 0), 0);
    EXPECT_EQ(sw, 9);
}

TEST(CanvasOutput, TheOwnFormsKeepAByteBarcodeWhateverTheRatio) {
    // With Ratio 0 a negated ratio cannot say "bytes"; the byte barcode must stay bytes.
    TBarcode1D b;
    b.SetData(std::string{char(0x80)});
    b.SetRatio(0);
    b.SetDisplayText(dtBarcode);
    String shown;
    b.OnDrawText = [&](TComponent*, TCanvas*, TDrawTextStep Step, TBarcodeCustomParameters& p, bool&, TPoint&,
                       TPoint&, int32_t*&) {
        if (Step == dtsPrepare) shown = p.Text;
    };
    TBitmap bitmap;
    bitmap.SetSize(50, 50);
    int32_t tw, th, sw, sh;
    ASSERT_EQ(b.DrawToSize(tw, th, sw, sh, &bitmap.Canvas()), 0);
    // The own form takes the component's byte barcode as bytes even at Ratio 0, so 0x80 shows as
    // the euro sign.
    EXPECT_EQ(shown, u"\u20AC");
}

TEST(CanvasOutput, RenderSymbolFramesTheSymbolInAWhiteQuietZone) {
    TDigitsBarcode b;
    b.SetBarcode(u"12");
    b.SetHeight(10);
    TBitmap bitmap;
    bitmap.SetSize(5, 5);
    bitmap.Canvas().Brush.Color = clRed;
    bitmap.Canvas().FillRect(Rect(0, 0, 5, 5)); // leftovers must not survive
    // The arguments are module, angle and quiet zone. The 20 by 20 symbol sits in a 20-pixel white
    // border, so the bitmap is resized to 60 by 60 and the red fill is gone.
    ASSERT_EQ(test::RenderSymbol(b, bitmap, 2, 0, 20), 0);
    EXPECT_EQ((std::array{bitmap.Width(), bitmap.Height()}), (std::array{60, 60}));
    EXPECT_EQ(InkBounds(bitmap), Rect(20, 20, 40, 40));
    ASSERT_EQ(test::RenderSymbol(b, bitmap, 1, 90, 3), 0);
    // At 90 degrees the box is 11 by 11, one pixel above the 10 by 10 symbol, plus 3 pixels on
    // each side.
    EXPECT_EQ((std::array{bitmap.Width(), bitmap.Height()}), (std::array{10 + 1 + 6, 10 + 1 + 6}));
    EXPECT_EQ(InkBounds(bitmap), Rect(3, 3, 13, 13));
    b.SetBarcode(u"1x");
    // An invalid barcode returns the position of the bad character, 2.
    EXPECT_EQ(test::RenderSymbol(b, bitmap), 2);
}

class PrintOutput : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test runs from writing the same PDF.
        FileName = (std::filesystem::temp_directory_path() /
                    ("stavora-component-" + std::to_string(::getpid()) + ".pdf"))
                       .string();
        Printer().SetOutputFileName(FileName);
        HDPI = GetPrinterDPI(true);
    }
    void TearDown() override {
        // An assertion can stop a test inside a document; aborting it keeps the next test's
        // BeginDoc from failing.
        if (Printer().Printing()) Printer().Abort();
        Printer().SetOutputFileName("");
        std::filesystem::remove(FileName);
    }
    std::string FileName;
    int32_t HDPI = 0;
};

TEST_F(PrintOutput, PrintsIntoAPdfWithTheHeightRules) {
    TDigitsBarcode b;
    b.SetBarcode(u"12");
    LastLayout layout;
    layout.Attach(b);
    const int32_t M = MillimetersToPixelsX(0.5, HDPI);
    ASSERT_GT(M, 0);

    ASSERT_TRUE(Printer().BeginDoc());
    // Module is 0.5 mm and a negative height is in modules. Both -30.5 here and -10.2 later have
    // their magnitude rounded up, to 31 and 11.
    ASSERT_EQ(b.Print(10, 10, 0.5, 0, -30.5), 0);
    EXPECT_EQ(layout.P.Symbol_Height, 31 * M) << "-30.5 asks for 31 modules";
    EXPECT_EQ(layout.P.Symbol_Width, 10 * M);
    // The height argument does not change the Height property.
    EXPECT_EQ(b.Height(), 90);
    ASSERT_EQ(b.Print(10, 50, 0.5, 0, 20), 0);
    EXPECT_EQ(layout.P.Symbol_Height, MillimetersToPixelsX(20, HDPI)) << "a positive height is millimetres";
    ASSERT_EQ(b.Print(10, 90, 0, 0, 15), 0);
    // With no module size, the module is derived from the height over the Height property: 15 mm /
    // 90.
    EXPECT_EQ(layout.P.Symbol_Width, 10 * MillimetersToPixelsX(15.0 / 90, HDPI)) << "module from the height";
    EXPECT_EQ(layout.P.Symbol_Height, MillimetersToPixelsX(15, HDPI));
    ASSERT_EQ(b.Print(10, 130, u"34", true, clBlack, clWhite, {}, 2, 0.5, 0, -10.2, 0), 0);
    EXPECT_EQ(layout.P.Symbol_Height, 11 * M);
    // "34" has digit sum 7, so the check digit 7 is appended.
    EXPECT_EQ(layout.P.FullEncoded, u"347");
    ASSERT_TRUE(Printer().EndDoc());

    std::ifstream pdf(FileName, std::ios::binary);
    std::string head(5, '\0');
    pdf.read(head.data(), 5);
    // The output file must start with the PDF header and hold more than a trivial amount of
    // content.
    EXPECT_EQ(head, "%PDF-");
    EXPECT_GT(std::filesystem::file_size(FileName), 500u);
}

TEST_F(PrintOutput, NothingToSizeTheModuleByFailsWithMinusTwo) {
    TDigitsBarcode b;
    b.SetBarcode(u"12");
    std::vector<int32_t> positions;
    b.OnInvalidChar = [&](TComponent*, int32_t i, char16_t c) {
        positions.push_back(i);
        EXPECT_EQ(c, u'\0');
    };
    LastLayout layout;
    layout.Attach(b);
    ASSERT_TRUE(Printer().BeginDoc());
    // Neither a module size nor a height is given, so nothing can size the module. Print returns
    // -2, OnInvalidChar gets -2 with a zero character, and nothing is drawn.
    EXPECT_EQ(b.Print(10, 10, 0, 0, 0), -2);
    EXPECT_EQ(layout.Count, 0);
    Printer().Abort();
    EXPECT_THAT(positions, testing::ElementsAre(-2));
}

TEST_F(PrintOutput, PrintSizeMeasuresInMillimetres) {
    TDigitsBarcode b;
    b.SetBarcode(u"12");
    const int32_t M = MillimetersToPixelsX(0.5, HDPI);
    double tw = 0, th = 0, sw = 0, sh = 0;
    ASSERT_EQ(b.PrintSize(tw, th, sw, sh, 0.5, 0, -30.5, -1, HDPI, HDPI), 0);
    // Pixels are converted back to millimetres as pixels times 25.4 / DPI, the inverse of the
    // conversion Print used.
    EXPECT_NEAR(sw, 10 * M * 25.4 / HDPI, 1e-9);
    EXPECT_NEAR(sh, 31 * M * 25.4 / HDPI, 1e-9);
    // Measuring through the own form marks the component as verified.
    EXPECT_TRUE(b.Verified());

    b.SetOrientation(boBottomTop); // -1: the orientation turns the box
    double rtw = 0, rth = 0;
    ASSERT_EQ(b.PrintSize(rtw, rth, sw, sh, 0.5, 0, -30.5, -1, HDPI, HDPI), 0);
    EXPECT_GT(rtw, rth);
    ASSERT_EQ(b.PrintSize(rtw, rth, sw, sh, AnsiString("12"), true, {}, 2, 0.5, 0, -30.5, 0, HDPI, HDPI), 0);
    // The explicit form with Angle 0 stays unturned, so its width equals the upright tw measured
    // first.
    EXPECT_NEAR(rtw, tw, 1e-9) << "the explicit form takes its Angle as given";
}

TEST(ClipboardOutput, HoldsTheRotatedBoundingBox) {
    TDigitsBarcode b;
    b.SetBarcode(u"12");
    b.SetHeight(20);

    ASSERT_EQ(b.CopyToClipboard(1, 0, 0), 0);
    TBitmap copy;
    ASSERT_TRUE(TClipboard::GetBitmap(copy));
    // Module 1, angle 0: exactly the 10 by 20 symbol.
    EXPECT_EQ((std::array{copy.Width(), copy.Height()}), (std::array{10, 20}));
    EXPECT_EQ(Row(copy, 10), Pattern12);

    // At 90 degrees the box is one pixel wider and higher than the symbol drawn in it.
    ASSERT_EQ(b.CopyToClipboard(1, 0, 90), 0);
    ASSERT_TRUE(TClipboard::GetBitmap(copy));
    EXPECT_EQ((std::array{copy.Width(), copy.Height()}), (std::array{21, 11}));
    EXPECT_EQ(InkBounds(copy), Rect(0, 0, 20, 10));

    // The explicit forms draw in their own colours; -1 turns by one degree.
    ASSERT_EQ(b.CopyToClipboard(u"7", true, clRed, clWhite, {}, 2, 2, 5, 0), 0);
    ASSERT_TRUE(TClipboard::GetBitmap(copy));
    // "7" with its check digit 7 gives two digits, 7 modules, times Module 2 = 14 wide. The height
    // of 5 modules times 2 gives 10. Pixel (0, 0) is the first red bar.
    EXPECT_EQ((std::array{copy.Width(), copy.Height()}), (std::array{14, 10}));
    EXPECT_EQ(copy.Pixel(0, 0), clRed);
    ASSERT_EQ(b.CopyToClipboard(AnsiString("7"), true, clRed, clWhite, {}, 2, 2, 5, -1), 0);
    ASSERT_TRUE(TClipboard::GetBitmap(copy));
    // A one-degree turn makes the box taller than the upright 10.
    EXPECT_GT(copy.Height(), 10);
}

TEST(ClipboardOutput, AFailureLeavesTheClipboardAlone) {
    TDigitsBarcode b;
    b.SetBarcode(u"12");
    // Module 3 gives a 30-pixel-wide copy, which the two failures below must leave in place.
    ASSERT_EQ(b.CopyToClipboard(3, 0, 0), 0);
    b.SetBarcode(u"1x");
    EXPECT_EQ(b.CopyToClipboard(1, 0, 0), 2);
    // An empty explicit text returns -1.
    EXPECT_EQ(b.CopyToClipboard(u"", true, clRed, clWhite, {}, 2, 1, 0, 0), -1);
    TBitmap copy;
    ASSERT_TRUE(TClipboard::GetBitmap(copy));
    EXPECT_EQ(copy.Width(), 30);
}

// The window's Module 200 and Copy: a symbol far beyond a bitmap's limit is refused before
// anything is allocated, with the size in the message, and the clipboard keeps its copy.
TEST(SizeLimits, OversizedSymbolsAreRefusedBeforeAnyBitmapWithTheirSize) {
    // 10 modules at Module 200 are 2000 pixels, and Height 1280 times 200 is 256000 rows: 512
    // megapixels against the 32 limit.
    const std::string tooLarge = "Symbol too large: 2000 \u00d7 256000 px (limit 32 megapixels)";
    TDigitsBarcode b;
    b.SetBarcode(u"12");
    ASSERT_EQ(b.CopyToClipboard(3, 0, 0), 0);
    b.SetModule(200);
    b.SetHeight(1280);
    int32_t invalidPosition = 0;
    b.OnInvalidChar = [&](TComponent*, int32_t Index, char16_t) { invalidPosition = Index; };

    EXPECT_EQ(b.CopyToClipboard(), rcFailure);
    EXPECT_EQ(b.SizeRefusal(), tooLarge);
    EXPECT_EQ(b.CopyToClipboard(u"12", true, clRed, clWhite, {}, 2, 200, 1280, 0), rcFailure);
    EXPECT_EQ(b.SizeRefusal(), tooLarge);
    TBitmap copy;
    ASSERT_TRUE(TClipboard::GetBitmap(copy));
    EXPECT_EQ(copy.Width(), 30) << "the earlier copy stays";

    // Stretching draws the natural symbol into a bitmap first: refused the same way.
    TImage image;
    image.SetBounds(300, 100);
    b.SetStretch(true);
    b.SetImage(&image);
    EXPECT_FALSE(b.Draw());
    EXPECT_EQ(b.SizeRefusal(), tooLarge);
    // OnInvalidChar receives rcFailure as its position.
    EXPECT_EQ(invalidPosition, rcFailure) << "the failure event still fires";

    // A size the layout cannot hold at all is refused for any output, vector ones included.
    EXPECT_EQ(b.DrawTo(nullptr, 0, 0, 1 << 20, 1 << 20, 0), rcFailure);
    EXPECT_EQ(b.SizeRefusal(), "Symbol too large: bar height 1099511627776 px (limit 4194304 px)");

    // Within the limits the refusal is gone and the copy is made.
    b.SetStretch(false);
    b.SetModule(2);
    b.SetHeight(10);
    EXPECT_EQ(b.CopyToClipboard(), 0);
    // A successful output clears the earlier refusal text.
    EXPECT_EQ(b.SizeRefusal(), "");
    // An invalid barcode is not a size refusal.
    b.SetBarcode(u"1x");
    // An invalid character returns its position, 2, and sets no size refusal.
    EXPECT_EQ(b.CopyToClipboard(), 2);
    EXPECT_EQ(b.SizeRefusal(), "");
}

} // namespace
} // namespace stavora
