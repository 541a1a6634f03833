#pragma once
// What the PDF417 family's tests share: data given as bytes (a Latin-1 text), written for
// our barcode row (%XX escapes) and for the reference program (\xNN escapes of raw bytes),
// the module matrix set against the reference program's, and the symbol read back by ZXing.

#include "export/pSymbol.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtImage.h"
#include "tests/support/Render.h"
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
    std::string text;
    for (const unsigned char c : Bytes) {
        if (c >= 32 && c < 127 && c != '%') {
            text += char(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            text += escape;
        }
    }
    return text;
}

// The reference program's data, read as raw bytes with \xNN escapes.
inline std::string ZintData(const std::string& Bytes) {
    std::string text;
    for (const unsigned char c : Bytes) {
        if (c >= 32 && c < 127 && c != '\\') {
            text += char(c);
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            text += escape;
        }
    }
    return text;
}

inline TSymbol& Prepared(TSymbol& Symbol, const PDF417Case& Case) {
    Symbol.SetBarcode(BarcodeRow(Case.Bytes));
    for (const auto& [Name, Value] : Case.Sets)
        Symbol.Set(Name, Value);
    return Symbol;
}

inline void ExpectZintMatrix(const std::string& Symbology, int ZintSymbology, const PDF417Case& Case) {
    TSymbol symbol(Symbology);
    std::vector<std::string> ours;
    try {
        ours = Prepared(symbol, Case).Dump();
    } catch (const ESymbolError& e) {
        ADD_FAILURE() << BarcodeRow(Case.Bytes) << ": " << e.what();
        return;
    }
    std::vector<std::string> args{"--binary", "--esc"};
    args.insert(args.end(), Case.ZintArgs.begin(), Case.ZintArgs.end());
    const ZintResult reference = ZintDump(ZintSymbology, ZintData(Case.Bytes), args);
    ASSERT_TRUE(reference.Ran) << reference.Error;
    EXPECT_EQ(PadToNibbles(ours), reference.Rows) << BarcodeRow(Case.Bytes);
}

// The symbol saved as a PNG file at module 2 with a quiet zone, as ZXing reads it.
inline DecodedSymbol ReadSavedSymbol(const std::string& Symbology, const PDF417Case& Case,
                                     const std::string& FileName) {
    TSymbol symbol(Symbology);
    Prepared(symbol, Case).Set("Module", "2");
    symbol.Save(FileName);
    QImage image(QString::fromStdString(FileName));
    const TBitmap bitmap = FramedForReading(image, 20, 20);
    return ReadBarcode(bitmap);
}

// Every case saved as a PNG file and read back by ZXing to its bytes.
inline void ExpectReadBack(const std::string& Symbology, const std::vector<PDF417Case>& Cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int index = 0;
    for (const PDF417Case& testCase : Cases) {
        const std::string file =
            QDir(dir.path()).filePath(QString("symbol-%1.png").arg(index++)).toStdString();
        const DecodedSymbol read = ReadSavedSymbol(Symbology, testCase, file);
        ASSERT_TRUE(read.Valid) << BarcodeRow(testCase.Bytes);
        EXPECT_EQ(read.Format, "PDF417");
        EXPECT_EQ(read.Bytes, testCase.Bytes) << BarcodeRow(testCase.Bytes);
    }
}

// The message a barcode is refused with; "" when it is not refused.
inline std::string RefusalOf(const std::string& Symbology, const PDF417Case& Case) {
    TSymbol symbol(Symbology);
    Prepared(symbol, Case);
    const auto error = symbol.Check();
    return error ? error->Message : std::string();
}

} // namespace stavora::test
