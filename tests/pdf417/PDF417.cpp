// PDF417: the module matrix against the reference program's for text, digits, bytes, every
// error-correction level and fixed columns and rows; the symbol read back by ZXing; and the
// refusals that name the limit.
#include "PDF417Test.h"

#include "barcode/component/pBarcode1D.h"

using namespace stavora::test;

namespace {

std::string AllBytes() {
    std::string Bytes;
    for (int i = 0; i < 256; ++i)
        Bytes += char(i);
    return Bytes;
}

std::string Repeated(const std::string& Piece, size_t Times) {
    std::string Text;
    for (size_t i = 0; i < Times; ++i)
        Text += Piece;
    return Text;
}

std::string Level(int Value) {
    return std::to_string(Value);
}

// Inputs that take every compaction and mode change, each size rule and each level.
std::vector<PDF417Case> Cases() {
    std::vector<PDF417Case> Cases = {
        {"Hello World"},
        {"PDF417"},
        {"A"},
        {"12345678901234567890123456789012345678901234"},
        {Repeated("0123456789", 30)},
        {AllBytes()},
        {"\xE9\xE9\xE9\xE9\xE9\xE9"}, // six bytes: five codewords
        {"ABCDE\xE9"
         "ABCDE"},                 // one byte shifted to inside text
        {"abc123456789012345xyz"}, // digits inside text go numeric
        {"Gr\xFC\xDF"
         "e aus K\xF6ln, 13.12.2026"}, // Latin-1 text
        {"Stavora: PDF417 & MicroPDF417 (rows, columns); 100% free!"},
        {"aBc dEF ghI, jKL! mnO? #1 [x] {y} <z> @a_b~c"},
        {"line one\r\nline two\tand three"},
        {Repeated("The quick brown fox jumps over the lazy dog. ", 20)},
        {Repeated("A", 1700)},
        // The edges of the mode changes: ten digits stay text, eleven may go numeric; short text
        // between bytes goes with them; a capital among small letters is shifted to unless
        // capitals or a space follow; a lone punctuation mark is shifted to.
        {"ABC1234567890XYZ"},
        {"ABC12345678901XYZ"},
        {"ABC123456789012XYZ"}, // twelve: numeric only where no longer than text
        {"abc123456789012xyz"},
        {"é"
         "AB"
         "éé"},
        {"abcDefGH ijK lmN. o!!p;q"},
        {"((x)) [y] a!!! b !!! 12"}, // a space out of punctuation goes where the next character is
        {"ABCDEé"
         "AB"},
        {"12345678901234567890é"},
        {"Fixed width", {{"Columns", "1"}}, {"--cols=1"}},
        {"Fixed width", {{"Columns", "5"}}, {"--cols=5"}},
        {"Thirty columns of data", {{"Columns", "30"}}, {"--cols=30"}},
        {"Fixed height", {{"Rows", "3"}}, {"--rows=3"}},
        {"Fixed height", {{"Rows", "20"}}, {"--rows=20"}},
        {"Ninety rows", {{"Rows", "90"}, {"ECLevel", "0"}}, {"--rows=90", "--secure=0"}},
        {"Both fixed", {{"Columns", "3"}, {"Rows", "25"}}, {"--cols=3", "--rows=25"}},
    };
    for (int l = 0; l <= 8; ++l)
        Cases.push_back({"Level " + Level(l), {{"ECLevel", Level(l)}}, {"--secure=" + Level(l)}});
    return Cases;
}

} // namespace

TEST(PDF417, MatrixMatchesTheReference) {
    for (const PDF417Case& Case : Cases())
        ExpectZintMatrix("PDF417", 55, Case);
}

TEST(PDF417, ZXingReadsEverySavedSymbolBack) {
    ExpectReadBack("PDF417", Cases());
}

TEST(PDF417, DataTooLongForTheSizeAskedForIsRefusedNamingTheLimit) {
    struct Refused {
        PDF417Case Case;
        std::string Limit;
    };
    const Refused Table[] = {
        {{Repeated("A", 2000)}, "holds at most 928 codewords"},
        {{Repeated("A", 200), {{"Columns", "1"}}}, "of 1 column holds at most 90 codewords"},
        {{Repeated("A", 200), {{"Rows", "3"}}}, "of 3 rows holds at most 90 codewords"},
        {{Repeated("A", 100), {{"Columns", "2"}, {"Rows", "10"}}},
         "of 2 columns and 10 rows holds 20 codewords"},
        {{Repeated("A", 1000), {{"ECLevel", "8"}}}, "holds at most 928 codewords"},
    };
    for (const Refused& r : Table) {
        const std::string Message = RefusalOf("PDF417", r.Case);
        EXPECT_NE(Message.find(r.Limit), std::string::npos) << Message;
        EXPECT_NE(Message.find("this text needs"), std::string::npos) << Message;
        stavora::TSymbol Symbol("PDF417");
        Prepared(Symbol, r.Case);
        EXPECT_THROW(Symbol.Image(), stavora::ESymbolError);
    }
    // Just fits: 928 codewords at level 0 (2 of them error correction), 925 compacted.
    EXPECT_EQ(RefusalOf("PDF417", {Repeated("A", 1850), {{"ECLevel", "0"}}}), "");
    EXPECT_NE(RefusalOf("PDF417", {Repeated("A", 1852), {{"ECLevel", "0"}}}), "");
    // Beyond what the densest compaction could fit, the text is refused by its length alone.
    EXPECT_NE(RefusalOf("PDF417", {Repeated("1", 2785)})
                  .find("cannot hold 2785 characters; no size holds more than 2784"),
              std::string::npos);
    EXPECT_NE(RefusalOf("MicroPDF417", {Repeated("1", 5000)}).find("MicroPDF417 cannot hold 5000 characters"),
              std::string::npos);
}

TEST(PDF417, CharactersBeyondLatin1AreRefusedByPosition) {
    stavora::TSymbol Symbol("PDF417");
    Symbol.SetBarcode("abc\xE2\x82\xAC");
    const auto Error = Symbol.Check();
    ASSERT_TRUE(Error);
    EXPECT_EQ(Error->Position, 4);
}

TEST(PDF417, RowsAreThreeModulesHighAndGrowWithTheHeight) {
    stavora::TSymbol Symbol("PDF417");
    Symbol.SetBarcode("Hello World").Set("Module", "1");
    const std::vector<std::string> Rows = Symbol.Dump();
    const QImage Natural = ToQImage(Symbol.Image());
    EXPECT_EQ(Natural.height(), int(Rows.size()) * 3);
    EXPECT_EQ(Natural.width(), int(Rows[0].size()));
    const QImage Tall = ToQImage(Symbol.Set("Height", std::to_string(Rows.size() * 6)).Image());
    EXPECT_EQ(Tall.height(), int(Rows.size()) * 6);
}

TEST(PDF417, BytesGiveTheSymbolOfTheSameLatin1Text) {
    std::string Bytes;
    for (int i = 0; i < 256; ++i)
        Bytes += char(255 - i);
    stavora::TSymbol FromText("PDF417"), FromBytes("PDF417");
    FromText.SetBarcode(BarcodeRow(Bytes));
    FromBytes.SetBarcode("x");
    FromBytes.Component().SetData(stavora::AnsiString(Bytes.begin(), Bytes.end()));
    EXPECT_EQ(FromBytes.Dump(), FromText.Dump());
}
