// ISMN: 979-0 numbers and the older 'M' form as the EAN-13 symbol the reference program draws
// and ZXing reads; the ISMN line above the bars; a wrong check digit refused at its position.
#include "barcode/upcean/pISMN.h"
#include "tests/support/PeerChecks.h"
#include "tests/support/Utf8.h"

using namespace stavora;
using namespace stavora::test;

namespace {

constexpr int ZintEAN = 13;
const std::pair<std::string, std::string> NoCheck = {"AutoCheckDigit", "False"};

} // namespace

TEST(ISMN, MatrixMatchesTheReference) {
    const PeerCase Cases[] = {
        {"979-0-2600-0043-8", "9790260000438"},         {"9790260000438", "", {}, {NoCheck}},
        {"979-0-2600-0043", "9790260000438"},           {"M-2306-7118-7", "9790230671187"},
        {"M230671187", "9790230671187", {}, {NoCheck}}, {"M 2306 7118", "9790230671187"},
        {"979-0-0000-0000-1", "9790000000001"},         {"979-0-9999-9999-7", "9790999999997"},
        {"M-2306-7118-7+12", "9790230671187+12"},
    };
    for (const PeerCase& Case : Cases)
        ExpectSameMatrix("ISMN", ZintEAN, Case);
}

TEST(ISMN, ZXingReadsTheEAN) {
    for (const std::string Data : {"979-0-2600-0043-8", "M-2306-7118-7"}) {
        const DecodedSymbol Decoded = ReadSymbol("ISMN", Data);
        ASSERT_TRUE(Decoded.Valid) << Data;
        EXPECT_EQ(Decoded.Format, "EAN-13");
        EXPECT_EQ(Decoded.Text, Data[0] == 'M' ? "9790230671187" : "9790260000438");
    }
}

TEST(ISMN, TheLineAboveTheBarsKeepsTheTypedGroups) {
    const std::pair<const char*, const char*> Cases[] = {
        {"979-0-2600-0043-8", "ISMN 979-0-2600-0043-8"},
        {"M-2306-7118-7", "ISMN 979-0-2306-7118-7"},
        {"M2306-7118", "ISMN 979-0-2306-7118-7"},
        {"9790260000438", "ISMN 9790260000438"},
    };
    for (const auto& [Typed, Line] : Cases) {
        TBarcode1D_ISMN Barcode;
        Barcode.SetBarcode(Str(Typed));
        EXPECT_EQ(Utf8(Barcode.Headline(Barcode.FullEncoded())), Line) << Typed;
    }
}

TEST(ISMN, BadNumbersAreRefusedWithTheirPosition) {
    const std::tuple<std::string, std::vector<std::pair<std::string, std::string>>, int32_t, std::string>
        Cases[] = {
            {"979-0-2600-0043-9", {}, 17, "Invalid character(17): 9 (check digit 8 expected)"},
            {"M-2306-7118-6", {}, 13, "Invalid character(13): 6 (check digit 7 expected)"},
            {"978-0-2600-0043-8", {}, 3, "Invalid character(3): 8 (an ISMN begins with 979-0)"},
            {"979-1-2600-0043-8", {}, 5, "Invalid character(5): 1 (an ISMN begins with 979-0)"},
            {"N-2306-7118-7", {}, 1, "Invalid character(1): N"},
            {"M-2306-711", {}, -1, "Invalid barcode length: 10 (12 or 13 digits, or M and 8 or 9 digits)"},
            {"M-2306-7118", {NoCheck}, -1, "Invalid barcode length: 11 (13 digits, or M and 9 digits)"},
        };
    for (const auto& [Data, Sets, Position, Message] : Cases) {
        const auto Error = RefusalOf("ISMN", Data, Sets);
        ASSERT_TRUE(Error) << Data;
        EXPECT_EQ(Error->Position, Position) << Data;
        EXPECT_EQ(Error->Message, Message);
    }
}
