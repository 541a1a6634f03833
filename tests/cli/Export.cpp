// stavora-cli -o: every symbology, sizes as Size reports them, decodable bitmaps, and
// SVG and PDF documents that parse and carry the same geometry.
#include "CliProcess.h"

#include "catalogue/pCatalogue.h"
#include "tests/support/ZXingReader.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gmock/gmock.h>

#include <cmath>

using namespace stavora;
using namespace stavora::test;

namespace {

using Sets = std::vector<std::pair<std::string, std::string>>;

// Builds "-s NAME -o FILE" and then one "--set Name=Value" per pair, in the order given; callers
// append further options such as --dpi after it.
QStringList Arguments(const std::string& Symbology, const Sets& Settings, const QString& Output) {
    QStringList args{"-s", QString::fromStdString(Symbology), "-o", Output};
    for (const auto& [Name, Value] : Settings)
        args << "--set" << QString::fromStdString(Name + "=" + Value);
    return args;
}

// A pixel counts as dark when its Qt gray value is below 128, so anti-aliased edges fall on one
// side or the other; pure red (255, 0, 0) gives qGray 87 and is dark.
bool IsDark(QRgb Pixel) {
    return qGray(Pixel) < 128;
}

// The light/dark sequence along one row (or column) of a picture.
std::string Profile(const QImage& Picture, bool AlongRow, int Index) {
    // The result has one character per pixel, '#' dark and '.' light: with AlongRow it walks x
    // across row Index, otherwise y down column Index, so its length is the picture's width or
    // height.
    std::string result;
    const int count = AlongRow ? Picture.width() : Picture.height();
    for (int i = 0; i < count; ++i)
        result += IsDark(AlongRow ? Picture.pixel(i, Index) : Picture.pixel(Index, i)) ? '#' : '.';
    return result;
}

// Valid is set only when the root element is svg with a viewBox of the form "0 0 W H" and the
// whole document parsed without an XML error.
struct SvgFacts {
    bool Valid = false;
    int Width = 0, Height = 0; // the viewBox
    int Rects = 0;
    QString Text; // all text content
};

// Reads the document once: the first start element must be svg, and after it every rect is counted
// and the text of every text element appended; any early return leaves Valid false.
SvgFacts ParseSvg(const QString& FileName) {
    QFile file(FileName);
    SvgFacts facts;
    if (!file.open(QIODevice::ReadOnly)) return facts;
    QXmlStreamReader xml(&file);
    bool root = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (root) {
            if (xml.name() != QLatin1String("svg")) return facts;
            // Split on single spaces, so "0 0 214 90" gives Width 214 and Height 90, while commas
            // or doubled spaces give a part count other than four; a fractional size such as
            // "214.5" makes toInt return 0.
            const QStringList box = xml.attributes().value("viewBox").toString().split(' ');
            if (box.size() != 4 || box[0] != "0" || box[1] != "0") return facts;
            facts.Width = box[2].toInt();
            facts.Height = box[3].toInt();
            root = false;
        } else if (xml.name() == QLatin1String("rect")) {
            ++facts.Rects;
        } else if (xml.name() == QLatin1String("text")) {
            // readElementText in its default mode raises an XML error on a child element, so a
            // text element with nested elements makes the facts invalid at the end.
            facts.Text += xml.readElementText();
        }
    }
    // An empty file or one without any start element leaves root true and so is not valid.
    facts.Valid = !xml.hasError() && !root;
    return facts;
}

// The viewBox is scaled onto Width by Height; callers pass the viewBox size, so one unit is one
// pixel and Profile can compare it with the PNG pixel for pixel.
QImage RenderSvg(const QString& FileName, int Width, int Height) {
    QSvgRenderer renderer(FileName);
    QImage picture(Width, Height, QImage::Format_RGB32);
    // White first, so anything the document does not paint reads as a light space in Profile.
    picture.fill(Qt::white);
    // An unreadable document gives a null image, which the caller checks with isNull.
    if (!renderer.isValid()) return {};
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, Width, Height));
    return picture;
}

} // namespace

