// DPD: the identification tag and the 27 characters of the parcel number in Code 128, as the
// reference program draws them and ZXing reads them; the check character printed in the
// label's groups; lengths and characters refused with their position.
#include "barcode/linear/pDPD.h"
#include "tests/support/PeerChecks.h"
#include "tests/support/Utf8.h"

using namespace stavora;
using namespace stavora::test;

namespace {

constexpr int ZintDPD = 96;
const std::string Number = "000393206219912345678101040";

} // namespace

TEST(DPD, CheckCharacterAndLabelText) {
    EXPECT_EQ(TBarcode1D_DPD::CheckCharacter(Str(Number.c_str())), u'9');
    EXPECT_EQ(Utf8(TBarcode1D_DPD::LabelText(u"0003932062199123456781010409")),
              "0003 932 0621 9912 3456 78 101 040 9");
    TSymbol symbol("DPD");
    EXPECT_EQ(symbol.SetBarcode(Number).Encoded().Text, Number + "9");
}

TEST(DPD, MatrixMatchesTheReference) {
    // '%' is typed "%%": a single '%' starts an escape in row values.
    const PeerCase cases[] = {
        {Number, "%" + Number},
        {"%%" + Number, "%" + Number},
        {"%%00039320621991234567810104A", "%00039320621991234567810104A"},
        {"A" + Number, "A" + Number},
        {"ABCDEFG01234567890123456789", "%ABCDEFG01234567890123456789"},
        {"%%999999999999999999999999999", "%999999999999999999999999999"},
    };
    for (const PeerCase& testCase : cases)
        ExpectSameMatrix("DPD", ZintDPD, testCase);
}

TEST(DPD, ZXingReadsTheTagAndTheNumber) {
    for (const std::string& data : {Number, "%%" + Number}) {
        const DecodedSymbol decoded = ReadSymbol("DPD", data);
        ASSERT_TRUE(decoded.Valid) << data;
        EXPECT_EQ(decoded.Format, "Code128");
        EXPECT_EQ(decoded.Text, "%" + Number);
    }
}

TEST(DPD, LengthAndCharactersAreRefusedWithTheirPosition) {
    const std::tuple<std::string, int32_t, std::string> cases[] = {
        {Number.substr(1), -1,
         "Invalid barcode length: 26 (27 characters, or 28 with the identification tag)"},
        {"%%%%" + Number, -1,
         "Invalid barcode length: 29 (27 characters, or 28 with the identification tag)"},
        {"000393206219912345678a01040", 22, "Invalid character(22): a"},
        {"%%00039320621991234567810104-", 28, "Invalid character(28): -"},
    };
    for (const auto& [Data, Position, Message] : cases) {
        const auto error = RefusalOf("DPD", Data);
        ASSERT_TRUE(error) << Data;
        EXPECT_EQ(error->Position, Position) << Data;
        EXPECT_EQ(error->Message, Message);
    }
}
