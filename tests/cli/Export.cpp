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

QStringList Arguments(const std::string& Symbology, const Sets& Settings, const QString& Output) {
    QStringList Args{"-s", QString::fromStdString(Symbology), "-o", Output};
    for (const auto& [Name, Value] : Settings)
        Args << "--set" << QString::fromStdString(Name + "=" + Value);
    return Args;
}

bool IsDark(QRgb Pixel) {
    return qGray(Pixel) < 128;
}

// The light/dark sequence along one row (or column) of a picture.
std::string Profile(const QImage& Picture, bool AlongRow, int Index) {
    std::string Result;
    const int Count = AlongRow ? Picture.width() : Picture.height();
    for (int i = 0; i < Count; ++i)
        Result += IsDark(AlongRow ? Picture.pixel(i, Index) : Picture.pixel(Index, i)) ? '#' : '.';
    return Result;
}

struct SvgFacts {
    bool Valid = false;
    int Width = 0, Height = 0; // the viewBox
    int Rects = 0;
    QString Text; // all text content
};

SvgFacts ParseSvg(const QString& FileName) {
    QFile File(FileName);
    SvgFacts Facts;
    if (!File.open(QIODevice::ReadOnly)) return Facts;
    QXmlStreamReader Xml(&File);
    bool Root = true;
    while (!Xml.atEnd()) {
        Xml.readNext();
        if (!Xml.isStartElement()) continue;
        if (Root) {
            if (Xml.name() != QLatin1String("svg")) return Facts;
            const QStringList Box = Xml.attributes().value("viewBox").toString().split(' ');
            if (Box.size() != 4 || Box[0] != "0" || Box[1] != "0") return Facts;
            Facts.Width = Box[2].toInt();
            Facts.Height = Box[3].toInt();
            Root = false;
        } else if (Xml.name() == QLatin1String("rect")) {
            ++Facts.Rects;
        } else if (Xml.name() == QLatin1String("text")) {
            Facts.Text += Xml.readElementText();
        }
    }
    Facts.Valid = !Xml.hasError() && !Root;
    return Facts;
}

QImage RenderSvg(const QString& FileName, int Width, int Height) {
    QSvgRenderer Renderer(FileName);
    QImage Picture(Width, Height, QImage::Format_RGB32);
    Picture.fill(Qt::white);
    if (!Renderer.isValid()) return {};
    QPainter Painter(&Picture);
    Renderer.render(&Painter, QRectF(0, 0, Width, Height));
    return Picture;
}

} // namespace

TEST(CliExport, EveryAvailableSymbologyWritesItsDefaultTextAtTheSizeSizeReports) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    int Index = 0;
    for (const TCatalogueEntry* Row : AvailableComponents()) {
        const std::string Name = StringToUtf8(Row->Name);
        SCOPED_TRACE(Name);
        const QString Output = Folder.filePath(QString("symbol-%1.png").arg(Index++));
        const CliResult Run = RunCli({"-s", QString::fromStdString(Name), "-o", Output});
        ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
        EXPECT_EQ(Run.Err, "");
        const QImage Picture(Output);
        ASSERT_FALSE(Picture.isNull());
        const auto [Width, Height] = ComponentSize(Name);
        EXPECT_EQ(Picture.width(), Width);
        EXPECT_EQ(Picture.height(), Height);
        // Something was drawn: bars and spaces both show.
        bool Dark = false, Light = false;
        for (int y = 0; y < Picture.height(); ++y)
            for (int x = 0; x < Picture.width(); ++x)
                (IsDark(Picture.pixel(x, y)) ? Dark : Light) = true;
        EXPECT_TRUE(Dark && Light);
    }
}

