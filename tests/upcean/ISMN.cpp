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

// The M form stands for 979-0, so M-2306-7118-7 draws as 9790230671187. Texts without the check
// digit, such as M 2306 7118, have it appended unless NoCheck is set.
TEST(ISMN, MatrixMatchesTheReference) {
    const PeerCase cases[] = {
        {"979-0-2600-0043-8", "9790260000438"},         {"9790260000438", "", {}, {NoCheck}},
        {"979-0-2600-0043", "9790260000438"},           {"M-2306-7118-7", "9790230671187"},
        {"M230671187", "9790230671187", {}, {NoCheck}}, {"M 2306 7118", "9790230671187"},
        {"979-0-0000-0000-1", "9790000000001"},         {"979-0-9999-9999-7", "9790999999997"},
        {"M-2306-7118-7+12", "9790230671187+12"},
    };
    for (const PeerCase& testCase : cases)
        ExpectSameMatrix("ISMN", ZintEAN, testCase);
}

TEST(ISMN, ZXingReadsTheEAN) {
    for (const std::string data : {"979-0-2600-0043-8", "M-2306-7118-7"}) {
        const DecodedSymbol decoded = ReadSymbol("ISMN", data);
        ASSERT_TRUE(decoded.Valid) << data;
        EXPECT_EQ(decoded.Format, "EAN-13");
        // Both forms read back as the 979 EAN-13.
        EXPECT_EQ(decoded.Text, data[0] == 'M' ? "9790230671187" : "9790260000438");
    }
}

TEST(ISMN, TheLineAboveTheBarsKeepsTheTypedGroups) {
    const std::pair<const char*, const char*> cases[] = {
        {"979-0-2600-0043-8", "ISMN 979-0-2600-0043-8"},
        {"M-2306-7118-7", "ISMN 979-0-2306-7118-7"},
        {"M2306-7118", "ISMN 979-0-2306-7118-7"},
        {"9790260000438", "ISMN 9790260000438"},
    };
    for (const auto& [Typed, Line] : cases) {
        TBarcode1D_ISMN barcode;
        barcode.SetBarcode(Str(Typed));
        // Headline works from the full text alone, so nothing is drawn. The M is rewritten as its
        // own 979-0 group, and a check digit that was left off is added as the last group.
        EXPECT_EQ(Utf8(barcode.Headline(barcode.FullEncoded())), Line) << Typed;
    }
}

// Positions count typed characters from 1, and lengths count characters with hyphens, so
// M-2306-711 is 10. With the check digit off, only 13 digits, or M and 9 digits, are accepted.
TEST(ISMN, BadNumbersAreRefusedWithTheirPosition) {
    const std::tuple<std::string, std::vector<std::pair<std::string, std::string>>, int32_t, std::string>
        cases[] = {
            {"979-0-2600-0043-9", {}, 17, "Invalid character(17): 9 (check digit 8 expected)"},
            {"M-2306-7118-6", {}, 13, "Invalid character(13): 6 (check digit 7 expected)"},
            {"978-0-2600-0043-8", {}, 3, "Invalid character(3): 8 (an ISMN begins with 979-0)"},
            {"979-1-2600-0043-8", {}, 5, "Invalid character(5): 1 (an ISMN begins with 979-0)"},
            {"N-2306-7118-7", {}, 1, "Invalid character(1): N"},
            {"M-2306-711", {}, -1, "Invalid barcode length: 10 (12 or 13 digits, or M and 8 or 9 digits)"},
            {"M-2306-7118", {NoCheck}, -1, "Invalid barcode length: 11 (13 digits, or M and 9 digits)"},
        };
    for (const auto& [Data, Sets, Position, Message] : cases) {
        const auto error = RefusalOf("ISMN", Data, Sets);
        ASSERT_TRUE(error) << Data;
        EXPECT_EQ(error->Position, Position) << Data;
        EXPECT_EQ(error->Message, Message);
    }
}
