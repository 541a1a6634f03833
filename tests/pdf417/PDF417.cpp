// PDF417: the module matrix against the reference program's for text, digits, bytes, every
// error-correction level and fixed columns and rows; the symbol read back by ZXing; and the
// refusals that name the limit.
#include "PDF417Test.h"

#include "barcode/component/pBarcode1D.h"

using namespace stavora::test;

namespace {

std::string AllBytes() {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    return bytes;
}

std::string Repeated(const std::string& Piece, size_t Times) {
    std::string text;
    for (size_t i = 0; i < Times; ++i)
        text += Piece;
    return text;
}

std::string Level(int Value) {
    return std::to_string(Value);
}

// Inputs that take every compaction and mode change, each size rule and each level.
std::vector<PDF417Case> Cases() {
    std::vector<PDF417Case> cases = {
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
        cases.push_back({"Level " + Level(l), {{"ECLevel", Level(l)}}, {"--secure=" + Level(l)}});
    return cases;
}

} // namespace

TEST(PDF417, MatrixMatchesTheReference) {
    for (const PDF417Case& testCase : Cases())
        ExpectZintMatrix("PDF417", 55, testCase);
}

TEST(PDF417, ZXingReadsEverySavedSymbolBack) {
    ExpectReadBack("PDF417", Cases());
}

TEST(PDF417, DataTooLongForTheSizeAskedForIsRefusedNamingTheLimit) {
    struct Refused {
        PDF417Case Case;
        std::string Limit;
    };
    const Refused table[] = {
        {{Repeated("A", 2000)}, "holds at most 928 codewords"},
        {{Repeated("A", 200), {{"Columns", "1"}}}, "of 1 column holds at most 90 codewords"},
        {{Repeated("A", 200), {{"Rows", "3"}}}, "of 3 rows holds at most 90 codewords"},
        {{Repeated("A", 100), {{"Columns", "2"}, {"Rows", "10"}}},
         "of 2 columns and 10 rows holds 20 codewords"},
        {{Repeated("A", 1000), {{"ECLevel", "8"}}}, "holds at most 928 codewords"},
    };
    for (const Refused& r : table) {
        const std::string message = RefusalOf("PDF417", r.Case);
        EXPECT_NE(message.find(r.Limit), std::string::npos) << message;
        EXPECT_NE(message.find("this text needs"), std::string::npos) << message;
        stavora::TSymbol symbol("PDF417");
        Prepared(symbol, r.Case);
        EXPECT_THROW(symbol.Image(), stavora::ESymbolError);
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
    stavora::TSymbol symbol("PDF417");
    symbol.SetBarcode("abc\xE2\x82\xAC");
    const auto error = symbol.Check();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Position, 4);
}

TEST(PDF417, RowsAreThreeModulesHighAndGrowWithTheHeight) {
    stavora::TSymbol symbol("PDF417");
    symbol.SetBarcode("Hello World").Set("Module", "1");
    const std::vector<std::string> rows = symbol.Dump();
    const QImage natural = ToQImage(symbol.Image());
    EXPECT_EQ(natural.height(), int(rows.size()) * 3);
    EXPECT_EQ(natural.width(), int(rows[0].size()));
    const QImage tall = ToQImage(symbol.Set("Height", std::to_string(rows.size() * 6)).Image());
    EXPECT_EQ(tall.height(), int(rows.size()) * 6);
}

TEST(PDF417, BytesGiveTheSymbolOfTheSameLatin1Text) {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += char(255 - i);
    stavora::TSymbol fromText("PDF417"), fromBytes("PDF417");
    fromText.SetBarcode(BarcodeRow(bytes));
    fromBytes.SetBarcode("x");
    fromBytes.Component().SetData(stavora::AnsiString(bytes.begin(), bytes.end()));
    EXPECT_EQ(fromBytes.Dump(), fromText.Dump());
}