// Each row of AvailableComponents is exported with its default text to a file of its own, numbered
// by index, and the picture must have the width and height ComponentSize reports for that name.
TEST(CliExport, EveryAvailableSymbologyWritesItsDefaultTextAtTheSizeSizeReports) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    int index = 0;
    for (const TCatalogueEntry* row : AvailableComponents()) {
        const std::string name = StringToUtf8(row->Name);
        SCOPED_TRACE(name);
        const QString output = folder.filePath(QString("symbol-%1.png").arg(index++));
        const CliResult run = RunCli({"-s", QString::fromStdString(name), "-o", output});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        const QImage picture(output);
        ASSERT_FALSE(picture.isNull());
        const auto [Width, Height] = ComponentSize(name);
        EXPECT_EQ(picture.width(), Width);
        EXPECT_EQ(picture.height(), Height);
        // Something was drawn: bars and spaces both show.
        bool dark = false, light = false;
        // The ternary picks which flag to set; both must be true by the end, so a blank or a solid
        // picture fails.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                (IsDark(picture.pixel(x, y)) ? dark : light) = true;
        EXPECT_TRUE(dark && light);
    }
}

// For each case the expected size is ComponentSize with the same settings and resolution; Expected
// additionally pins that size to a known value.
TEST(CliExport, SettingsResolutionAndStretchGiveTheSizeSizeReports) {
    struct Case {
        std::string Symbology;
        Sets Settings;
        int32_t DPI;
        const char* Extension;
        std::pair<int32_t, int32_t> Expected = {0, 0}; // when known beforehand
    };
    // The size with no settings at all, which a stretch without any BarcodeWidth or BarcodeHeight
    // must keep.
    const auto natural = ComponentSize("Codabar");
    const Case cases[] = {
        {"Code39", {{"Module", "3"}, {"Ratio", "2.5"}}, 96, "png"},
        {"Code-128", {{"Orientation", "boTopBottom"}, {"Barcode", "ABC-123"}}, 96, "png"},
        {"code-128", {{"Orientation", "boBottomTop"}, {"TextPosition", "tpTopOut"}}, 96, "svg"},
        {"EAN-13", {{"TextFont", "\"DejaVu Sans\", 14, clBlack, 1, fsBold"}}, 300, "png"},
        {"Codabar", {{"DisplayText", "dtNone"}, {"Height", "40"}}, 200, "bmp"},
        {"Codabar",
         {{"Stretch", "True"}, {"BarcodeWidth", "300"}, {"BarcodeHeight", "120"}},
         96,
         "png",
         {300, 120}},
        // Targets relative to the window's picture mean nothing here: the natural size.
        {"Codabar", {{"Stretch", "True"}}, 96, "png", natural},
        {"Code39",
         {{"Stretch", "True"},
          {"BarcodeWidth", "250"},
          {"StretchTextHeight", "False"},
          {"BarcodeHeight", "60"}},
         96,
         "svg"},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Symbology + " at " + std::to_string(c.DPI) + " dpi as " + c.Extension);
        const QString output = folder.filePath(QString("out.") + c.Extension);
        QStringList args = Arguments(c.Symbology, c.Settings, output);
        args << "--dpi" << QString::number(c.DPI);
        const CliResult run = RunCli(args);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const auto [Width, Height] = ComponentSize(c.Symbology, c.Settings, c.DPI);
        // A first value of 0 means no size was known beforehand, and only the file is compared
        // with ComponentSize.
        if (c.Expected.first) {
            EXPECT_EQ(std::make_pair(Width, Height), c.Expected);
        }
        // An SVG has pixels and resolution in neither form, so its viewBox stands in for the size
        // and the dpi check is skipped.
        if (std::string(c.Extension) == "svg") {
            const SvgFacts svg = ParseSvg(output);
            ASSERT_TRUE(svg.Valid);
            EXPECT_EQ(svg.Width, Width);
            EXPECT_EQ(svg.Height, Height);
            continue;
        }
        const QImage picture(output);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), Width);
        EXPECT_EQ(picture.height(), Height);
        // The resolution is written into the file.
        EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, c.DPI, 0.5);
    }
}

