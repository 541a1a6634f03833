#pragma once
// What the GS1 DataBar tests share: a symbol's module matrix set against the reference
// program's, a symbol read back by ZXing, and the message a bad text is refused with.

#include "export/pSymbol.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtImage.h"
#include "tests/support/ZXingReader.h"
#include "tests/support/ZintDump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stavora::test {

struct ZintCase {
    std::string Data;                    // our text
    std::string ZintData{};              // the reference program's, "" for the same
    std::vector<std::string> ZintArgs{}; // its further options
    std::vector<std::pair<std::string, std::string>> Sets{};
};

inline void ExpectZintMatrix(const std::string& Symbology, int ZintSymbology, const ZintCase& Case) {
    TSymbol Symbol(Symbology);
    Symbol.SetBarcode(Case.Data);
    std::vector<std::string> Ours;
    try {
        for (const auto& [Name, Value] : Case.Sets)
            Symbol.Set(Name, Value);
        Ours = Symbol.Dump();
    } catch (const ESymbolError& e) {
        ADD_FAILURE() << Case.Data << ": " << e.what();
        return;
    }
    const ZintResult Reference =
        ZintDump(ZintSymbology, Case.ZintData.empty() ? Case.Data : Case.ZintData, Case.ZintArgs);
    ASSERT_TRUE(Reference.Ran) << Reference.Error;
    EXPECT_EQ(PadToNibbles(Ours), Reference.Rows) << Case.Data;
}

// The symbol at module 2 with a quiet zone around it, as ZXing reads it.
inline DecodedSymbol ReadSymbol(const std::string& Symbology, const std::string& Data) {
    TSymbol Symbol(Symbology);
    Symbol.SetBarcode(Data).Set("Module", "2");
    const QImage Image = ToQImage(Symbol.Image());
    QImage Canvas(Image.width() + 40, Image.height() + 40, QImage::Format_RGB32);
    Canvas.fill(Qt::white);
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            Canvas.setPixel(x + 20, y + 20, Image.pixel(x, y));
    TBitmap Bitmap;
    AssignQImage(Bitmap, Canvas);
    return ReadBarcode(Bitmap);
}

// The message a text is refused with; "" when it is not refused.
inline std::string RefusalOf(const std::string& Symbology, const std::string& Data) {
    TSymbol Symbol(Symbology);
    Symbol.SetBarcode(Data);
    const auto Error = Symbol.Check();
    return Error ? Error->Message : std::string();
}

} // namespace stavora::test