TEST(CliExport, SettingsResolutionAndStretchGiveTheSizeSizeReports) {
    struct Case {
        std::string Symbology;
        Sets Settings;
        int32_t DPI;
        const char* Extension;
        std::pair<int32_t, int32_t> Expected = {0, 0}; // when known beforehand
    };
    const auto Natural = ComponentSize("Codabar");
    const Case Cases[] = {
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
        {"Codabar", {{"Stretch", "True"}}, 96, "png", Natural},
        {"Code39",
         {{"Stretch", "True"},
          {"BarcodeWidth", "250"},
          {"StretchTextHeight", "False"},
          {"BarcodeHeight", "60"}},
         96,
         "svg"},
    };
    QTemporaryDir Folder;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Symbology + " at " + std::to_string(c.DPI) + " dpi as " + c.Extension);
        const QString Output = Folder.filePath(QString("out.") + c.Extension);
        QStringList Args = Arguments(c.Symbology, c.Settings, Output);
        Args << "--dpi" << QString::number(c.DPI);
        const CliResult Run = RunCli(Args);
        ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
        const auto [Width, Height] = ComponentSize(c.Symbology, c.Settings, c.DPI);
        if (c.Expected.first) {
            EXPECT_EQ(std::make_pair(Width, Height), c.Expected);
        }
        if (std::string(c.Extension) == "svg") {
            const SvgFacts Svg = ParseSvg(Output);
            ASSERT_TRUE(Svg.Valid);
            EXPECT_EQ(Svg.Width, Width);
            EXPECT_EQ(Svg.Height, Height);
            continue;
        }
        const QImage Picture(Output);
        ASSERT_FALSE(Picture.isNull());
        EXPECT_EQ(Picture.width(), Width);
        EXPECT_EQ(Picture.height(), Height);
        // The resolution is written into the file.
        EXPECT_NEAR(Picture.dotsPerMeterX() * 0.0254, c.DPI, 0.5);
    }
}

TEST(CliExport, ColoursReachTheBitmap) {
    QTemporaryDir Folder;
    const QString Output = Folder.filePath("red.png");
    const CliResult Run = RunCli(Arguments(
        "Code39", {{"BarColor", "clRed"}, {"SpaceColor", "$00FFFF"}, {"DisplayText", "dtNone"}}, Output));
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    const QImage Picture(Output);
    ASSERT_FALSE(Picture.isNull());
    // Code 39 starts with a bar; the colours are $00BBGGRR: $00FFFF is yellow.
    EXPECT_EQ(QColor(Picture.pixel(0, Picture.height() / 2)), QColor(255, 0, 0));
    bool Yellow = false;
    for (int x = 0; x < Picture.width(); ++x)
        Yellow |= QColor(Picture.pixel(x, 1)) == QColor(255, 255, 0);
    EXPECT_TRUE(Yellow);
}

TEST(CliExport, Code128AndEan13BitmapsDecode) {
    struct Case {
        std::string Symbology, Text, Format, Expected;
    };
    const Case Cases[] = {
        {"Code-128", "Stavora-42", "Code128", "Stavora-42"},
        {"EAN-13", "590123412345", "EAN-13", "5901234123457"},
        // The number as printed on the product, its check digit included.
        {"EAN-13", "5901234123457", "EAN-13", "5901234123457"},
        {"UPC-A", "036000291452", "UPC-A", "036000291452"},
        {"EAN-8", "96385074", "EAN-8", "96385074"},
        {"ITF-14", "15400141288763", "ITF", "15400141288763"},
    };
    QTemporaryDir Folder;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Symbology);
        const QString Output = Folder.filePath("decode.png");
        const CliResult Run = RunCli({"-s", QString::fromStdString(c.Symbology), "-d",
                                      QString::fromStdString(c.Text), "--set", "Module=2", "-o", Output});
        ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
        TBitmap Bitmap;
        // The file holds the symbol only: a scanner needs a quiet zone around it.
        ASSERT_TRUE(LoadBitmap(Output, Bitmap, 30));
        const DecodedSymbol Symbol = ReadBarcode(Bitmap);
        ASSERT_TRUE(Symbol.Valid);
        EXPECT_EQ(Symbol.Format, c.Format);
        EXPECT_EQ(Symbol.Text, c.Expected);
    }
}

