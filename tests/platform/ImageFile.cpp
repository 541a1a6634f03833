// PNG and BMP files hold the fewest bits per pixel the picture's colours need, and Qt's own
// readers give back every pixel and the resolution exactly as drawn.
#include "platform/ImageFile.h"
#include "catalogue/pCatalogue.h"
#include "export/pExport.h"
#include "platform/qt/QtImage.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace stavora;

namespace {

// A picture of Width columns using exactly Colors colours, some rows repeated.
QImage Picture(int Width, int Colors) {
    // Rows needed to show every colour index once, rounded up, plus the three repeated rows: 7
    // wide and 17 colours gives (17 + 6) / 7 = 3, so 6 rows, and rows 3 to 5 run indices 0 to 20
    // modulo 17, which reaches all 17.
    const int height = (Colors + Width - 1) / Width + 3;
    QImage image(Width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < Width; ++x) {
            // Rows 1 and 2 repeat row 0; the others run through the colours.
            const int index = (y < 3 ? x : (y - 3) * Width + x) % Colors;
            // Blue alone separates indices less than 256 apart; for indices 256, 512 or 768 apart,
            // red and blue match but green differs, so below 1000 each index gets its own colour.
            image.setPixel(x, y, qRgb(index * 7 % 256, index / 37 * 11 % 256, 255 - index % 256));
        }
    // 300 / 0.0254 is 11811.02 dots per metre, rounded; Difference checks this against what each
    // file stores.
    image.setDotsPerMeterX(11811); // 300 dpi
    image.setDotsPerMeterY(11811);
    return image;
}

// The pixel bits a file stores: PNG's bit depth, times three for RGB; BMP's bit count.
int StoredBits(const std::string& File) {
    // Bytes are read unsigned because char may be signed; at() throws std::out_of_range if the
    // file is shorter than the offset.
    const auto byte = [&](size_t i) { return int(static_cast<unsigned char>(File.at(i))); };
    // In PNG's IHDR chunk the bit depth sits at offset 24 and the colour type at 25; type 2 is
    // truecolour with three channels, so a depth of 8 there counts as 24, while palette images
    // report their index depth as it is.
    if (File.compare(0, 4, "\x89PNG") == 0) return byte(24) * (byte(25) == 2 ? 3 : 1);
    // Anything else is taken as BMP, whose bit count is the little-endian 16-bit field at offset
    // 28, inside the info header that follows the 14-byte file header.
    return byte(28) | byte(29) << 8;
}

// "" when equal, else the first difference.
std::string Difference(const QImage& Read, const QImage& Drawn) {
    if (Read.isNull()) return "the file cannot be read";
    if (Read.size() != Drawn.size()) return "the size differs";
    if (Read.dotsPerMeterX() != Drawn.dotsPerMeterX() || Read.dotsPerMeterY() != Drawn.dotsPerMeterY())
        return "the resolution differs";
    // Palette and 1-bit images are converted so that each pixel compares as the same 32-bit value
    // the drawn picture holds.
    const QImage pixels = Read.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < Drawn.height(); ++y)
        for (int x = 0; x < Drawn.width(); ++x)
            if (pixels.pixel(x, y) != Drawn.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
    return {};
}

QImage ReadBack(const std::string& File) {
    // QImage picks the decoder from the bytes themselves, so one helper reads both formats; it
    // gives a null image when none decodes.
    return QImage::fromData(reinterpret_cast<const uchar*>(File.data()), int(File.size()));
}

} // namespace

