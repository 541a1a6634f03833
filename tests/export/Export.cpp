// PDF and EPS files from stavora-cli, rendered at 600 dpi by Ghostscript and by poppler
// as a printer would: every symbol decodes, and its narrowest bar measures the module in
// millimetres that --print-params asked for. The files hold vector paths, not pictures.
#define ZX_USE_UTF8
#include <ZXing/BarcodeFormat.h>
#include <ZXing/DecodeHints.h>
#include <ZXing/ImageView.h>
#include <ZXing/ReadBarcode.h>

#include "tests/support/PrintedFile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace stavora::test;

namespace {

namespace fs = std::filesystem;

constexpr int RenderDPI = 600;

// The page (or, for EPS, its bounding box) at 600 dpi, black on white.
TRenderedPage Render(const fs::path& File, TRenderer Renderer) {
    return RenderPrintedFile(File, Renderer, RenderDPI);
}

std::string ReadFile(const fs::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream Bytes;
    Bytes << In.rdbuf();
    return Bytes.str();
}

struct TInk {
    int Left = 0, Top = 0, Right = -1, Bottom = -1; // inclusive
};

// The box of the dark pixels, or (Threshold 255) of everything not white.
TInk InkBox(const TRenderedPage& Image, uint8_t Threshold = 128) {
    TInk Box{Image.Width, Image.Height, -1, -1};
    for (int y = 0; y < Image.Height; ++y)
        for (int x = 0; x < Image.Width; ++x)
            if (Image.At(x, y) < Threshold) {
                Box.Left = std::min(Box.Left, x);
                Box.Right = std::max(Box.Right, x);
                Box.Top = std::min(Box.Top, y);
                Box.Bottom = std::max(Box.Bottom, y);
            }
    return Box;
}

// The narrowest dark run across the bars: along a row a quarter down the ink (bars
// upright), or along a column a quarter in from the left (bars turned by 90 degrees, their
// tops to the left).
int NarrowestBar(const TRenderedPage& Image, const TInk& Ink, bool Upright) {
    const int Line = Upright ? Ink.Top + (Ink.Bottom - Ink.Top) / 4 : Ink.Left + (Ink.Right - Ink.Left) / 4;
    const int From = Upright ? Ink.Left : Ink.Top, To = Upright ? Ink.Right : Ink.Bottom;
    int Narrowest = 1 << 30, Run = 0;
    for (int i = From; i <= To + 1; ++i) {
        const bool Dark = i <= To && (Upright ? Image.Dark(i, Line) : Image.Dark(Line, i));
        if (Dark) {
            ++Run;
        } else if (Run > 0) {
            Narrowest = std::min(Narrowest, Run);
            Run = 0;
        }
    }
    return Narrowest;
}

// What ZXing reads in the ink box with a margin of white around it.
std::string Decode(const TRenderedPage& Image, const TInk& Ink) {
    const int Margin = 200;
    const int Width = Ink.Right - Ink.Left + 1 + 2 * Margin, Height = Ink.Bottom - Ink.Top + 1 + 2 * Margin;
    std::vector<uint8_t> Crop(size_t(Width) * size_t(Height), 255);
    for (int y = Ink.Top; y <= Ink.Bottom; ++y)
        std::copy_n(&Image.Pixels[size_t(y) * size_t(Image.Width) + size_t(Ink.Left)],
                    Ink.Right - Ink.Left + 1, &Crop[size_t(y - Ink.Top + Margin) * size_t(Width) + Margin]);
    ZXing::DecodeHints Hints;
    Hints.setTryHarder(true);
    Hints.setTryRotate(true);
    const ZXing::Result Result =
        ZXing::ReadBarcode(ZXing::ImageView(Crop.data(), Width, Height, ZXing::ImageFormat::Lum), Hints);
    return Result.isValid() ? ZXing::ToString(Result.format()) + std::string(":") + Result.text() : "nothing";
}

// The deflated streams of a PDF file, inflated.
std::vector<std::string> PdfStreams(const std::string& Pdf) {
    std::vector<std::string> Streams;
    for (size_t At = Pdf.find("stream\n"); At != std::string::npos; At = Pdf.find("stream\n", At + 1)) {
        if (At >= 3 && Pdf.compare(At - 3, 3, "end") == 0) continue;
        const size_t Begin = At + 7, End = Pdf.find("\nendstream", Begin);
        if (End == std::string::npos) break;
        std::vector<Bytef> Out(1 << 22);
        uLongf Size = uLongf(Out.size());
        if (uncompress(Out.data(), &Size, reinterpret_cast<const Bytef*>(Pdf.data() + Begin),
                       uLong(End - Begin)) == Z_OK)
            Streams.emplace_back(reinterpret_cast<const char*>(Out.data()), Size);
    }
    return Streams;
}

class PrintedFiles : public testing::Test {
protected:
    void SetUp() override {
        Folder = fs::temp_directory_path() / ("stavora-vector-" + std::to_string(::getpid()));
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }
    fs::path Folder;
};

} // namespace