TEST(CliExport, ColoursReachTheBitmap) {
    QTemporaryDir folder;
    const QString output = folder.filePath("red.png");
    const CliResult run = RunCli(Arguments(
        "Code39", {{"BarColor", "clRed"}, {"SpaceColor", "$00FFFF"}, {"DisplayText", "dtNone"}}, output));
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const QImage picture(output);
    ASSERT_FALSE(picture.isNull());
    // Code 39 starts with a bar; the colours are $00BBGGRR: $00FFFF is yellow.
    EXPECT_EQ(QColor(picture.pixel(0, picture.height() / 2)), QColor(255, 0, 0));
    bool yellow = false;
    // Row 1 is scanned for at least one space pixel in yellow, wherever the spaces fall.
    for (int x = 0; x < picture.width(); ++x)
        yellow |= QColor(picture.pixel(x, 1)) == QColor(255, 255, 0);
    EXPECT_TRUE(yellow);
}

TEST(CliExport, Code128AndEan13BitmapsDecode) {
    struct Case {
        std::string Symbology, Text, Format, Expected;
    };
    const Case cases[] = {
        {"Code-128", "Stavora-42", "Code128", "Stavora-42"},
        {"EAN-13", "590123412345", "EAN-13", "5901234123457"},
        // The number as printed on the product, its check digit included.
        {"EAN-13", "5901234123457", "EAN-13", "5901234123457"},
        {"UPC-A", "036000291452", "UPC-A", "036000291452"},
        {"EAN-8", "96385074", "EAN-8", "96385074"},
        {"ITF-14", "15400141288763", "ITF", "15400141288763"},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Symbology);
        const QString output = folder.filePath("decode.png");
        // Module 2 makes every element two pixels wide, enough for the reader; Expected shows the
        // check digit appended where the text has none.
        const CliResult run = RunCli({"-s", QString::fromStdString(c.Symbology), "-d",
                                      QString::fromStdString(c.Text), "--set", "Module=2", "-o", output});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        TBitmap bitmap;
        // The file holds the symbol only: a scanner needs a quiet zone around it.
        ASSERT_TRUE(LoadBitmap(output, bitmap, 30));
        const DecodedSymbol symbol = ReadBarcode(bitmap);
        ASSERT_TRUE(symbol.Valid);
        EXPECT_EQ(symbol.Format, c.Format);
        EXPECT_EQ(symbol.Text, c.Expected);
    }
}

TEST(CliExport, SvgIsAVectorDocumentWithTheBitmapsBarsAndText) {
    struct Case {
        const char* Orientation;
        bool Horizontal;
    };
    const Case cases[] = {{"boLeftRight", true}, {"boTopBottom", false}};
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Orientation);
        // The text holds the XML special characters, so ParseSvg reading it back unchanged shows
        // they were escaped.
        const Sets settings = {{"Barcode", "Hello <&> 123"}, {"Module", "2"}, {"Orientation", c.Orientation}};
        const QString png = folder.filePath("symbol.png"), svg = folder.filePath("symbol.svg");
        // The PNG with the same settings is the reference for both the size and the bars.
        ASSERT_EQ(RunCli(Arguments("Code-128", settings, png)).ExitCode, 0);
        const CliResult run = RunCli(Arguments("Code-128", settings, svg));
        ASSERT_EQ(run.ExitCode, 0) << run.Err;

        const SvgFacts facts = ParseSvg(svg);
        ASSERT_TRUE(facts.Valid);
        const QImage picture(png);
        EXPECT_EQ(facts.Width, picture.width());
        EXPECT_EQ(facts.Height, picture.height());
        EXPECT_EQ(facts.Text, "Hello <&> 123"); // text as text, escaped and read back
        EXPECT_GT(facts.Rects, 30);             // bars as rectangles

        // Drawn, the document shows the bitmap's bars exactly, across the middle of the bars.
        const QImage rendered = RenderSvg(svg, facts.Width, facts.Height);
        ASSERT_FALSE(rendered.isNull());
        // The line across the bars: for boLeftRight the row at half height, for boTopBottom the
        // column at half width, since the bars then run across the picture.
        const int middle = c.Horizontal ? picture.height() / 2 : picture.width() / 2;
        EXPECT_EQ(Profile(rendered, c.Horizontal, middle), Profile(picture, c.Horizontal, middle));
    }
}

