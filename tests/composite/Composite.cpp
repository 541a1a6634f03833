// GS1 composite symbols: the module matrix against the reference program's for every linear
// kind, CC-A, CC-B and CC-C, short and long 2D data and sizes that just fit; the linear part
// read back by ZXing; the refusals with their messages.
#include "barcode/composite/pComposite.h"
#include "export/pSymbol.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtImage.h"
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
    std::string Result;
    for (size_t i = 0; i < Times; ++i)
        Result += Text;
    return Result;
}

std::string Digits(size_t Count) {
    std::string Text;
    for (size_t i = 0; i < Count; ++i)
        Text += char('0' + (i * 7 + 3) % 10);
    return Text;
}

} // namespace

TEST(Composite, MatrixMatchesTheReference) {
    const std::vector<std::pair<std::string, std::string>> CCB{{"Link2D", "ldCCB"}};
    const std::vector<std::pair<std::string, std::string>> CCC{{"Link2D", "ldCCC"}};
    const TCompositeCase Cases[] = {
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
        {GS1128, "(90)1B21ZZZ(99)12", 2, CCB},
        {GS1128, "(90)33P21ZZZ", 2, CCB}, // the capitals' end code cut at the end of the data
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
        {GS1128, "(99)12345", 2, CCB},
        {GS1128, "(99)1234-abcd", 3, CCC},
        {GS1128Long, "(99)1234-abcd", 3, CCC},
        {GS1128, "(99)" + Digits(90), 3, CCC},
        {GS1128Long, "(91)COMPOSITE-C(99)" + Digits(60), 3, CCC},
        // Error-correction level 2 up to 40 codewords of data bytes, 3 from 41.
        {GS1128, "(91)" + Repeated("A1", 33), 3, CCC},
        {GS1128, "(91)" + Repeated("A1", 34), 3, CCC},
        // More than 30 rows at the linear symbol's width: wider instead.
        {GS1128,
         "(91)" + Repeated("AB12", 22) + "(92)" + Repeated("CD34", 22) + "(93)" + Repeated("EF56", 22), 3,
         CCC},
    };
    for (const TCompositeCase& Case : Cases) {
        TSymbol Symbol(Case.Linear.Symbology);
        std::vector<std::string> Ours;
        try {
            Ours = Prepared(Symbol, Case).Dump();
        } catch (const ESymbolError& e) {
            ADD_FAILURE() << Case.Linear.Symbology << " " << Case.Composite << ": " << e.what();
            continue;
        }
        const ZintResult Reference =
            ZintDump(Case.Linear.Zint, Bracketed(Case.Composite),
                     {"--primary=" + Case.Linear.Primary, "--mode=" + std::to_string(Case.Mode)});
        ASSERT_TRUE(Reference.Ran) << Reference.Error;
        EXPECT_EQ(PadToNibbles(Ours), Reference.Rows) << Case.Linear.Symbology << " " << Case.Composite;
    }
}

// ZXing reads EAN/UPC and Code 128 under a 2D part. The DataBar forms are held to the matrix
// only: the ZXing here reads no DataBar Expanded at all, and takes a linked Omnidirectional
// symbol's linkage flag for a leading 1 of its GTIN.
TEST(Composite, ZXingReadsTheLinearPart) {
    struct TRead {
        TLinear Linear;
        std::string Format, Text;
    };
    const TRead Table[] = {
        {EAN13, "EAN-13", "3312345678903"},
        {UPCA, "UPC-A", "123456789012"},
        {EAN8, "EAN-8", "12345670"},
        {UPCE, "UPC-E", "01234565"},
        {GS1128, "Code128", "0103312345678903"},
    };
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    for (const TRead& Row : Table) {
        TSymbol Symbol(Row.Linear.Symbology);
        Prepared(Symbol, {Row.Linear, "(99)1234-abcd"}).Set("Module", "3");
        const std::string File = QDir(Dir.path()).filePath("composite.png").toStdString();
        Symbol.Save(File);
        QImage Image(QString::fromStdString(File));
        QImage Canvas(Image.width() + 80, Image.height() + 80, QImage::Format_RGB32);
        Canvas.fill(Qt::white);
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                Canvas.setPixel(x + 40, y + 40, Image.pixel(x, y));
        TBitmap Bitmap;
        AssignQImage(Bitmap, Canvas);
        const DecodedSymbol Read = ReadBarcode(Bitmap);
        ASSERT_TRUE(Read.Valid) << Row.Linear.Symbology;
        EXPECT_EQ(Read.Format, Row.Format) << Row.Linear.Symbology;
        std::string Text = Read.Text;
        std::erase(Text, '\x1d');
        EXPECT_EQ(Text, Row.Text) << Row.Linear.Symbology;
    }
}

