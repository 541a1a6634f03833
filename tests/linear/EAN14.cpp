// EAN-14: the GTIN-14 after (01) in GS1-128, typed with or without its check digit, as the
// reference program draws it and ZXing reads it; a wrong check digit refused at its position.
#include "tests/support/PeerChecks.h"

using namespace stavora;
using namespace stavora::test;

namespace {

// Passed to ExpectSameMatrix with every case, next to the component name "EAN-14".
constexpr int ZintEAN14 = 72;
// Switches the computed check digit off, so the component then wants all 14 digits with the check
// digit typed.
const std::pair<std::string, std::string> NoCheck = {"AutoCheckDigit", "False"};

} // namespace

TEST(EAN14, MatrixMatchesTheReference) {
    // The second string of a case is what the reference program gets instead, so a 14-digit text
    // reaches it without its check digit; the fourth element holds property settings.
    const PeerCase cases[] = {
        {"1234567890123"},
        {"12345678901231", "1234567890123"},
        {"12345678901231", "1234567890123", {}, {NoCheck}},
        {"1"},
        {"9999999999999"},
        {"0000000000000"},
        {"09501101530003", "0950110153000", {}, {NoCheck}},
    };
    for (const PeerCase& testCase : cases)
        ExpectSameMatrix("EAN-14", ZintEAN14, testCase);
}

TEST(EAN14, TextShownAndReadWithTheIdentifier) {
    TSymbol symbol("EAN-14");
    EXPECT_EQ(symbol.SetBarcode("1234567890123").Encoded().Text, "(01)12345678901231");
    // "1" is padded to 0000000000001, whose only nonzero digit weighs 3, so the check digit is 7.
    EXPECT_EQ(symbol.SetBarcode("1").Encoded().Text, "(01)00000000000017");
    for (const std::string data : {"1234567890123", "09501101530003"}) {
        const DecodedSymbol decoded = ReadSymbol("EAN-14", data);
        ASSERT_TRUE(decoded.Valid) << data;
        EXPECT_EQ(decoded.Format, "Code128");
        // ZXing reports the identifier as plain "01"; a 13-digit text comes back with its check
        // digit 1 appended.
        EXPECT_EQ(decoded.Text, data.size() == 14 ? "01" + data : "01" + data + "1");
    }
}

TEST(EAN14, BadTextsAreRefusedWithTheirPosition) {
    // Each case holds the text, property settings, the refused position (-1 for a length) and the
    // message; a wrong check digit is refused at 14 with the computed digit on or off.
    const std::tuple<std::string, std::vector<std::pair<std::string, std::string>>, int32_t, std::string>
        cases[] = {
            {"12345678901232", {}, 14, "Invalid character(14): 2 (check digit 1 expected)"},
            {"12345678901232", {NoCheck}, 14, "Invalid character(14): 2 (check digit 1 expected)"},
            {"123456789012345", {}, -1, "Invalid barcode length: 15 (1 to 13 or 14 digits)"},
            {"1234567890123", {NoCheck}, -1, "Invalid barcode length: 13 (14 digits)"},
            {"", {}, -1, "Invalid barcode length: 0 (1 to 13 or 14 digits)"},
            {"12345A7890123", {}, 6, "Invalid character(6): A"},
        };
    for (const auto& [Data, Sets, Position, Message] : cases) {
        const auto error = RefusalOf("EAN-14", Data, Sets);
        ASSERT_TRUE(error) << Data;
        EXPECT_EQ(error->Position, Position) << Data;
        EXPECT_EQ(error->Message, Message);
    }
}