TEST(ImageFile, PicturesReadBackAsDrawnInTheFewestBitsTheirColoursNeed) {
    struct Case {
        int Colors, PngBits, BmpBits;
    };
    // BMP has no 2-bit depth, so 3 and 4 colours take 4 bits there and 2 in PNG; past 256 colours
    // no palette fits, and both formats store 24-bit colour.
    const Case cases[] = {{1, 1, 1},  {2, 1, 1},  {3, 2, 4},   {4, 2, 4},     {5, 4, 4},
                          {16, 4, 4}, {17, 8, 8}, {256, 8, 8}, {257, 24, 24}, {1000, 24, 24}};
    for (const Case& c : cases) {
        // At one bit a pixel, 7, 8 and 9 straddle a byte, and 31 and 33 straddle the 4 bytes to
        // which BMP pads each row.
        for (const int width : {1, 3, 7, 8, 9, 31, 33}) {
            const QImage drawn = Picture(width, c.Colors);
            const std::string name =
                std::to_string(c.Colors) + " colours, " + std::to_string(width) + " wide";
            TBitmap bitmap;
            bitmap.SetDPI(300);
            AssignQImage(bitmap, drawn);
            const std::string png = EncodePng(bitmap), bmp = EncodeBmp(bitmap);
            EXPECT_EQ(Difference(ReadBack(png), drawn), "") << name << " PNG";
            EXPECT_EQ(Difference(ReadBack(bmp), drawn), "") << name << " BMP";
            EXPECT_EQ(StoredBits(png), c.PngBits) << name;
            EXPECT_EQ(StoredBits(bmp), c.BmpBits) << name;
        }
    }
    EXPECT_EQ(EncodePng(TBitmap()), "");
    EXPECT_EQ(EncodeBmp(TBitmap()), "");
}

TEST(ImageFile, ExportedSymbolsReadBackAsTheDrawnBitmap) {
    struct Case {
        std::string Symbology;
        std::vector<std::pair<String, String>> Settings;
        int32_t DPI;
        int PngBits, BmpBits; // black and white symbols take one bit a pixel
    };
    const Case cases[] = {
        {"Code-128", {{u"Module", u"2"}, {u"Height", u"50"}, {u"Barcode", u"STV-000001"}}, 96, 1, 1},
        {"EAN-13", {{u"Orientation", u"boTopBottom"}}, 300, 1, 1},
        // Navy bars, yellow spaces and black text.
        {"PostNet", {{u"BarColor", u"clNavy"}, {u"SpaceColor", u"clYellow"}}, 96, 2, 4},
        {"Code-128", {{u"Stretch", u"True"}, {u"BarcodeWidth", u"333"}}, 72, 1, 1},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        TExportSymbol symbol(*FindCatalogueRow(Utf8ToString(c.Symbology)), c.DPI);
        for (const auto& [Name, Value] : c.Settings)
            symbol.SetRowValue(Name, Value);
        symbol.Apply();
        TBitmap drawn;
        std::string message;
        // The bitmap rendered here is the reference that each exported file must match pixel for
        // pixel.
        ASSERT_TRUE(RenderBitmap(symbol, drawn, message)) << c.Symbology << ": " << message;
        for (const char* extension : {"png", "bmp"}) {
            const std::string fileName = folder.filePath(QString("symbol.%1").arg(extension)).toStdString();
            // The format is derived from the extension, so png and bmp go through the same export
            // call.
            ASSERT_TRUE(ExportSymbol(symbol, fileName, *FormatOfFileName(fileName), {}, message)) << message;
            QFile file(QString::fromStdString(fileName));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const std::string stored(bytes.constData(), size_t(bytes.size()));
            EXPECT_EQ(Difference(ReadBack(stored), QImageView(drawn)), "") << c.Symbology << " " << extension;
            // Dots per metre are the DPI over 0.0254, rounded: 96 gives 3779.53, so 3780, and 72
            // gives 2834.65, so 2835.
            EXPECT_EQ(ReadBack(stored).dotsPerMeterX(), qRound(c.DPI / 0.0254)) << c.Symbology;
            EXPECT_EQ(StoredBits(stored), extension == std::string("png") ? c.PngBits : c.BmpBits)
                << c.Symbology << " " << extension;
        }
    }
}