TEST_F(PrintedFiles, DecodeAndMeasureTheModuleAskedFor) {
    struct TCase {
        const char* Symbology;
        const char* Data;
        const char* Read;   // what ZXing reports
        const char* Module; // millimetres
        int Angle;
    };
    const TCase Cases[] = {
        {"Code-128", "STV-0042", "Code128:STV-0042", "0.25", 0},
        {"Code-128", "STV-0042", "Code128:STV-0042", "0.33", 90},
        {"EAN-13", "590123412345", "EAN-13:5901234123457", "0.33", 0},
        {"EAN-13", "590123412345", "EAN-13:5901234123457", "0.2", 90},
        {"Code39", "PART-7", "Code39:PART-75", "0.2", 0},
        {"Code39", "PART-7", "Code39:PART-75", "0.5", 90},
        {"Code25Interleaved", "12345670", "ITF:0123456708", "0.3", 0},
        {"Codabar", "40156", "Codabar:40156+", "0.25", 90},
        {"UPC-A", "03600029145", "UPC-A:036000291452", "0.33", 0},
    };
    struct TOutput {
        const char* Extension;
        TRenderer Renderer;
    };
    const TOutput Outputs[] = {{"pdf", rGhostscript}, {"pdf", rPoppler}, {"eps", rGhostscript}};
    const std::string Cli = STAVORA_CLI;
    for (const TCase& c : Cases)
        for (const TOutput& o : Outputs) {
            SCOPED_TRACE(std::string(c.Symbology) + " module " + c.Module + " angle " +
                         std::to_string(c.Angle) + " " + o.Extension +
                         (o.Renderer == rPoppler ? " pdftoppm" : " gs"));
            const fs::path File = Folder / (std::string("label.") + o.Extension);
            ASSERT_TRUE(RunProgram({Cli, "-s", c.Symbology, "-d", c.Data, "--print-params",
                                    std::string("10,15,") + c.Module + ",0,0," + std::to_string(c.Angle),
                                    "-o", File.string()}));
            const TRenderedPage Image = Render(File, o.Renderer);
            ASSERT_GT(Image.Width, 0) << "not rendered";
            const TInk Ink = InkBox(Image);
            ASSERT_GE(Ink.Right, Ink.Left) << "nothing drawn";
            EXPECT_EQ(Decode(Image, Ink), c.Read);
            const double Module = std::stod(c.Module) / 25.4 * RenderDPI;
            EXPECT_NEAR(NarrowestBar(Image, Ink, c.Angle == 0), Module, 1.0);
        }
}

TEST_F(PrintedFiles, ThePageMeasuresFromThePapersEdge) {
    // A grey background shows the whole symbol, quiet zones included.
    for (const char* Angle : {"0", "90"})
        for (const TRenderer Renderer : {rGhostscript, rPoppler}) {
            SCOPED_TRACE(std::string("angle ") + Angle + (Renderer == rPoppler ? " pdftoppm" : " gs"));
            const fs::path File = Folder / "placed.pdf";
            ASSERT_TRUE(RunProgram({std::string(STAVORA_CLI), "-s", "EAN-13", "-d", "590123412345", "--set",
                                    "SpaceColor=clSilver", "--print-params",
                                    std::string("12.5,30,0.33,0,0,") + Angle, "-o", File.string()}));
            const TRenderedPage Page = Render(File, Renderer);
            // A4 at 600 dpi.
            EXPECT_NEAR(Page.Width, 210 / 25.4 * RenderDPI, 1.0);
            EXPECT_NEAR(Page.Height, 297 / 25.4 * RenderDPI, 1.0);
            const TInk Symbol = InkBox(Page, 255);
            EXPECT_NEAR(Symbol.Left, 12.5 / 25.4 * RenderDPI, 2.0);
            EXPECT_NEAR(Symbol.Top, 30 / 25.4 * RenderDPI, 2.0);
        }
}

TEST_F(PrintedFiles, BarsAreVectorRectanglesAndTextIsText) {
    const fs::path Pdf = Folder / "label.pdf", Eps = Folder / "label.eps";
    for (const fs::path& File : {Pdf, Eps})
        ASSERT_TRUE(RunProgram({std::string(STAVORA_CLI), "-s", "Code39", "-d", "VECTOR", "--print-params",
                                "20,20,0.25,0,0,0", "-o", File.string()}));

    const std::string Document = ReadFile(Pdf);
    EXPECT_EQ(Document.find("/Subtype /Image"), std::string::npos);
    std::string Content;
    for (const std::string& Stream : PdfStreams(Document))
        Content += Stream;
    // VECTOR with its start and stop characters: 8 characters of 5 bars each.
    size_t Rectangles = 0;
    for (size_t At = Content.find(" re\nf\n"); At != std::string::npos; At = Content.find(" re\nf\n", At + 1))
        ++Rectangles;
    EXPECT_GE(Rectangles, 8u * 5u);
    // The text is set in the embedded font, and reads back as text.
    EXPECT_NE(Document.find("/FontFile2"), std::string::npos);
    EXPECT_NE(Content.find("> Tj\n"), std::string::npos);
    const fs::path Extracted = Folder / "label.txt";
    ASSERT_TRUE(RunProgram({"pdftotext", Pdf.string(), Extracted.string()}));
    // Spread over the bars the characters may come back with gaps between them.
    std::string Letters = ReadFile(Extracted);
    std::erase_if(Letters, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
    EXPECT_NE(Letters.find("*VECTOR*"), std::string::npos) << Letters;
    EXPECT_EQ(Content.find(" Do\n"), std::string::npos) << "no picture drawn";
    EXPECT_EQ(Content.find("BI\n"), std::string::npos) << "no inline picture";

    const std::string Encapsulated = ReadFile(Eps);
    EXPECT_EQ(Encapsulated.rfind("%!PS-Adobe-3.0 EPSF-3.0\n", 0), 0u);
    EXPECT_EQ(Encapsulated.find("image"), std::string::npos);
    EXPECT_NE(Encapsulated.find(" rectfill\n"), std::string::npos);
    EXPECT_NE(Encapsulated.find(" curveto\n"), std::string::npos) << "the text as glyph outlines";
}
