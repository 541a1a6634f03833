#pragma once
// Checks of a symbol made through TSymbol against the peers: its module matrix against the
// reference program's (zint --dump), its bitmap as ZXing reads it, and the message a bad
// text is refused with.

#include "export/pSymbol.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtImage.h"
#include "tests/support/Render.h"
#include "tests/support/ZXingReader.h"
#include "tests/support/ZintDump.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace stavora::test {

// One input: our text and rows, the reference program's text ("" for the same) and options.
struct PeerCase {
    std::string Data;
    std::string ZintData{};
    std::vector<std::string> ZintArgs{};
    std::vector<std::pair<std::string, std::string>> Sets{};
};

// Our module matrix and zint's for the case.
inline void ExpectSameMatrix(const std::string& Symbology, int ZintSymbology, const PeerCase& Case) {
    SCOPED_TRACE(Symbology + " " + Case.Data);
    std::vector<std::string> ours;
    try {
        TSymbol symbol(Symbology);
        for (const auto& [Name, Value] : Case.Sets)
            symbol.Set(Name, Value);
        ours = symbol.SetBarcode(Case.Data).Dump();
    } catch (const ESymbolError& e) {
        ADD_FAILURE() << e.what();
        return;
    }
    const ZintResult reference =
        ZintDump(ZintSymbology, Case.ZintData.empty() ? Case.Data : Case.ZintData, Case.ZintArgs);
    ASSERT_TRUE(reference.Ran) << reference.Error;
    EXPECT_EQ(PadToNibbles(ours), reference.Rows);
}

// The symbol at module 2 with a white margin around it, as ZXing reads it.
inline DecodedSymbol ReadSymbol(const std::string& Symbology, const std::string& Data,
                                const std::vector<std::pair<std::string, std::string>>& Sets = {},
                                bool AddOns = false) {
    TSymbol symbol(Symbology);
    for (const auto& [Name, Value] : Sets)
        symbol.Set(Name, Value);
    symbol.SetBarcode(Data).Set("Module", "2");
    const QImage image = ToQImage(symbol.Image());
    const TBitmap bitmap = FramedForReading(image, 40, 20);
    return ReadBarcode(bitmap, AddOns);
}

// The error a text is refused with; no value when it is accepted.
inline std::optional<TSymbolError>
RefusalOf(const std::string& Symbology, const std::string& Data,
          const std::vector<std::pair<std::string, std::string>>& Sets = {}) {
    TSymbol symbol(Symbology);
    for (const auto& [Name, Value] : Sets)
        symbol.Set(Name, Value);
    symbol.SetBarcode(Data);
    return symbol.Check();
}

} // namespace stavora::test