TEST(CliExport, SvgIsAVectorDocumentWithTheBitmapsBarsAndText) {
    struct Case {
        const char* Orientation;
        bool Horizontal;
    };
    const Case Cases[] = {{"boLeftRight", true}, {"boTopBottom", false}};
    QTemporaryDir Folder;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Orientation);
        const Sets Settings = {{"Barcode", "Hello <&> 123"}, {"Module", "2"}, {"Orientation", c.Orientation}};
        const QString Png = Folder.filePath("symbol.png"), Svg = Folder.filePath("symbol.svg");
        ASSERT_EQ(RunCli(Arguments("Code-128", Settings, Png)).ExitCode, 0);
        const CliResult Run = RunCli(Arguments("Code-128", Settings, Svg));
        ASSERT_EQ(Run.ExitCode, 0) << Run.Err;

        const SvgFacts Facts = ParseSvg(Svg);
        ASSERT_TRUE(Facts.Valid);
        const QImage Picture(Png);
        EXPECT_EQ(Facts.Width, Picture.width());
        EXPECT_EQ(Facts.Height, Picture.height());
        EXPECT_EQ(Facts.Text, "Hello <&> 123"); // text as text, escaped and read back
        EXPECT_GT(Facts.Rects, 30);             // bars as rectangles

        // Drawn, the document shows the bitmap's bars exactly, across the middle of the bars.
        const QImage Rendered = RenderSvg(Svg, Facts.Width, Facts.Height);
        ASSERT_FALSE(Rendered.isNull());
        const int Middle = c.Horizontal ? Picture.height() / 2 : Picture.width() / 2;
        EXPECT_EQ(Profile(Rendered, c.Horizontal, Middle), Profile(Picture, c.Horizontal, Middle));
    }
}

namespace {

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
    QFile File(FileName);
    PdfFacts Facts;
    if (!File.open(QIODevice::ReadOnly)) return Facts;
    const QByteArray Data = File.readAll();
    if (!Data.startsWith("%PDF-1.") || !Data.trimmed().endsWith("%%EOF")) return Facts;
    const qsizetype StartXref = Data.lastIndexOf("startxref");
    if (StartXref < 0) return Facts;
    const qsizetype XrefOffset = Data.mid(StartXref + 9).trimmed().split('\n').first().trimmed().toLongLong();
    if (!Data.mid(XrefOffset).startsWith("xref")) return Facts;
    const QList<QByteArray> Lines = Data.mid(XrefOffset).split('\n');
    if (Lines.size() < 3) return Facts;
    const QList<QByteArray> Range = Lines[1].trimmed().split(' ');
    const int First = Range.value(0).toInt(), Count = Range.value(1).toInt();
    int Objects = 0;
    for (int i = 1; i < Count; ++i) {
        const QList<QByteArray> Entry = Lines[2 + i].trimmed().split(' ');
        if (Entry.size() != 3) return Facts;
        if (Entry[2] != "n") continue;
        const QByteArray Expected = QByteArray::number(First + i) + " 0 obj";
        if (!Data.mid(Entry[0].toLongLong()).startsWith(Expected)) return Facts;
        ++Objects;
    }
    if (Objects == 0 || !Data.mid(XrefOffset).contains("/Root")) return Facts;

