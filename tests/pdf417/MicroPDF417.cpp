// MicroPDF417: the module matrix against the reference program's for text, digits, bytes,
// each column count and sizes that just fit; the sizes people fix; the refusals naming the
// limit. (ZXing does not read MicroPDF417, so the reference program's matrix is the check.)
#include "PDF417Test.h"

using namespace stavora::test;

namespace {

std::string Bytes(int From, int To) {
    std::string text;
    for (int i = From; i <= To; ++i)
        text += char(i);
    return text;
}

std::string Repeated(char C, size_t Times) {
    return std::string(Times, C);
}

} // namespace

TEST(MicroPDF417, MatrixMatchesTheReference) {
    const PDF417Case cases[] = {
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
    for (const PDF417Case& testCase : cases)
        ExpectZintMatrix("MicroPDF417", 84, testCase);
}

TEST(MicroPDF417, FixedRowsTakeTheSmallestSizeWithThem) {
    struct Sized {
        PDF417Case Case;
        size_t Rows;
        size_t Width;
    };
    const Sized table[] = {
        {{"AB", {{"Rows", "4"}}}, 4, 99},   // only four columns come in 4 rows
        {{"AB", {{"Rows", "11"}}}, 11, 38}, // one column does
        {{"AB", {{"Rows", "8"}, {"Columns", "3"}}}, 8, 82},
        {{"AB", {{"Columns", "2"}}}, 8, 55},
    };
    for (const Sized& s : table) {
        stavora::TSymbol symbol("MicroPDF417");
        const std::vector<std::string> rows = Prepared(symbol, s.Case).Dump();
        EXPECT_EQ(rows.size(), s.Rows);
        EXPECT_EQ(rows.front().size(), s.Width);
    }
}

TEST(MicroPDF417, DataTooLongOrASizeThatDoesNotExistIsRefusedNamingTheLimit) {
    struct Refused {
        PDF417Case Case;
        std::string Message;
    };
    const Refused table[] = {
        {{Repeated('1', 367)}, "MicroPDF417 holds at most 126 data codewords; this text needs 127"},
        {{Repeated('A', 39), {{"Columns", "1"}}},
         "MicroPDF417 of 1 column holds at most 20 data codewords; this text needs 21"},
        {{Repeated('A', 100), {{"Rows", "4"}}},
         "MicroPDF417 of 4 rows holds at most 8 data codewords; this text needs 51"},
        {{"AB", {{"Columns", "1"}, {"Rows", "4"}}},
         "MicroPDF417 of 1 column and 4 rows comes in no such size"},
    };
    for (const Refused& r : table) {
        const std::string message = RefusalOf("MicroPDF417", r.Case);
        EXPECT_NE(message.find(r.Message), std::string::npos) << message;
        stavora::TSymbol symbol("MicroPDF417");
        Prepared(symbol, r.Case);
        EXPECT_THROW(symbol.Image(), stavora::ESymbolError);
    }
}

TEST(MicroPDF417, RowsAreTwoModulesHigh) {
    stavora::TSymbol symbol("MicroPDF417");
    symbol.SetBarcode("Hello World").Set("Module", "1");
    const std::vector<std::string> rows = symbol.Dump();
    const QImage image = ToQImage(symbol.Image());
    EXPECT_EQ(image.height(), int(rows.size()) * 2);
    for (size_t r = 0; r < rows.size(); ++r)
        for (int y = int(r) * 2; y < int(r) * 2 + 2; ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(qGray(image.pixel(x, y)) < 128, rows[r][size_t(x)] == '1') << "row " << r;
}