namespace {

// Collected only once the structure checks pass; Valid false means the other fields are not to be
// trusted.
struct PdfFacts {
    bool Valid = false;
    int Pages = 0;
    int Paths = 0;       // filled paths in the page content
    bool Images = false; // an image anywhere would mean a rasterised symbol
    bool Fonts = false;
};

// Checks the file's structure (header, cross-reference table and trailer, every listed object
// where the table says) and looks into the page content.
PdfFacts ParsePdf(const QString& FileName) {
    QFile file(FileName);
    PdfFacts facts;
    if (!file.open(QIODevice::ReadOnly)) return facts;
    const QByteArray data = file.readAll();
    // A PDF begins with its version header and ends with %%EOF, trailing white space aside.
    if (!data.startsWith("%PDF-1.") || !data.trimmed().endsWith("%%EOF")) return facts;
    const qsizetype startXref = data.lastIndexOf("startxref");
    if (startXref < 0) return facts;
    // The number after the last "startxref" (9 characters long) is the byte offset of the
    // cross-reference table.
    const qsizetype xrefOffset = data.mid(startXref + 9).trimmed().split('\n').first().trimmed().toLongLong();
    if (!data.mid(xrefOffset).startsWith("xref")) return facts;
    const QList<QByteArray> lines = data.mid(xrefOffset).split('\n');
    if (lines.size() < 3) return facts;
    // The first subsection header "first count"; only this subsection is read. With "0 8", first
    // is 0 and count is 8.
    const QList<QByteArray> range = lines[1].trimmed().split(' ');
    const int first = range.value(0).toInt(), count = range.value(1).toInt();
    int objects = 0;
    for (int i = 1; i < count; ++i) {
        const QList<QByteArray> entry = lines[2 + i].trimmed().split(' ');
        if (entry.size() != 3) return facts;
        if (entry[2] != "n") continue;
        const QByteArray expected = QByteArray::number(first + i) + " 0 obj";
        if (!data.mid(entry[0].toLongLong()).startsWith(expected)) return facts;
        ++objects;
    }
    // At least one object in use, and a /Root in the trailer that follows the table.
    if (objects == 0 || !data.mid(xrefOffset).contains("/Root")) return facts;

    // Requiring a newline, carriage return or space after "/Type /Page" keeps "/Type /Pages" out
    // of the count.
    facts.Pages = int(data.count("/Type /Page\n") + data.count("/Type /Page\r") + data.count("/Type /Page "));
    facts.Images = data.contains("/Subtype /Image");
    facts.Fonts = data.contains("/FontFile2") || data.contains("/FontFile3");
    // Content streams are deflated; qUncompress wants a four-byte size hint first.
    static const QRegularExpression Stream("stream\r?\n");
    qsizetype at = 0;
    while (true) {
        // Converting from Latin-1 maps each byte to one character, so capturedEnd is also an
        // offset into data.
        const QRegularExpressionMatch match = Stream.match(QString::fromLatin1(data), at);
        if (!match.hasMatch()) break;
        const qsizetype begin = match.capturedEnd(), end = data.indexOf("endstream", begin);
        if (end < 0) return facts;
        // The nearest " obj" before the stream starts its object, whose dictionary must name
        // /FlateDecode for the data to be inflated.
        const qsizetype object = data.lastIndexOf(" obj", begin);
        if (data.mid(object, begin - object).contains("/FlateDecode")) {
            // qUncompress returns an empty array when inflating fails, which adds no paths.
            const QByteArray inflated =
                qUncompress(QByteArray("\x00\x10\x00\x00", 4) + data.mid(begin, end - begin));
            // Fill operators on lines of their own, plus a rectangle followed by a fill.
            facts.Paths += int(inflated.count("\nB*\n") + inflated.count("\nf\n") + inflated.count("\nf*\n") +
                               inflated.count(" re\nf"));
        }
        // Skipping past "endstream" keeps the regular expression from matching the "stream" inside
        // it.
        at = end + 9; // past "endstream"
    }
    facts.Valid = true;
    return facts;
}

} // namespace

