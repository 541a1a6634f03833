// SSCC-18: the serial shipping container code after (00) in GS1-128, typed with or without
// its check digit, as the reference program draws it and ZXing reads it; a wrong check digit
// refused at its position.
#include "tests/support/PeerChecks.h"

using namespace stavora;
using namespace stavora::test;

namespace {

// Compares the SSCC-18 symbol with a reference program and a reader through the PeerChecks
// helpers. ExpectSameMatrix checks each PeerCase under the symbology number ZintNVE18, TSymbol
// gives the shown text, ReadSymbol the decoded text, and RefusalOf the position and message of a
// refused text. NoCheck is the property pair that turns AutoCheckDigit off.
constexpr int ZintNVE18 = 75;
const std::pair<std::string, std::string> NoCheck = {"AutoCheckDigit", "False"};

} // namespace

TEST(SSCC18, MatrixMatchesTheReference) {
    // The rows cover 17 digits, 18 digits with their check digit, shorter texts down to one digit,
    // and 18 digits with automatic checking turned off.
    const PeerCase cases[] = {
        {"12345678901234567"},
        {"123456789012345675", "12345678901234567"},
        {"123456789012345675", "12345678901234567", {}, {NoCheck}},
        {"1234567890123456"},
        {"1"},
        {"99999999999999999"},
        {"376104250021234569", "37610425002123456", {}, {NoCheck}},
    };
    for (const PeerCase& testCase : cases)
        ExpectSameMatrix("SSCC-18", ZintNVE18, testCase);
}

TEST(SSCC18, TextShownAndReadWithTheIdentifier) {
    TSymbol symbol("SSCC-18");
    EXPECT_EQ(symbol.SetBarcode("12345678901234567").Encoded().Text, "(00)123456789012345675");
    // Sixteen digits are padded with a leading zero to seventeen before the check digit, here 0,
    // is appended.
    EXPECT_EQ(symbol.SetBarcode("1234567890123456").Encoded().Text, "(00)012345678901234560");
    const DecodedSymbol decoded = ReadSymbol("SSCC-18", "376104250021234569");
    ASSERT_TRUE(decoded.Valid);
    EXPECT_EQ(decoded.Format, "Code128");
    // The reader reports the application identifier as the plain digits "00", without parentheses.
    EXPECT_EQ(decoded.Text, "00376104250021234569");
}

TEST(SSCC18, BadTextsAreRefusedWithTheirPosition) {
    const std::tuple<std::string, std::vector<std::pair<std::string, std::string>>, int32_t, std::string>
        cases[] = {
            {"123456789012345670", {}, 18, "Invalid character(18): 0 (check digit 5 expected)"},
            {"1234567890123456789", {}, -1, "Invalid barcode length: 19 (1 to 17 or 18 digits)"},
            {"12345678901234567", {NoCheck}, -1, "Invalid barcode length: 17 (18 digits)"},
            {"1234567890123456 ", {}, 17, "Invalid character(17):  "},
        };
    // Length refusals report position -1. Character refusals give the 1-based position, and a
    // wrong check digit also names the expected one.
    for (const auto& [Data, Sets, Position, Message] : cases) {
        const auto error = RefusalOf("SSCC-18", Data, Sets);
        ASSERT_TRUE(error) << Data;
        EXPECT_EQ(error->Position, Position) << Data;
        EXPECT_EQ(error->Message, Message);
    }
}
