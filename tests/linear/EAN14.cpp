// EAN-14: the GTIN-14 after (01) in GS1-128, typed with or without its check digit, as the
// reference program draws it and ZXing reads it; a wrong check digit refused at its position.
#include "tests/support/PeerChecks.h"

using namespace stavora;
using namespace stavora::test;

namespace {

constexpr int ZintEAN14 = 72;
const std::pair<std::string, std::string> NoCheck = {"AutoCheckDigit", "False"};

} // namespace

TEST(EAN14, MatrixMatchesTheReference) {
    const PeerCase Cases[] = {
        {"1234567890123"},
        {"12345678901231", "1234567890123"},
        {"12345678901231", "1234567890123", {}, {NoCheck}},
        {"1"},
        {"9999999999999"},
        {"0000000000000"},
        {"09501101530003", "0950110153000", {}, {NoCheck}},
    };
    for (const PeerCase& Case : Cases)
        ExpectSameMatrix("EAN-14", ZintEAN14, Case);
}

TEST(EAN14, TextShownAndReadWithTheIdentifier) {
    TSymbol Symbol("EAN-14");
    EXPECT_EQ(Symbol.SetBarcode("1234567890123").Encoded().Text, "(01)12345678901231");
    EXPECT_EQ(Symbol.SetBarcode("1").Encoded().Text, "(01)00000000000017");
    for (const std::string Data : {"1234567890123", "09501101530003"}) {
        const DecodedSymbol Decoded = ReadSymbol("EAN-14", Data);
        ASSERT_TRUE(Decoded.Valid) << Data;
        EXPECT_EQ(Decoded.Format, "Code128");
        EXPECT_EQ(Decoded.Text, Data.size() == 14 ? "01" + Data : "01" + Data + "1");
    }
}

TEST(EAN14, BadTextsAreRefusedWithTheirPosition) {
    const std::tuple<std::string, std::vector<std::pair<std::string, std::string>>, int32_t, std::string>
        Cases[] = {
            {"12345678901232", {}, 14, "Invalid character(14): 2 (check digit 1 expected)"},
            {"12345678901232", {NoCheck}, 14, "Invalid character(14): 2 (check digit 1 expected)"},
            {"123456789012345", {}, -1, "Invalid barcode length: 15 (1 to 13 or 14 digits)"},
            {"1234567890123", {NoCheck}, -1, "Invalid barcode length: 13 (14 digits)"},
            {"", {}, -1, "Invalid barcode length: 0 (1 to 13 or 14 digits)"},
            {"12345A7890123", {}, 6, "Invalid character(6): A"},
        };
    for (const auto& [Data, Sets, Position, Message] : Cases) {
        const auto Error = RefusalOf("EAN-14", Data, Sets);
        ASSERT_TRUE(Error) << Data;
        EXPECT_EQ(Error->Position, Position) << Data;
        EXPECT_EQ(Error->Message, Message);
    }
}