TEST(CliExport, PdfGoesThroughThePrintPathAsAVectorDocument) {
    // The empty list runs without --print-params; the second sets all six print parameters.
    const QStringList parameters[] = {{}, {"--print-params", "10.5,15,0.33,0,0,90"}};
    QTemporaryDir folder;
    for (const QStringList& extra : parameters) {
        SCOPED_TRACE(extra.join(' ').toStdString());
        const QString output = folder.filePath("label.pdf");
        const CliResult run = RunCli(QStringList{"-s", "Code39", "-d", "PDF-1", "-o", output} + extra);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const PdfFacts facts = ParsePdf(output);
        ASSERT_TRUE(facts.Valid);
        EXPECT_EQ(facts.Pages, 1);
        EXPECT_GT(facts.Paths, 20); // every bar a filled path
        EXPECT_FALSE(facts.Images);
        EXPECT_TRUE(facts.Fonts); // the human-readable text as text
        // The same target is written by both runs, and the folder must hold only that file.
        EXPECT_EQ(FolderEntries(folder.path()), QStringList{"label.pdf"});
    }
}

// Quiet zones on request: the file grows by the standard's modules (or the number given)
// before and after the symbol in its reading direction, in the space colour, and a reader
// takes the file as it is.
TEST(CliExport, QuietZonesWidenTheFileSoThatItDecodesAsItIs) {
    struct Case {
        QString Symbology, Text, Zones, Orientation;
        // Before and After are in modules, and Module turns them into pixels.
        int32_t Module, Before, After; // modules added
        std::string Format, Expected;  // "" when not decoded
    };
    const Case cases[] = {
        {"Code-128", "Stavora-42", "standard", "boLeftRight", 2, 10, 10, "Code128", "Stavora-42"},
        {"EAN-13", "590123412345", "standard", "boLeftRight", 2, 11, 7, "EAN-13", "5901234123457"},
        {"UPC-A", "03600029145", "standard", "boLeftRight", 2, 9, 9, "UPC-A", "036000291452"},
        {"Code39", "STAVORA", "standard", "boLeftRight", 2, 10, 10, "Code39",
         "STAVORAU"}, // the check character read as data
        {"Code-128", "AB", "4", "boTopBottom", 3, 4, 4, "", ""},
        {"Code-128", "AB", "0", "boLeftRight", 1, 0, 0, "", ""},
        {"Code-128", "AB", "none", "boLeftRight", 1, 0, 0, "", ""},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.Symbology + " " + c.Zones + " " + c.Orientation).toStdString());
        const QString module = "Module=" + QString::number(c.Module);
        const QString plain = folder.filePath("plain.png"), zoned = folder.filePath("zoned.png");
        const QStringList common = {"-s",    c.Symbology, "-d",    c.Text,
                                    "--set", module,      "--set", "Orientation=" + c.Orientation};
        ASSERT_EQ(RunCli(common + QStringList{"-o", plain}).ExitCode, 0);
        const CliResult run = RunCli(common + QStringList{"--quiet-zones", c.Zones, "-o", zoned});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const QImage before(plain), after(zoned);
        // EAN-13 with standard zones and Module 2: (11 + 7) × 2 = 36 more pixels, with the symbol
        // starting at x = 22.
        const int32_t added = (c.Before + c.After) * c.Module;
        // boTopBottom reads downwards, so the zones go above and below and only the height grows.
        const bool vertical = c.Orientation == "boTopBottom";
        EXPECT_EQ(after.width(), before.width() + (vertical ? 0 : added));
        EXPECT_EQ(after.height(), before.height() + (vertical ? added : 0));
        // The symbol is where the zone before it ends, unchanged.
        const QRect symbol(vertical ? 0 : c.Before * c.Module, vertical ? c.Before * c.Module : 0,
                           before.width(), before.height());
        // Both sides are converted to RGB32 so that a difference in pixel format alone cannot fail
        // the comparison.
        EXPECT_EQ(after.copy(symbol).convertToFormat(QImage::Format_RGB32),
                  before.convertToFormat(QImage::Format_RGB32));
        // Cases without a Format only check the geometry.
        if (c.Format.empty()) continue;
        TBitmap bitmap;
        ASSERT_TRUE(LoadBitmap(zoned, bitmap)); // no frame added: the file has its own quiet zones
        const DecodedSymbol read = ReadBarcode(bitmap);
        ASSERT_TRUE(read.Valid);
        EXPECT_EQ(read.Format, c.Format);
        EXPECT_EQ(read.Text, c.Expected);
    }
    // A negative number of modules is a wrong invocation: exit status 2 with the message.
    const CliResult wrong =
        RunCli({"-s", "Code-128", "-d", "AB", "--quiet-zones", "-1", "-o", folder.filePath("x.png")});
    EXPECT_EQ(wrong.ExitCode, 2);
    EXPECT_NE(wrong.Err.find("--quiet-zones takes none, standard or a number of modules"), std::string::npos);
}

