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
    std::ifstream in(Path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct TInk {
    int Left = 0, Top = 0, Right = -1, Bottom = -1; // inclusive
};

// The box of the dark pixels, or (Threshold 255) of everything not white.
TInk InkBox(const TRenderedPage& Image, uint8_t Threshold = 128) {
    TInk box{Image.Width, Image.Height, -1, -1};
    for (int y = 0; y < Image.Height; ++y)
        for (int x = 0; x < Image.Width; ++x)
            if (Image.At(x, y) < Threshold) {
                box.Left = std::min(box.Left, x);
                box.Right = std::max(box.Right, x);
                box.Top = std::min(box.Top, y);
                box.Bottom = std::max(box.Bottom, y);
            }
    return box;
}

// The narrowest dark run across the bars: along a row a quarter down the ink (bars
// upright), or along a column a quarter in from the left (bars turned by 90 degrees, their
// tops to the left).
int NarrowestBar(const TRenderedPage& Image, const TInk& Ink, bool Upright) {
    const int line = Upright ? Ink.Top + (Ink.Bottom - Ink.Top) / 4 : Ink.Left + (Ink.Right - Ink.Left) / 4;
    const int from = Upright ? Ink.Left : Ink.Top, to = Upright ? Ink.Right : Ink.Bottom;
    int narrowest = 1 << 30, run = 0;
    for (int i = from; i <= to + 1; ++i) {
        const bool dark = i <= to && (Upright ? Image.Dark(i, line) : Image.Dark(line, i));
        if (dark) {
            ++run;
        } else if (run > 0) {
            narrowest = std::min(narrowest, run);
            run = 0;
        }
    }
    return narrowest;
}

// What ZXing reads in the ink box with a margin of white around it.
std::string Decode(const TRenderedPage& Image, const TInk& Ink) {
    const int margin = 200;
    const int width = Ink.Right - Ink.Left + 1 + 2 * margin, height = Ink.Bottom - Ink.Top + 1 + 2 * margin;
    std::vector<uint8_t> crop(size_t(width) * size_t(height), 255);
    for (int y = Ink.Top; y <= Ink.Bottom; ++y)
        std::copy_n(&Image.Pixels[size_t(y) * size_t(Image.Width) + size_t(Ink.Left)],
                    Ink.Right - Ink.Left + 1, &crop[size_t(y - Ink.Top + margin) * size_t(width) + margin]);
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    const ZXing::Result result =
        ZXing::ReadBarcode(ZXing::ImageView(crop.data(), width, height, ZXing::ImageFormat::Lum), hints);
    return result.isValid() ? ZXing::ToString(result.format()) + std::string(":") + result.text() : "nothing";
}

// The deflated streams of a PDF file, inflated.
std::vector<std::string> PdfStreams(const std::string& Pdf) {
    std::vector<std::string> streams;
    for (size_t at = Pdf.find("stream\n"); at != std::string::npos; at = Pdf.find("stream\n", at + 1)) {
        if (at >= 3 && Pdf.compare(at - 3, 3, "end") == 0) continue;
        const size_t begin = at + 7, end = Pdf.find("\nendstream", begin);
        if (end == std::string::npos) break;
        std::vector<Bytef> out(1 << 22);
        uLongf size = uLongf(out.size());
        if (uncompress(out.data(), &size, reinterpret_cast<const Bytef*>(Pdf.data() + begin),
                       uLong(end - begin)) == Z_OK)
            streams.emplace_back(reinterpret_cast<const char*>(out.data()), size);
    }
    return streams;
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
    const TCase cases[] = {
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
    const TOutput outputs[] = {{"pdf", rGhostscript}, {"pdf", rPoppler}, {"eps", rGhostscript}};
    const std::string cli = STAVORA_CLI;
    for (const TCase& c : cases)
        for (const TOutput& o : outputs) {
            SCOPED_TRACE(std::string(c.Symbology) + " module " + c.Module + " angle " +
                         std::to_string(c.Angle) + " " + o.Extension +
                         (o.Renderer == rPoppler ? " pdftoppm" : " gs"));
            const fs::path file = Folder / (std::string("label.") + o.Extension);
            ASSERT_TRUE(RunProgram({cli, "-s", c.Symbology, "-d", c.Data, "--print-params",
                                    std::string("10,15,") + c.Module + ",0,0," + std::to_string(c.Angle),
                                    "-o", file.string()}));
            const TRenderedPage image = Render(file, o.Renderer);
            ASSERT_GT(image.Width, 0) << "not rendered";
            const TInk ink = InkBox(image);
            ASSERT_GE(ink.Right, ink.Left) << "nothing drawn";
            EXPECT_EQ(Decode(image, ink), c.Read);
            const double module = std::stod(c.Module) / 25.4 * RenderDPI;
            EXPECT_NEAR(NarrowestBar(image, ink, c.Angle == 0), module, 1.0);
        }
}

TEST_F(PrintedFiles, ThePageMeasuresFromThePapersEdge) {
    // A grey background shows the whole symbol, quiet zones included.
    for (const char* angle : {"0", "90"})
        for (const TRenderer renderer : {rGhostscript, rPoppler}) {
            SCOPED_TRACE(std::string("angle ") + angle + (renderer == rPoppler ? " pdftoppm" : " gs"));
            const fs::path file = Folder / "placed.pdf";
            ASSERT_TRUE(RunProgram({std::string(STAVORA_CLI), "-s", "EAN-13", "-d", "590123412345", "--set",
                                    "SpaceColor=clSilver", "--print-params",
                                    std::string("12.5,30,0.33,0,0,") + angle, "-o", file.string()}));
            const TRenderedPage page = Render(file, renderer);
            // A4 at 600 dpi.
            EXPECT_NEAR(page.Width, 210 / 25.4 * RenderDPI, 1.0);
            EXPECT_NEAR(page.Height, 297 / 25.4 * RenderDPI, 1.0);
            const TInk symbol = InkBox(page, 255);
            EXPECT_NEAR(symbol.Left, 12.5 / 25.4 * RenderDPI, 2.0);
            EXPECT_NEAR(symbol.Top, 30 / 25.4 * RenderDPI, 2.0);
        }
}

TEST_F(PrintedFiles, BarsAreVectorRectanglesAndTextIsText) {
    const fs::path pdf = Folder / "label.pdf", eps = Folder / "label.eps";
    for (const fs::path& file : {pdf, eps})
        ASSERT_TRUE(RunProgram({std::string(STAVORA_CLI), "-s", "Code39", "-d", "VECTOR", "--print-params",
                                "20,20,0.25,0,0,0", "-o", file.string()}));

    const std::string document = ReadFile(pdf);
    EXPECT_EQ(document.find("/Subtype /Image"), std::string::npos);
    std::string content;
    for (const std::string& stream : PdfStreams(document))
        content += stream;
    // VECTOR with its start and stop characters: 8 characters of 5 bars each.
    size_t rectangles = 0;
    for (size_t at = content.find(" re\nf\n"); at != std::string::npos; at = content.find(" re\nf\n", at + 1))
        ++rectangles;
    EXPECT_GE(rectangles, 8u * 5u);
    // The text is set in the embedded font, and reads back as text.
    EXPECT_NE(document.find("/FontFile2"), std::string::npos);
    EXPECT_NE(content.find("> Tj\n"), std::string::npos);
    const fs::path extracted = Folder / "label.txt";
    ASSERT_TRUE(RunProgram({"pdftotext", pdf.string(), extracted.string()}));
    // Spread over the bars the characters may come back with gaps between them.
    std::string letters = ReadFile(extracted);
    std::erase_if(letters, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
    EXPECT_NE(letters.find("*VECTOR*"), std::string::npos) << letters;
    EXPECT_EQ(content.find(" Do\n"), std::string::npos) << "no picture drawn";
    EXPECT_EQ(content.find("BI\n"), std::string::npos) << "no inline picture";

    const std::string encapsulated = ReadFile(eps);
    EXPECT_EQ(encapsulated.rfind("%!PS-Adobe-3.0 EPSF-3.0\n", 0), 0u);
    EXPECT_EQ(encapsulated.find("image"), std::string::npos);
    EXPECT_NE(encapsulated.find(" rectfill\n"), std::string::npos);
    EXPECT_NE(encapsulated.find(" curveto\n"), std::string::npos) << "the text as glyph outlines";
}