    Facts.Pages = int(Data.count("/Type /Page\n") + Data.count("/Type /Page\r") + Data.count("/Type /Page "));
    Facts.Images = Data.contains("/Subtype /Image");
    Facts.Fonts = Data.contains("/FontFile2") || Data.contains("/FontFile3");
    // Content streams are deflated; qUncompress wants a four-byte size hint first.
    static const QRegularExpression Stream("stream\r?\n");
    qsizetype At = 0;
    while (true) {
        const QRegularExpressionMatch Match = Stream.match(QString::fromLatin1(Data), At);
        if (!Match.hasMatch()) break;
        const qsizetype Begin = Match.capturedEnd(), End = Data.indexOf("endstream", Begin);
        if (End < 0) return Facts;
        const qsizetype Object = Data.lastIndexOf(" obj", Begin);
        if (Data.mid(Object, Begin - Object).contains("/FlateDecode")) {
            const QByteArray Inflated =
                qUncompress(QByteArray("\x00\x10\x00\x00", 4) + Data.mid(Begin, End - Begin));
            Facts.Paths += int(Inflated.count("\nB*\n") + Inflated.count("\nf\n") + Inflated.count("\nf*\n") +
                               Inflated.count(" re\nf"));
        }
        At = End + 9; // past "endstream"
    }
    Facts.Valid = true;
    return Facts;
}

} // namespace

TEST(CliExport, PdfGoesThroughThePrintPathAsAVectorDocument) {
    const QStringList Parameters[] = {{}, {"--print-params", "10.5,15,0.33,0,0,90"}};
    QTemporaryDir Folder;
    for (const QStringList& Extra : Parameters) {
        SCOPED_TRACE(Extra.join(' ').toStdString());
        const QString Output = Folder.filePath("label.pdf");
        const CliResult Run = RunCli(QStringList{"-s", "Code39", "-d", "PDF-1", "-o", Output} + Extra);
        ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
        const PdfFacts Facts = ParsePdf(Output);
        ASSERT_TRUE(Facts.Valid);
        EXPECT_EQ(Facts.Pages, 1);
        EXPECT_GT(Facts.Paths, 20); // every bar a filled path
        EXPECT_FALSE(Facts.Images);
        EXPECT_TRUE(Facts.Fonts); // the human-readable text as text
        EXPECT_EQ(FolderEntries(Folder.path()), QStringList{"label.pdf"});
    }
}

// Quiet zones on request: the file grows by the standard's modules (or the number given)
// before and after the symbol in its reading direction, in the space colour, and a reader
// takes the file as it is.
TEST(CliExport, QuietZonesWidenTheFileSoThatItDecodesAsItIs) {
    struct Case {
        QString Symbology, Text, Zones, Orientation;
        int32_t Module, Before, After; // modules added
        std::string Format, Expected;  // "" when not decoded
    };
    const Case Cases[] = {
        {"Code-128", "Stavora-42", "standard", "boLeftRight", 2, 10, 10, "Code128", "Stavora-42"},
        {"EAN-13", "590123412345", "standard", "boLeftRight", 2, 11, 7, "EAN-13", "5901234123457"},
        {"UPC-A", "03600029145", "standard", "boLeftRight", 2, 9, 9, "UPC-A", "036000291452"},
        {"Code39", "STAVORA", "standard", "boLeftRight", 2, 10, 10, "Code39",
         "STAVORAU"}, // the check character read as data
        {"Code-128", "AB", "4", "boTopBottom", 3, 4, 4, "", ""},
        {"Code-128", "AB", "0", "boLeftRight", 1, 0, 0, "", ""},
        {"Code-128", "AB", "none", "boLeftRight", 1, 0, 0, "", ""},
    };
    QTemporaryDir Folder;
    for (const Case& c : Cases) {
        SCOPED_TRACE((c.Symbology + " " + c.Zones + " " + c.Orientation).toStdString());
        const QString Module = "Module=" + QString::number(c.Module);
        const QString Plain = Folder.filePath("plain.png"), Zoned = Folder.filePath("zoned.png");
        const QStringList Common = {"-s",    c.Symbology, "-d",    c.Text,
                                    "--set", Module,      "--set", "Orientation=" + c.Orientation};
        ASSERT_EQ(RunCli(Common + QStringList{"-o", Plain}).ExitCode, 0);
        const CliResult Run = RunCli(Common + QStringList{"--quiet-zones", c.Zones, "-o", Zoned});
        ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
        const QImage Before(Plain), After(Zoned);
        const int32_t Added = (c.Before + c.After) * c.Module;
        const bool Vertical = c.Orientation == "boTopBottom";
        EXPECT_EQ(After.width(), Before.width() + (Vertical ? 0 : Added));
        EXPECT_EQ(After.height(), Before.height() + (Vertical ? Added : 0));
        // The symbol is where the zone before it ends, unchanged.
        const QRect Symbol(Vertical ? 0 : c.Before * c.Module, Vertical ? c.Before * c.Module : 0,
                           Before.width(), Before.height());
        EXPECT_EQ(After.copy(Symbol).convertToFormat(QImage::Format_RGB32),
                  Before.convertToFormat(QImage::Format_RGB32));
        if (c.Format.empty()) continue;
        TBitmap Bitmap;
        ASSERT_TRUE(LoadBitmap(Zoned, Bitmap)); // no frame added: the file has its own quiet zones
        const DecodedSymbol Read = ReadBarcode(Bitmap);
        ASSERT_TRUE(Read.Valid);
        EXPECT_EQ(Read.Format, c.Format);
        EXPECT_EQ(Read.Text, c.Expected);
    }
    const CliResult Wrong =
        RunCli({"-s", "Code-128", "-d", "AB", "--quiet-zones", "-1", "-o", Folder.filePath("x.png")});
    EXPECT_EQ(Wrong.ExitCode, 2);
    EXPECT_NE(Wrong.Err.find("--quiet-zones takes none, standard or a number of modules"), std::string::npos);
}

