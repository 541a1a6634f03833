// MicroPDF417: the module matrix against the reference program's for text, digits, bytes,
// each column count and sizes that just fit; the sizes people fix; the refusals naming the
// limit. (ZXing does not read MicroPDF417, so the reference program's matrix is the check.)
#include "PDF417Test.h"

using namespace stavora::test;

namespace {

std::string Bytes(int From, int To) {
    std::string Text;
    for (int i = From; i <= To; ++i)
        Text += char(i);
    return Text;
}

std::string Repeated(char C, size_t Times) {
    return std::string(Times, C);
}

} // namespace

TEST(MicroPDF417, MatrixMatchesTheReference) {
    const PDF417Case Cases[] = {
        {"A"},
        {"Hello World"},
        {"MicroPDF417"},
        {"12345678901234567890123456789012345678901234"},
        {Bytes(0, 127)},
        {Bytes(128, 255)},
        {"\xE9"}, // one byte: latched to, not shifted to
        {"ABCDE\xE9"
         "ABCDE"},
        {"abc123456789012345xyz"},
        {"Gr\xFC\xDF"
         "e, 13.12.2026 & 100%!"},
        {Repeated('A', 250)},                          // the largest size
        {Repeated('1', 366)},                          // 126 data codewords: just fits
        {"ABCDEF", {{"Columns", "1"}}, {"--cols=1"}},  // four data codewords: the smallest size, full
        {"ABCDEFG", {{"Columns", "1"}}, {"--cols=1"}}, // five: the next
        {Repeated('A', 38), {{"Columns", "1"}}, {"--cols=1"}},
        {"Two columns", {{"Columns", "2"}}, {"--cols=2"}},
        {"Three columns of text", {{"Columns", "3"}}, {"--cols=3"}},
        {"Four", {{"Columns", "4"}}, {"--cols=4"}},
        {Repeated('Z', 150), {{"Columns", "4"}}, {"--cols=4"}},
    };
    for (const PDF417Case& Case : Cases)
        ExpectZintMatrix("MicroPDF417", 84, Case);
}

TEST(MicroPDF417, FixedRowsTakeTheSmallestSizeWithThem) {
    struct Sized {
        PDF417Case Case;
        size_t Rows;
        size_t Width;
    };
    const Sized Table[] = {
        {{"AB", {{"Rows", "4"}}}, 4, 99},   // only four columns come in 4 rows
        {{"AB", {{"Rows", "11"}}}, 11, 38}, // one column does
        {{"AB", {{"Rows", "8"}, {"Columns", "3"}}}, 8, 82},
        {{"AB", {{"Columns", "2"}}}, 8, 55},
    };
    for (const Sized& s : Table) {
        stavora::TSymbol Symbol("MicroPDF417");
        const std::vector<std::string> Rows = Prepared(Symbol, s.Case).Dump();
        EXPECT_EQ(Rows.size(), s.Rows);
        EXPECT_EQ(Rows.front().size(), s.Width);
    }
}

TEST(MicroPDF417, DataTooLongOrASizeThatDoesNotExistIsRefusedNamingTheLimit) {
    struct Refused {
        PDF417Case Case;
        std::string Message;
    };
    const Refused Table[] = {
        {{Repeated('1', 367)}, "MicroPDF417 holds at most 126 data codewords; this text needs 127"},
        {{Repeated('A', 39), {{"Columns", "1"}}},
         "MicroPDF417 of 1 column holds at most 20 data codewords; this text needs 21"},
        {{Repeated('A', 100), {{"Rows", "4"}}},
         "MicroPDF417 of 4 rows holds at most 8 data codewords; this text needs 51"},
        {{"AB", {{"Columns", "1"}, {"Rows", "4"}}},
         "MicroPDF417 of 1 column and 4 rows comes in no such size"},
    };
    for (const Refused& r : Table) {
        const std::string Message = RefusalOf("MicroPDF417", r.Case);
        EXPECT_NE(Message.find(r.Message), std::string::npos) << Message;
        stavora::TSymbol Symbol("MicroPDF417");
        Prepared(Symbol, r.Case);
        EXPECT_THROW(Symbol.Image(), stavora::ESymbolError);
    }
}

TEST(MicroPDF417, RowsAreTwoModulesHigh) {
    stavora::TSymbol Symbol("MicroPDF417");
    Symbol.SetBarcode("Hello World").Set("Module", "1");
    const std::vector<std::string> Rows = Symbol.Dump();
    const QImage Image = ToQImage(Symbol.Image());
    EXPECT_EQ(Image.height(), int(Rows.size()) * 2);
    for (size_t r = 0; r < Rows.size(); ++r)
        for (int y = int(r) * 2; y < int(r) * 2 + 2; ++y)
            for (int x = 0; x < Image.width(); ++x)
                ASSERT_EQ(qGray(Image.pixel(x, y)) < 128, Rows[r][size_t(x)] == '1') << "row " << r;
}