TEST(Composite, RefusalsNameTheLimitTheIdentifierOrTheSymbology) {
    const auto Refusal = [](const TCompositeCase& Case) {
        TSymbol Symbol(Case.Linear.Symbology);
        try {
            Prepared(Symbol, Case);
            const auto Error = Symbol.Check();
            return Error ? Error->Message : std::string();
        } catch (const ESymbolError& e) {
            return std::string(e.what());
        }
    };
    // Too long for the kind asked for, and for every kind.
    EXPECT_NE(Refusal({GS1128, "(99)" + Digits(60), 1, {{"Link2D", "ldCCA"}}})
                  .find("with 4 columns CC-A holds at most 197 bits"),
              std::string::npos);
    const std::string TooLong =
        Refusal({UPCE, "(99)" + Digits(90) + "(91)" + Digits(90) + "(92)" + Digits(90)});
    EXPECT_NE(TooLong.find("with 2 columns CC-A holds at most 167 bits and CC-B at most"), std::string::npos)
        << TooLong;
    // A bad element string: the identifier and the position, as the GS1 checker words them.
    const std::string BadDate = Refusal({EAN13, "(17)261332"});
    EXPECT_NE(BadDate.find("AI (17)"), std::string::npos) << BadDate;
    EXPECT_NE(BadDate.find("2D data"), std::string::npos) << BadDate;
    EXPECT_NE(Refusal({EAN13, "99)12"}).find("in brackets"), std::string::npos);
    // A symbology that takes no composite part, named.
    const std::string Code39 = Refusal({{"Code39", "ABC", 0, ""}, "(99)12"});
    EXPECT_NE(Code39.find("Code39 takes no composite 2D part"), std::string::npos) << Code39;
}

TEST(Composite, TheHostKeepsACopyOfItsLinearSymbolLinkedAndFollowsItsChanges) {
    TSymbol Symbol("EAN-128");
    Symbol.SetBarcode("(01)03312345678903").Set("Link2D", "ldCCC").SetComposite("(99)1234-abcd");
    ASSERT_FALSE(Symbol.Check());
    auto* Host = dynamic_cast<TBarcode1D_Composite*>(&Symbol.Component());
    ASSERT_NE(Host, nullptr);
    EXPECT_EQ(Host->Link2D(), ldCCC); // taken from the linear symbol's row
    auto* Linear = dynamic_cast<TBarcode1D_EAN128*>(Host->Linear());
    ASSERT_NE(Linear, nullptr);
    EXPECT_EQ(Linear->Link2D(), ldCCC);
    EXPECT_EQ(Host->Barcode(), u"(01)03312345678903");
    EXPECT_TRUE(Host->Verified());

    // A change that resizes the linear symbol reaches the host through the composite hooks.
    Linear->SetCheckStart(Linear->CheckStart() + 1);
    EXPECT_FALSE(Host->Verified());

    // Asked for the smallest part, the host links the linear symbol for CC-A or CC-B: three
    // rows of CC-A, the separator and the linear row.
    Host->SetLink2D(ldNone);
    EXPECT_EQ(Symbol.Dump().size(), 5u);
    EXPECT_EQ(Linear->Link2D(), ldCCA);

    // Only the symbologies with a composite form are taken.
    TBarcode1D_Composite Other;
    std::unique_ptr<TBarcode1D> Code39 = CreateBarcode("TBarcode1D_Code39");
    EXPECT_THROW(Other.Assign(Code39.get()), EBarcode1DError);
    EXPECT_TRUE(TBarcode1D_Composite::TakesComposite("TBarcode1D_DataBarLimited"));
    EXPECT_FALSE(TBarcode1D_Composite::TakesComposite("TBarcode1D_EAN5"));
}
