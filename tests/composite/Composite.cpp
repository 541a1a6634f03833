// GS1 composite symbols: the module matrix against the reference program's for every linear
// kind, CC-A, CC-B and CC-C, short and long 2D data and sizes that just fit; the linear part
// read back by ZXing; the refusals with their messages.
#include "barcode/composite/pComposite.h"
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

#include <string>
#include <utility>
#include <vector>

using namespace stavora;
using namespace stavora::test;

namespace {

struct TLinear {
    std::string Symbology; // ours
    std::string Data;      // our barcode row
    int Zint;              // the reference program's composite symbology
    std::string Primary;   // its linear data
};

const TLinear EAN13{"EAN-13", "331234567890", 130, "331234567890"};
const TLinear EAN13AddOn{"EAN-13", "331234567890+12", 130, "331234567890+12"};
const TLinear UPCA{"UPC-A", "12345678901", 135, "12345678901"};
const TLinear EAN8{"EAN-8", "1234567", 130, "1234567"};
const TLinear UPCE{"UPC-E", "0123456", 136, "0123456"};
const TLinear GS1128{"EAN-128", "(01)03312345678903", 131, "[01]03312345678903"};
const TLinear GS1128Long{"EAN-128", "(01)03312345678903(10)ABCDEFGH", 131, "[01]03312345678903[10]ABCDEFGH"};
// GS1-128 symbols narrower than a CC-A of four columns, and about as wide.
const TLinear GS1128Short{"EAN-128", "(91)12", 131, "[91]12"};
const TLinear GS1128Narrow{"EAN-128", "(91)123456", 131, "[91]123456"};
const TLinear Omni{"GS1 DataBar Omnidirectional", "0331234567890", 132, "0331234567890"};
const TLinear Truncated{"GS1 DataBar Truncated", "0331234567890", 132, "0331234567890"};
const TLinear Limited{"GS1 DataBar Limited", "0331234567890", 133, "0331234567890"};
const TLinear Expanded{"GS1 DataBar Expanded", "(01)03312345678903", 134, "[01]03312345678903"};
const TLinear Stacked{"GS1 DataBar Stacked", "0331234567890", 137, "0331234567890"};
const TLinear StackedOmni{"GS1 DataBar Stacked Omnidirectional", "0331234567890", 138, "0331234567890"};
const TLinear ExpandedStacked{"GS1 DataBar Expanded Stacked", "(01)03312345678903(10)ABCDEFGHIJ", 139,
                              "[01]03312345678903[10]ABCDEFGHIJ"};

struct TCompositeCase {
    TLinear Linear;
    std::string Composite; // in parentheses; the reference program gets square brackets
    int Mode = 1;          // the reference program's --mode: 1 CC-A (else CC-B), 2 CC-B, 3 CC-C
    std::vector<std::pair<std::string, std::string>> Sets{};
};

std::string Bracketed(std::string Text) {
    for (char& c : Text)
        c = c == '(' ? '[' : c == ')' ? ']' : c;
    return Text;
}

TSymbol& Prepared(TSymbol& Symbol, const TCompositeCase& Case) {
    Symbol.SetBarcode(Case.Linear.Data);
    for (const auto& [Name, Value] : Case.Sets)
        Symbol.Set(Name, Value);
    Symbol.SetComposite(Case.Composite);
    return Symbol;
}

std::string Repeated(const std::string& Text, size_t Times) {
    std::string result;
    for (size_t i = 0; i < Times; ++i)
        result += Text;
    return result;
}

std::string Digits(size_t Count) {
    std::string text;
    for (size_t i = 0; i < Count; ++i)
        text += char('0' + (i * 7 + 3) % 10);
    return text;
}

} // namespace

