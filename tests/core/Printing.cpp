// Printing at millimetre positions and sizes, into a PDF file with no printer installed.
#include "Fixture.h"
#include "platform/Printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace stavora;
using namespace stavora::test;

namespace {

std::filesystem::path TempPdf(const char* Name) {
    return std::filesystem::temp_directory_path() / (std::string("stavora-core-") + Name + ".pdf");
}

std::string Head(const std::filesystem::path& File) {
    std::ifstream in(File, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    return head;
}

// One print job into a PDF at the given resolution.
class PdfJob {
public:
    PdfJob(const std::filesystem::path& File, int32_t Dpi) {
        std::filesystem::remove(File);
        Printer().SetOutputFileName(File.string());
        Printer().SetResolution(Dpi);
        Ok = Printer().BeginDoc();
    }
    ~PdfJob() {
        if (Ok) Printer().EndDoc();
        Printer().SetOutputFileName("");
    }
    bool Ok = false;
};

} // namespace

TEST(Printing, ModuleInMillimetresBecomesPrinterPixels) {
    const auto file = TempPdf("module");
    {
        PdfJob job(file, 600);
        ASSERT_TRUE(job.Ok);
        FixtureSymbology symbology;
        TBarcodeSettings s = symbology.Settings();
        EXPECT_EQ(PrintBarcode(Text(u"123"), 0.5, 10, 10, clBlack, clWhite, clWhite, s, 0, 0), 0);
        EXPECT_EQ(s.Module, 12); // 0.5 mm at 600 DPI
        EXPECT_EQ(symbology.DrawBarcodeCalls, 1);
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Head(file), "%PDF-");
    EXPECT_GT(std::filesystem::file_size(file), 200u);
}

TEST(Printing, ModuleFollowsFromWidthOrHeight) {
    PdfJob job(TempPdf("sizes"), 600);
    ASSERT_TRUE(job.Ok);
    FixtureSymbology symbology;
    symbology.PatternPerChar = u"5050"; // 4 modules per digit: "123" is 12 modules wide
    TBarcodeSettings s = symbology.Settings();
    // 12 modules over 12 * 0.254 mm = 6 pixels each at 600 DPI.
    EXPECT_EQ(PrintBarcode(Text(u"123"), 0, 10, 10, clBlack, clWhite, clWhite, s, 12 * 0.254, 0), 0);
    EXPECT_EQ(s.Module, 6);
    // No module and no width: a bar height of 15 mm over Height (30) modules gives 0.5 mm.
    s = symbology.Settings();
    EXPECT_EQ(PrintBarcode(Text(u"123"), 0, 10, 10, clBlack, clWhite, clWhite, s, 0, 15), 0);
    EXPECT_EQ(s.Module, 12);
}

TEST(Printing, NoUsableSizeIsAFailureThatPrintsNothing) {
    PdfJob job(TempPdf("nosize"), 600);
    ASSERT_TRUE(job.Ok);
    FixtureSymbology symbology;
    TBarcodeSettings s = symbology.Settings();
    EXPECT_EQ(PrintBarcode(Text(u"123"), 0, 10, 10, clBlack, clWhite, clWhite, s, 0, 0), rcFailure);
    EXPECT_EQ(PrintBarcode(Text(u"123"), -1, 10, 10, clBlack, clWhite, clWhite, s, -5, -5), rcFailure);
    // Height 0 leaves nothing to derive a module from a bar height.
    s.Height = 0;
    EXPECT_EQ(PrintBarcode(Text(u"123"), 0, 10, 10, clBlack, clWhite, clWhite, s, 0, 15), rcFailure);
    EXPECT_EQ(symbology.DrawBarcodeCalls, 0);
}

TEST(Printing, AWidthWithAnEmptyPatternIsAFailureNotADivisionByZero) {
    FixtureSymbology symbology;
    symbology.PatternPerChar = u"";
    TBarcodeSettings s = symbology.Settings();
    int32_t code = 0;
    EXPECT_EQ(ModuleFromWidth(Text(u"123"), s, 40, code, 600, 600), 1);
    EXPECT_EQ(code, rcFailure);
    double tw, th, sw, sh;
    int32_t modulePixels = 0;
    EXPECT_EQ(MeasurePrintedBarcode(tw, th, sw, sh, Text(u"123"), 0, s, modulePixels, 40, 0, 600, 600),
              rcFailure);
}

TEST(Printing, InvalidTextReportsItsCodeFromTheWidthRule) {
    FixtureSymbology symbology;
    TBarcodeSettings s = symbology.Settings();
    int32_t code = 0;
    EXPECT_EQ(ModuleFromWidth(Text(u"1X"), s, 40, code, 600, 600), 1);
    EXPECT_EQ(code, 2);
}

TEST(Printing, PrintedSizesAreMillimetres) {
    FixtureSymbology symbology;
    symbology.PatternPerChar = u"5050";
    TBarcodeSettings s = symbology.Settings();
    s.Angle = 90;
    double tw = 0, th = 0, sw = 0, sh = 0;
    int32_t modulePixels = 0;
    // 0.254 mm modules at 600 DPI are 6 pixels: 12 modules = 72 pixels wide, 10 mm high.
    ASSERT_EQ(MeasurePrintedBarcode(tw, th, sw, sh, Text(u"123"), 0.254, s, modulePixels, 0, 10, 600, 600),
              0);
    EXPECT_EQ(modulePixels, 6);
    EXPECT_NEAR(sw, 72 * 25.4 / 600, 1e-9);
    EXPECT_NEAR(sh, MillimetersToPixelsX(10, 600) * 25.4 / 600, 1e-9);
    // Rotated by 90 degrees the bounding box is one pixel larger each way.
    EXPECT_NEAR(tw, (MillimetersToPixelsX(10, 600) + 1) * 25.4 / 600, 1e-9);
    EXPECT_NEAR(th, 73 * 25.4 / 600, 1e-9);
}
