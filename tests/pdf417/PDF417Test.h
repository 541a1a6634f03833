#pragma once
// What the PDF417 family's tests share: data given as bytes (a Latin-1 text), written for
// our barcode row (%XX escapes) and for the reference program (\xNN escapes of raw bytes),
// the module matrix set against the reference program's, and the symbol read back by ZXing.

#include "export/pSymbol.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtImage.h"
#include "tests/support/ZXingReader.h"
#include "tests/support/ZintDump.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace stavora::test {

struct PDF417Case {
    std::string Bytes;                                       // the data, one byte a character
    std::vector<std::pair<std::string, std::string>> Sets{}; // our property rows
    std::vector<std::string> ZintArgs{};                     // the reference program's options
};

// Our barcode row: printable ASCII as it is, every other byte and '%' as %XX.
inline std::string BarcodeRow(const std::string& Bytes) {
    std::string Text;
    for (const unsigned char c : Bytes) {
        if (c >= 32 && c < 127 && c != '%') {
            Text += char(c);
        } else {
            char Escape[4];
            std::snprintf(Escape, sizeof Escape, "%%%02X", c);
            Text += Escape;
        }
    }
    return Text;
}

// The reference program's data, read as raw bytes with \xNN escapes.
inline std::string ZintData(const std::string& Bytes) {
    std::string Text;
    for (const unsigned char c : Bytes) {
        if (c >= 32 && c < 127 && c != '\\') {
            Text += char(c);
        } else {
            char Escape[5];
            std::snprintf(Escape, sizeof Escape, "\\x%02X", c);
            Text += Escape;
        }
    }
    return Text;
}

inline TSymbol& Prepared(TSymbol& Symbol, const PDF417Case& Case) {
    Symbol.SetBarcode(BarcodeRow(Case.Bytes));
    for (const auto& [Name, Value] : Case.Sets)
        Symbol.Set(Name, Value);
    return Symbol;
}

inline void ExpectZintMatrix(const std::string& Symbology, int ZintSymbology, const PDF417Case& Case) {
    TSymbol Symbol(Symbology);
    std::vector<std::string> Ours;
    try {
        Ours = Prepared(Symbol, Case).Dump();
    } catch (const ESymbolError& e) {
        ADD_FAILURE() << BarcodeRow(Case.Bytes) << ": " << e.what();
        return;
    }
    std::vector<std::string> Args{"--binary", "--esc"};
    Args.insert(Args.end(), Case.ZintArgs.begin(), Case.ZintArgs.end());
    const ZintResult Reference = ZintDump(ZintSymbology, ZintData(Case.Bytes), Args);
    ASSERT_TRUE(Reference.Ran) << Reference.Error;
    EXPECT_EQ(PadToNibbles(Ours), Reference.Rows) << BarcodeRow(Case.Bytes);
}

// The symbol saved as a PNG file at module 2 with a quiet zone, as ZXing reads it.
inline DecodedSymbol ReadSavedSymbol(const std::string& Symbology, const PDF417Case& Case,
                                     const std::string& FileName) {
    TSymbol Symbol(Symbology);
    Prepared(Symbol, Case).Set("Module", "2");
    Symbol.Save(FileName);
    QImage Image(QString::fromStdString(FileName));
    QImage Canvas(Image.width() + 40, Image.height() + 40, QImage::Format_RGB32);
    Canvas.fill(Qt::white);
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            Canvas.setPixel(x + 20, y + 20, Image.pixel(x, y));
    TBitmap Bitmap;
    AssignQImage(Bitmap, Canvas);
    return ReadBarcode(Bitmap);
}

// Every case saved as a PNG file and read back by ZXing to its bytes.
inline void ExpectReadBack(const std::string& Symbology, const std::vector<PDF417Case>& Cases) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    int Index = 0;
    for (const PDF417Case& Case : Cases) {
        const std::string File =
            QDir(Dir.path()).filePath(QString("symbol-%1.png").arg(Index++)).toStdString();
        const DecodedSymbol Read = ReadSavedSymbol(Symbology, Case, File);
        ASSERT_TRUE(Read.Valid) << BarcodeRow(Case.Bytes);
        EXPECT_EQ(Read.Format, "PDF417");
        EXPECT_EQ(Read.Bytes, Case.Bytes) << BarcodeRow(Case.Bytes);
    }
}

// The message a barcode is refused with; "" when it is not refused.
inline std::string RefusalOf(const std::string& Symbology, const PDF417Case& Case) {
    TSymbol Symbol(Symbology);
    Prepared(Symbol, Case);
    const auto Error = Symbol.Check();
    return Error ? Error->Message : std::string();
}

} // namespace stavora::test
