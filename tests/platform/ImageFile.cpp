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
    const int Height = (Colors + Width - 1) / Width + 3;
    QImage Image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            // Rows 1 and 2 repeat row 0; the others run through the colours.
            const int Index = (y < 3 ? x : (y - 3) * Width + x) % Colors;
            Image.setPixel(x, y, qRgb(Index * 7 % 256, Index / 37 * 11 % 256, 255 - Index % 256));
        }
    Image.setDotsPerMeterX(11811); // 300 dpi
    Image.setDotsPerMeterY(11811);
    return Image;
}

// The pixel bits a file stores: PNG's bit depth, times three for RGB; BMP's bit count.
int StoredBits(const std::string& File) {
    const auto Byte = [&](size_t i) { return int(static_cast<unsigned char>(File.at(i))); };
    if (File.compare(0, 4, "\x89PNG") == 0) return Byte(24) * (Byte(25) == 2 ? 3 : 1);
    return Byte(28) | Byte(29) << 8;
}

// "" when equal, else the first difference.
std::string Difference(const QImage& Read, const QImage& Drawn) {
    if (Read.isNull()) return "the file cannot be read";
    if (Read.size() != Drawn.size()) return "the size differs";
    if (Read.dotsPerMeterX() != Drawn.dotsPerMeterX() || Read.dotsPerMeterY() != Drawn.dotsPerMeterY())
        return "the resolution differs";
    const QImage Pixels = Read.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < Drawn.height(); ++y)
        for (int x = 0; x < Drawn.width(); ++x)
            if (Pixels.pixel(x, y) != Drawn.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
    return {};
}

QImage ReadBack(const std::string& File) {
    return QImage::fromData(reinterpret_cast<const uchar*>(File.data()), int(File.size()));
}

} // namespace

TEST(ImageFile, PicturesReadBackAsDrawnInTheFewestBitsTheirColoursNeed) {
    struct Case {
        int Colors, PngBits, BmpBits;
    };
    const Case Cases[] = {{1, 1, 1},  {2, 1, 1},  {3, 2, 4},   {4, 2, 4},     {5, 4, 4},
                          {16, 4, 4}, {17, 8, 8}, {256, 8, 8}, {257, 24, 24}, {1000, 24, 24}};
    for (const Case& c : Cases) {
        for (const int Width : {1, 3, 7, 8, 9, 31, 33}) {
            const QImage Drawn = Picture(Width, c.Colors);
            const std::string Name =
                std::to_string(c.Colors) + " colours, " + std::to_string(Width) + " wide";
            TBitmap Bitmap;
            Bitmap.SetDPI(300);
            AssignQImage(Bitmap, Drawn);
            const std::string Png = EncodePng(Bitmap), Bmp = EncodeBmp(Bitmap);
            EXPECT_EQ(Difference(ReadBack(Png), Drawn), "") << Name << " PNG";
            EXPECT_EQ(Difference(ReadBack(Bmp), Drawn), "") << Name << " BMP";
            EXPECT_EQ(StoredBits(Png), c.PngBits) << Name;
            EXPECT_EQ(StoredBits(Bmp), c.BmpBits) << Name;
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
    const Case Cases[] = {
        {"Code-128", {{u"Module", u"2"}, {u"Height", u"50"}, {u"Barcode", u"STV-000001"}}, 96, 1, 1},
        {"EAN-13", {{u"Orientation", u"boTopBottom"}}, 300, 1, 1},
        // Navy bars, yellow spaces and black text.
        {"PostNet", {{u"BarColor", u"clNavy"}, {u"SpaceColor", u"clYellow"}}, 96, 2, 4},
        {"Code-128", {{u"Stretch", u"True"}, {u"BarcodeWidth", u"333"}}, 72, 1, 1},
    };
    QTemporaryDir Folder;
    for (const Case& c : Cases) {
        TExportSymbol Symbol(*FindCatalogueRow(Utf8ToString(c.Symbology)), c.DPI);
        for (const auto& [Name, Value] : c.Settings)
            Symbol.SetRowValue(Name, Value);
        Symbol.Apply();
        TBitmap Drawn;
        std::string Message;
        ASSERT_TRUE(RenderBitmap(Symbol, Drawn, Message)) << c.Symbology << ": " << Message;
        for (const char* Extension : {"png", "bmp"}) {
            const std::string FileName = Folder.filePath(QString("symbol.%1").arg(Extension)).toStdString();
            ASSERT_TRUE(ExportSymbol(Symbol, FileName, *FormatOfFileName(FileName), {}, Message)) << Message;
            QFile File(QString::fromStdString(FileName));
            ASSERT_TRUE(File.open(QIODevice::ReadOnly));
            const QByteArray Bytes = File.readAll();
            const std::string Stored(Bytes.constData(), size_t(Bytes.size()));
            EXPECT_EQ(Difference(ReadBack(Stored), QImageView(Drawn)), "") << c.Symbology << " " << Extension;
            EXPECT_EQ(ReadBack(Stored).dotsPerMeterX(), qRound(c.DPI / 0.0254)) << c.Symbology;
            EXPECT_EQ(StoredBits(Stored), Extension == std::string("png") ? c.PngBits : c.BmpBits)
                << c.Symbology << " " << Extension;
        }
    }
}