// A symbol its standard does not allow is written with a warning on standard error; with
// --strict nothing is written and the status is 1. Printed files are judged at the
// printer's dots.
TEST(CliExport, ScannabilityWarningsAreSaidAndStrictWritesNothing) {
    QTemporaryDir Folder;
    const QString Png = Folder.filePath("code93.png");
    const QStringList Ratio25 = {"-s", "Code93", "-d", "CODE93", "--set", "Ratio=2.5"};

    const CliResult Warned = RunCli(Ratio25 + QStringList{"-o", Png});
    EXPECT_EQ(Warned.ExitCode, 0);
    EXPECT_EQ(Warned.Err, "stavora-cli: warning: Ratio 2.5 makes elements that are not whole modules: "
                          "ANSI/AIM BC5 builds them of whole modules (Ratio 2.0)\n");
    EXPECT_TRUE(QFile::exists(Png));
    QFile::remove(Png);

    const CliResult Strict = RunCli(Ratio25 + QStringList{"--strict", "-o", Png});
    EXPECT_EQ(Strict.ExitCode, 1);
    EXPECT_THAT(Strict.Err, testing::HasSubstr("warning: Ratio 2.5"));
    EXPECT_THAT(Strict.Err, testing::HasSubstr("not written (--strict)"));
    EXPECT_EQ(FolderEntries(Folder.path()), QStringList{});

    // Allowed values say nothing, strict or not.
    const CliResult Clean =
        RunCli({"-s", "Code39", "-d", "CODE39", "--set", "Ratio=3.0", "--strict", "-o", Png});
    EXPECT_EQ(Clean.ExitCode, 0);
    EXPECT_EQ(Clean.Err, "");
    EXPECT_TRUE(QFile::exists(Png));

    // A module of 0.05 mm is less than one dot at 300 dpi, whatever the symbology.
    const QString Pdf = Folder.filePath("small.pdf");
    const CliResult Tiny =
        RunCli({"-s", "KIX4S", "--print-params", "20,20,0.05,0,10,0", "--strict", "-o", Pdf});
    EXPECT_EQ(Tiny.ExitCode, 1);
    EXPECT_THAT(Tiny.Err, testing::HasSubstr("warning: Module 0.05 mm is smaller than one printer dot"));
    EXPECT_FALSE(QFile::exists(Pdf));

    // --strict belongs to files.
    EXPECT_EQ(RunCli({"-s", "Code93", "--strict", "--encoded"}).ExitCode, 2);
}