TEST(Composite, MatrixMatchesTheReference) {
    const std::vector<std::pair<std::string, std::string>> ccb{{"Link2D", "ldCCB"}};
    const std::vector<std::pair<std::string, std::string>> ccc{{"Link2D", "ldCCC"}};
    const TCompositeCase cases[] = {
        // Every linear kind with the same short data: CC-A of its columns.
        {EAN13, "(99)1234-abcd"},
        {UPCA, "(99)1234-abcd"},
        {EAN8, "(99)1234-abcd"},
        {UPCE, "(99)1234-abcd"},
        {EAN13AddOn, "(99)1234-abcd"}, // the separator marks the main symbol's guards only
        {GS1128, "(99)1234-abcd"},
        {GS1128Long, "(99)1234-abcd"},
        {Omni, "(99)1234-abcd"},
        {Truncated, "(99)1234-abcd"},
        {Limited, "(99)1234-abcd"},
        {Expanded, "(99)1234-abcd"},
        {Stacked, "(99)1234-abcd"},
        {StackedOmni, "(99)1234-abcd"},
        {ExpandedStacked, "(99)1234-abcd"},
        // GS1-128 symbols of a few characters: the 2D part stands over their middle or
        // beyond their ends.
        {GS1128Short, "(99)1234-abcd"},
        {GS1128Narrow, "(99)1234-abcd"},
        // The date and batch method, and the date alone.
        {EAN13, "(17)261231(10)AB(99)xyz"},
        {GS1128, "(11)261231(99)12"},
        {UPCE, "(17)261200"},
        // AI (90) of a number and a capital letter: four bits for a common letter, the rest
        // in numeric, alphanumeric or five-bit capitals, the identifier after it implied.
        {EAN13, "(90)12A"},
        {EAN13, "(90)123ABC(21)XYZ"},
        {GS1128, "(90)1B21ZZZ(99)12", 2, ccb},
        {GS1128, "(90)33P21ZZZ", 2, ccb}, // the capitals' end code cut at the end of the data
        {UPCE, "(90)1Z2Y(8004)0331234AB"},
        {EAN13, "(90)0A"}, // a leading zero: the general method
        // Mixed text through ISO 646 mode and back.
        {EAN8, "(99)a1234b(91)D282853416D1a"},
        // Longer data: the larger CC-A sizes, then CC-B of each column count.
        {EAN13, "(99)" + Digits(40)},
        {EAN13, "(99)" + Digits(55)},
        {EAN13, "(99)" + Digits(58)},
        // The largest CC-A of two and three columns holds 167 bits: a last lone digit in four
        // bits just fits, a last digit pair does not.
        {EAN8, "(99)" + Digits(45)},
        {EAN8, "(99)" + Digits(46)},
        {UPCE, "(99)" + Digits(45)},
        {UPCE, "(99)" + Digits(46)},
        {Limited, "(99)" + Digits(50)},
        {Stacked, "(99)" + Digits(80)},
        {Omni, "(91)ABC-123/456(99)" + Digits(30)},
        // The largest CC-A of four columns holds 197 bits: the method bit and 28 digit pairs
        // fill it; one digit more goes to CC-B.
        {GS1128, "(99)" + Digits(54)},
        {GS1128, "(99)" + Digits(55)},
        // CC-B asked for, and CC-C as wide as the GS1-128 symbol.
        {GS1128, "(99)12345", 2, ccb},
        {GS1128, "(99)1234-abcd", 3, ccc},
        {GS1128Long, "(99)1234-abcd", 3, ccc},
        {GS1128, "(99)" + Digits(90), 3, ccc},
        {GS1128Long, "(91)COMPOSITE-C(99)" + Digits(60), 3, ccc},
        // Error-correction level 2 up to 40 codewords of data bytes, 3 from 41.
        {GS1128, "(91)" + Repeated("A1", 33), 3, ccc},
        {GS1128, "(91)" + Repeated("A1", 34), 3, ccc},
        // More than 30 rows at the linear symbol's width: wider instead.
        {GS1128,
         "(91)" + Repeated("AB12", 22) + "(92)" + Repeated("CD34", 22) + "(93)" + Repeated("EF56", 22), 3,
         ccc},
    };
    for (const TCompositeCase& testCase : cases) {
        TSymbol symbol(testCase.Linear.Symbology);
        std::vector<std::string> ours;
        try {
            ours = Prepared(symbol, testCase).Dump();
        } catch (const ESymbolError& e) {
            ADD_FAILURE() << testCase.Linear.Symbology << " " << testCase.Composite << ": " << e.what();
            continue;
        }
        const ZintResult reference =
            ZintDump(testCase.Linear.Zint, Bracketed(testCase.Composite),
                     {"--primary=" + testCase.Linear.Primary, "--mode=" + std::to_string(testCase.Mode)});
        ASSERT_TRUE(reference.Ran) << reference.Error;
        EXPECT_EQ(PadToNibbles(ours), reference.Rows)
            << testCase.Linear.Symbology << " " << testCase.Composite;
    }
}