// A symbol its standard does not allow is written with a warning on standard error; with
// --strict nothing is written and the status is 1. Printed files are judged at the
// printer's dots.
TEST(CliExport, ScannabilityWarningsAreSaidAndStrictWritesNothing) {
    QTemporaryDir folder;
    const QString png = folder.filePath("code93.png");
    const QStringList ratio25 = {"-s", "Code93", "-d", "CODE93", "--set", "Ratio=2.5"};

    // The warning alone leaves exit status 0 and the file written.
    const CliResult warned = RunCli(ratio25 + QStringList{"-o", png});
    EXPECT_EQ(warned.ExitCode, 0);
    EXPECT_EQ(warned.Err, "stavora-cli: warning: Ratio 2.5 makes elements that are not whole modules: "
                          "ANSI/AIM BC5 builds them of whole modules (Ratio 2.0)\n");
    EXPECT_TRUE(QFile::exists(png));
    // Removed so that the strict run below must leave the folder empty on its own.
    QFile::remove(png);

    const CliResult strict = RunCli(ratio25 + QStringList{"--strict", "-o", png});
    EXPECT_EQ(strict.ExitCode, 1);
    EXPECT_THAT(strict.Err, testing::HasSubstr("warning: Ratio 2.5"));
    EXPECT_THAT(strict.Err, testing::HasSubstr("not written (--strict)"));
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{});

    // Allowed values say nothing, strict or not.
    const CliResult clean =
        RunCli({"-s", "Code39", "-d", "CODE39", "--set", "Ratio=3.0", "--strict", "-o", png});
    EXPECT_EQ(clean.ExitCode, 0);
    EXPECT_EQ(clean.Err, "");
    EXPECT_TRUE(QFile::exists(png));

    // A module of 0.05 mm is less than one dot at 300 dpi, whatever the symbology.
    const QString pdf = folder.filePath("small.pdf");
    // The third print parameter is the module in millimetres, as the warning shows; the check is
    // made at the printer's dots.
    const CliResult tiny =
        RunCli({"-s", "KIX4S", "--print-params", "20,20,0.05,0,10,0", "--strict", "-o", pdf});
    EXPECT_EQ(tiny.ExitCode, 1);
    EXPECT_THAT(tiny.Err, testing::HasSubstr("warning: Module 0.05 mm is smaller than one printer dot"));
    EXPECT_FALSE(QFile::exists(pdf));

    // --strict belongs to files.
    EXPECT_EQ(RunCli({"-s", "Code93", "--strict", "--encoded"}).ExitCode, 2);
}
