// stavora-decode IMAGE: reads the barcode in an image file with ZXing and prints its format
// and text ("Code128 STV-42"); exit status 1 when nothing can be read.
#include "platform/qt/QtImage.h"
#include "tests/support/ZXingReader.h"

#include <QGuiApplication>
#include <QImage>

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: stavora-decode IMAGE\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::cerr << "stavora-decode: cannot read " << argv[1] << "\n";
        return 1;
    }
    stavora::TBitmap bitmap;
    AssignQImage(bitmap, image);
    const stavora::test::DecodedSymbol symbol = stavora::test::ReadBarcode(bitmap);
    if (!symbol.Valid) {
        std::cerr << "stavora-decode: no barcode found in " << argv[1] << "\n";
        return 1;
    }
    std::cout << symbol.Format << " " << symbol.Text << "\n";
    return 0;
}