// ZXing reads EAN/UPC, Code 128 and the DataBar forms under a 2D part. A linked
// Omnidirectional symbol carries its GTIN plus 10^13 (the linkage flag), which the ZXing here
// reports as it is: a leading 1 and the check digit of those fourteen digits. It does not
// read DataBar Limited at all: that form is held to the matrix only.
TEST(Composite, ZXingReadsTheLinearPart) {
    struct TRead {
        TLinear Linear;
        std::string Format, Text;
    };
    const TRead table[] = {
        {EAN13, "EAN-13", "3312345678903"},
        {UPCA, "UPC-A", "123456789012"},
        {EAN8, "EAN-8", "12345670"},
        {UPCE, "UPC-E", "01234565"},
        {GS1128, "Code128", "0103312345678903"},
        {Omni, "DataBar", "103312345678902"},
        {Truncated, "DataBar", "103312345678902"},
        {Stacked, "DataBar", "103312345678902"},
        {StackedOmni, "DataBar", "103312345678902"},
        // (the ZXing here finds no Expanded symbol of two segments: one a little longer)
        {{"GS1 DataBar Expanded", "(01)03312345678903(10)AB", 134, ""},
         "DataBarExpanded",
         "(01)03312345678903(10)AB"},
        {ExpandedStacked, "DataBarExpanded", "(01)03312345678903(10)ABCDEFGHIJ"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const TRead& row : table) {
        TSymbol symbol(row.Linear.Symbology);
        Prepared(symbol, {row.Linear, "(99)1234-abcd"}).Set("Module", "3");
        const std::string file = QDir(dir.path()).filePath("composite.png").toStdString();
        symbol.Save(file);
        QImage image(QString::fromStdString(file));
        const TBitmap bitmap = FramedForReading(image, 40, 40);
        const DecodedSymbol read = ReadBarcode(bitmap);
        ASSERT_TRUE(read.Valid) << row.Linear.Symbology;
        EXPECT_EQ(read.Format, row.Format) << row.Linear.Symbology;
        std::string text = read.Text;
        std::erase(text, '\x1d');
        EXPECT_EQ(text, row.Text) << row.Linear.Symbology;
    }
}

TEST(Composite, RefusalsNameTheLimitTheIdentifierOrTheSymbology) {
    const auto refusal = [](const TCompositeCase& Case) {
        TSymbol symbol(Case.Linear.Symbology);
        try {
            Prepared(symbol, Case);
            const auto error = symbol.Check();
            return error ? error->Message : std::string();
        } catch (const ESymbolError& e) {
            return std::string(e.what());
        }
    };
    // Too long for the kind asked for, and for every kind.
    EXPECT_NE(refusal({GS1128, "(99)" + Digits(60), 1, {{"Link2D", "ldCCA"}}})
                  .find("with 4 columns CC-A holds at most 197 bits"),
              std::string::npos);
    const std::string tooLong =
        refusal({UPCE, "(99)" + Digits(90) + "(91)" + Digits(90) + "(92)" + Digits(90)});
    EXPECT_NE(tooLong.find("with 2 columns CC-A holds at most 167 bits and CC-B at most"), std::string::npos)
        << tooLong;
    // A bad element string: the identifier and the position, as the GS1 checker words them.
    const std::string badDate = refusal({EAN13, "(17)261332"});
    EXPECT_NE(badDate.find("AI (17)"), std::string::npos) << badDate;
    EXPECT_NE(badDate.find("2D data"), std::string::npos) << badDate;
    EXPECT_NE(refusal({EAN13, "99)12"}).find("in brackets"), std::string::npos);
    // A symbology that takes no composite part, named.
    const std::string code39 = refusal({{"Code39", "ABC", 0, ""}, "(99)12"});
    EXPECT_NE(code39.find("Code39 takes no composite 2D part"), std::string::npos) << code39;
}

TEST(Composite, TheHostKeepsACopyOfItsLinearSymbolLinkedAndFollowsItsChanges) {
    TSymbol symbol("EAN-128");
    symbol.SetBarcode("(01)03312345678903").Set("Link2D", "ldCCC").SetComposite("(99)1234-abcd");
    ASSERT_FALSE(symbol.Check());
    auto* host = dynamic_cast<TBarcode1D_Composite*>(&symbol.Component());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->Link2D(), ldCCC); // taken from the linear symbol's row
    auto* linear = dynamic_cast<TBarcode1D_EAN128*>(host->Linear());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->Link2D(), ldCCC);
    EXPECT_EQ(host->Barcode(), u"(01)03312345678903");
    EXPECT_TRUE(host->Verified());

    // A change that resizes the linear symbol reaches the host through the composite hooks.
    linear->SetCheckStart(linear->CheckStart() + 1);
    EXPECT_FALSE(host->Verified());

    // Asked for the smallest part, the host links the linear symbol for CC-A or CC-B: three
    // rows of CC-A, the separator and the linear row.
    host->SetLink2D(ldNone);
    EXPECT_EQ(symbol.Dump().size(), 5u);
    EXPECT_EQ(linear->Link2D(), ldCCA);

    // Only the symbologies with a composite form are taken.
    TBarcode1D_Composite other;
    std::unique_ptr<TBarcode1D> code39 = CreateBarcode("TBarcode1D_Code39");
    EXPECT_THROW(other.Assign(code39.get()), EBarcode1DError);
    EXPECT_TRUE(TBarcode1D_Composite::TakesComposite("TBarcode1D_DataBarLimited"));
    EXPECT_FALSE(TBarcode1D_Composite::TakesComposite("TBarcode1D_EAN5"));
}
